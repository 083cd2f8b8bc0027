#!/usr/bin/env bash
# Builds Corvanta with AddressSanitizer and UndefinedBehaviorSanitizer in build-sanitize/ and
# runs the whole suite there; the first report of either ends the test that caused it. The
# long exerciser runs are left out (hours under the sanitizers); pass ctest options to change
# that, e.g. ./scripts/sanitize.sh -R Fuse.
set -euo pipefail
export CORVANTA_BUILD_DIR="${CORVANTA_BUILD_DIR:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/build-sanitize}"
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
install_missing_packages
flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined"
cmake --build "$BUILD_DIR" --parallel
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cd "$BUILD_DIR"
if [ "$#" -eq 0 ]; then set -- -LE long; fi
ctest --output-on-failure --parallel "$(nproc)" --timeout 3600 "$@"
