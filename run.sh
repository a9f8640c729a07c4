#!/usr/bin/env bash
# Builds Vantorq (installing what is missing) and starts it.
#   ./run.sh              on the serial ports as they are (COMn is /dev/ttyUSB<n-1>,
#                         or the device named by VANTORQ_COMn)
#   ./run.sh --simulator  with COM1 on the adapter simulator, a car with an ELM327
#                         adapter for trying Vantorq without either; the simulator
#                         ends when Vantorq does
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/scripts/setup.sh"

use_simulator=false
if [ "${1:-}" = "--simulator" ]; then
    use_simulator=true
fi

vantorq_install_missing "${vantorq_packages[@]}" "${vantorq_run_packages[@]}"
vantorq_build

if $use_simulator; then
    VANTORQ_BUILD="$VANTORQ_BUILD" exec "$VANTORQ_ROOT/scripts/with-simulator.sh" "$VANTORQ_BUILD/vantorq"
fi
exec "$VANTORQ_BUILD/vantorq"
