#!/usr/bin/env bash
# Installs what is missing, checks the sources' format, that no folder includes a higher
# layer's headers, that the READMEs' file tables are true, that every source opens with its
# role, that every setting name is spelled once, in its catalogue, and that every modal dialog
# goes through its seam, builds and runs every test (the long exerciser runs included).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
install_missing_packages
"$ROOT/scripts/format.sh" --check
python3 "$ROOT/scripts/check_layers.py"
python3 "$ROOT/scripts/check_readme_tables.py"
python3 "$ROOT/scripts/check_file_roles.py"
python3 "$ROOT/scripts/check_setting_names.py"
python3 "$ROOT/scripts/check_commands.py"
configure_and_build
export QT_QPA_PLATFORM=offscreen
cd "$BUILD_DIR"
ctest --output-on-failure --parallel "$(nproc)" --timeout 1800
