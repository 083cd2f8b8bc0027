#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer (under the address and undefined-behaviour
# sanitizers) and runs each for the given seconds, default 60:
#   ./scripts/fuzz.sh [seconds] [target...]
#   CORVANTA_BUILD_JOBS=n    build jobs, and how many targets run at once (default: all cores
#                            for the build, one target at a time)
# Each target's corpus grows in build-fuzz/corpus/<target>, seeded from fuzz/seeds and
# examples/; findings go to build-fuzz/findings/<target>, each run's output to
# build-fuzz/logs/<target>.log.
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

# One target's run; its output goes to its log, and it fails when the target found something.
run_target() {
  local target="$1"
  local corpus="$FUZZ_BUILD_DIR/corpus/$target" findings="$FUZZ_BUILD_DIR/findings/$target"
  mkdir -p "$corpus" "$findings" "$FUZZ_BUILD_DIR/logs"
  local options=() more_seeds=()
  case "$target" in
    fuzz_assembler) more_seeds=("$ROOT/examples") ;;
    # Whole programs with blocks, includes and long lines, not only the short default inputs:
    # -max_len alone leaves libFuzzer growing inputs a few bytes at a time from the longest seed,
    # so its length control is turned off.
    fuzz_basic_compiler) options=(-max_len=65536 -len_control=0) ;;
    # QSettings keeps the files it has read in a cache of its own, so no input frees all it
    # allocates, and libFuzzer would search the whole heap for leaks after every one (a fifth of
    # the speed); the other targets keep the check.
    fuzz_settings_file) options=(-detect_leaks=0) ;;
  esac
  # The corpus comes first: libFuzzer writes what it finds into the first folder.
  "$FUZZ_BUILD_DIR/fuzz/$target" -max_total_time="$SECONDS_PER_TARGET" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$findings/" "${options[@]}" "$corpus" "$ROOT/fuzz/seeds/$target" "${more_seeds[@]}" \
    >"$FUZZ_BUILD_DIR/logs/$target.log" 2>&1
}

at_once="${CORVANTA_BUILD_JOBS:-1}"
failed=()
running=()
finish_oldest() {
  local entry="${running[0]}"
  running=("${running[@]:1}")
  if wait "${entry%%:*}"; then
    echo "== ${entry#*:}: no findings ($(grep -o 'Done [0-9]* runs in [0-9]* second(s)' "$FUZZ_BUILD_DIR/logs/${entry#*:}.log" || true))"
  else
    echo "== ${entry#*:}: FINDINGS, see $FUZZ_BUILD_DIR/logs/${entry#*:}.log"
    failed+=("${entry#*:}")
  fi
}
for target in "${targets[@]}"; do
  [ ${#running[@]} -ge "$at_once" ] && finish_oldest
  echo "== $target for ${SECONDS_PER_TARGET}s"
  run_target "$target" &
  running+=("$!:$target")
done
while [ ${#running[@]} -gt 0 ]; do finish_oldest; done

if [ ${#failed[@]} -gt 0 ]; then
  echo "Findings in: ${failed[*]} (see $FUZZ_BUILD_DIR/findings)" >&2
  exit 1
fi
echo "No findings."
