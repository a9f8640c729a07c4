#!/usr/bin/env bash
# Builds Vantorq (installing what is missing) and runs every test headless.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/scripts/setup.sh"

vantorq_install_missing "${vantorq_packages[@]}" "${vantorq_test_packages[@]}"
vantorq_build
cd "$VANTORQ_BUILD"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
