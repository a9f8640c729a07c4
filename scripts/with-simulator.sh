#!/usr/bin/env bash
# Runs a command with COM1 on the adapter simulator, a car for anyone without one:
#   scripts/with-simulator.sh build/vantorq
# The simulator starts first and ends when the command ends. VANTORQ_SIMULATOR names
# another simulator program; by default it is the one built beside vantorq.
set -euo pipefail

if [ $# -eq 0 ]; then
    echo "usage: $0 COMMAND [ARGUMENT...]" >&2
    exit 2
fi

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
simulator="${VANTORQ_SIMULATOR:-${VANTORQ_BUILD:-$root/build}/vantorq-adapter-simulator}"
if [ ! -x "$simulator" ]; then
    echo "$0: no adapter simulator at $simulator; build first (./run.sh or cmake --build build)" >&2
    exit 1
fi

coproc SIMULATOR { exec "$simulator"; }
simulator_pid=$SIMULATOR_PID
stop_simulator() {
    kill -TERM "$simulator_pid" 2>/dev/null || true
    wait "$simulator_pid" 2>/dev/null || true
}
trap stop_simulator EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# The simulator's first line is its device; it writes nothing after that.
if ! read -r -t 10 device <&"${SIMULATOR[0]}" || [ -z "$device" ]; then
    echo "$0: the adapter simulator did not start" >&2
    exit 1
fi
export VANTORQ_COM1="$device"

status=0
"$@" || status=$?
exit "$status"
