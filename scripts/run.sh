#!/usr/bin/env bash
# Installs what is missing, builds and starts Corvanta.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
install_missing_packages
configure_and_build
exec "$BUILD_DIR/app/corvanta" "$@"
