#!/usr/bin/env bash
# Installs what the build needs (when missing) and builds Vantorq into build/.
# Sourced by run.sh and test.sh.
set -euo pipefail

VANTORQ_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
VANTORQ_BUILD="${VANTORQ_BUILD:-$VANTORQ_ROOT/build}"

vantorq_packages=(cmake g++ make pkg-config qt6-base-dev qt6-serialport-dev libgl-dev
                  fonts-ipafont-gothic xvfb xauth)

vantorq_install_missing() {
    local missing=()
    for package in "${vantorq_packages[@]}"; do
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

vantorq_build() {
    cmake -S "$VANTORQ_ROOT" -B "$VANTORQ_BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$VANTORQ_BUILD" -j"$(nproc)"
}
