#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer (under the address and undefined-behaviour
# sanitizers) and runs each for the given seconds, default 60:
#   ./scripts/fuzz.sh [seconds] [target...]     (CORVANTA_BUILD_JOBS limits the build jobs)
# Each target's corpus grows in build-fuzz/corpus/<target>, seeded from fuzz/seeds and
# examples/; findings go to build-fuzz/findings/<target>.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

SECONDS_PER_TARGET="${1:-60}"
shift || true
FUZZ_BUILD_DIR="${CORVANTA_FUZZ_BUILD_DIR:-$ROOT/build-fuzz}"
FUZZ_PACKAGES=(clang libclang-rt-14-dev)

REQUIRED_PACKAGES+=("${FUZZ_PACKAGES[@]}")
install_missing_packages

CC=clang CXX=clang++ cmake -S "$ROOT" -B "$FUZZ_BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCORVANTA_FUZZ=ON
cmake --build "$FUZZ_BUILD_DIR" --parallel "${CORVANTA_BUILD_JOBS:-$(nproc)}" --target fuzz_targets

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  mapfile -t targets < <(cd "$ROOT/fuzz" && ls fuzz_*.cpp | sed 's/\.cpp$//')
fi

failed=()
for target in "${targets[@]}"; do
  corpus="$FUZZ_BUILD_DIR/corpus/$target"
  findings="$FUZZ_BUILD_DIR/findings/$target"
  mkdir -p "$corpus" "$findings"
  extra_seeds=()
  [ "$target" = fuzz_assembler ] && extra_seeds=("$ROOT/examples")
  echo "== $target for ${SECONDS_PER_TARGET}s"
  if ! "$FUZZ_BUILD_DIR/fuzz/$target" -max_total_time="$SECONDS_PER_TARGET" -timeout=10 -rss_limit_mb=2048 \
      -artifact_prefix="$findings/" "$corpus" "$ROOT/fuzz/seeds/$target" "${extra_seeds[@]}"; then
    failed+=("$target")
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "Findings in: ${failed[*]} (see $FUZZ_BUILD_DIR/findings)" >&2
  exit 1
fi
echo "No findings."
