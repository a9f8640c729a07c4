#!/usr/bin/env bash
# Installs what the build needs (when missing) and builds Vantorq into build/.
# Sourced by run.sh and test.sh.
set -euo pipefail

VANTORQ_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
VANTORQ_BUILD="${VANTORQ_BUILD:-$VANTORQ_ROOT/build}"

# The build: the compiler and Qt, Qt's own Japanese texts, the help compiler (chmcmd),
# a Japanese font and the headless display the tests and screenshots use.
vantorq_packages=(cmake g++ make pkg-config qt6-base-dev qt6-serialport-dev libgl-dev
                  qt6-translations-l10n fp-utils fonts-ipafont-gothic xvfb xauth)
# The tests also read the compiled help file with the help library's tools.
vantorq_test_packages=(libchm-bin)
# Running also needs the viewer that the desktop opens the help file with.
vantorq_run_packages=(xchm xdg-utils)

# Installs those of the packages named that are missing.
vantorq_install_missing() {
    local missing=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" \
            || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}"
}

# Builds into VANTORQ_BUILD; extra arguments go to the configure step.
vantorq_build() {
    cmake -S "$VANTORQ_ROOT" -B "$VANTORQ_BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    cmake --build "$VANTORQ_BUILD" -j"$(nproc)"
}
