#!/usr/bin/env bash
# Builds Vantorq (installing what is missing) and starts it.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/scripts/setup.sh"

vantorq_install_missing
vantorq_build

exec "$VANTORQ_BUILD/vantorq"
