#!/usr/bin/env bash
# Builds Corvanta with AddressSanitizer and UndefinedBehaviorSanitizer and runs the whole suite
# there; the first report of either ends the test that caused it. The long exerciser runs are
# left out (hours under the sanitizers); pass ctest options to change that, e.g.
# ./scripts/sanitize.sh -R Fuse.
#   CORVANTA_SANITIZE_COMPILER=gcc|clang   the compiler (gcc, in build-sanitize/; clang in
#                                          build-sanitize-clang/)
#   CORVANTA_BUILD_JOBS=n                  build jobs and parallel tests (default: all cores)
set -euo pipefail
compiler="${CORVANTA_SANITIZE_COMPILER:-gcc}"
case "$compiler" in
  gcc) build_name=build-sanitize ;;
  clang) build_name=build-sanitize-clang ;;
  *) echo "CORVANTA_SANITIZE_COMPILER is gcc or clang, not $compiler" >&2; exit 2 ;;
esac
export CORVANTA_BUILD_DIR="${CORVANTA_BUILD_DIR:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/$build_name}"
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
# llvm-14 brings llvm-symbolizer, which names the functions, files and lines of a clang report.
[ "$compiler" = clang ] && REQUIRED_PACKAGES+=(clang libclang-rt-14-dev llvm-14)
install_missing_packages
jobs="${CORVANTA_BUILD_JOBS:-$(nproc)}"
flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
compilers=()
[ "$compiler" = clang ] && compilers=(-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++)
cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${compilers[@]}" \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_C_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" -DCMAKE_MODULE_LINKER_FLAGS="-fsanitize=address,undefined"
cmake --build "$BUILD_DIR" --parallel "$jobs"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cd "$BUILD_DIR"
if [ "$#" -eq 0 ]; then set -- -LE long; fi
ctest --output-on-failure --parallel "$jobs" --timeout 3600 "$@"
