#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer (under the address and undefined-behaviour
# sanitizers) and runs each for the given seconds, default 60:
#   ./scripts/fuzz.sh [seconds] [target...]
#   CORVANTA_BUILD_JOBS=n    build jobs, and how many targets run at once (default: all cores
#                            for the build, one target at a time)
# Each target's corpus grows in build-fuzz/corpus/<target>, seeded from fuzz/seeds and
# examples/; findings go to build-fuzz/findings/<target>, each run's output to
# build-fuzz/logs/<target>.log. A target fuzzes in a child process that libFuzzer starts afresh
# after each finding (its fork mode), so a finding never ends the run early: every target runs
# the whole time, and each finding of the run is listed at its end with what went wrong and
# where, alike ones counted together.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

SECONDS_PER_TARGET="${1:-60}"
shift || true
FUZZ_BUILD_DIR="${CORVANTA_FUZZ_BUILD_DIR:-$ROOT/build-fuzz}"
# llvm-14 brings llvm-symbolizer, which names the functions, files and lines of a report.
FUZZ_PACKAGES=(clang libclang-rt-14-dev llvm-14)

REQUIRED_PACKAGES+=("${FUZZ_PACKAGES[@]}")
install_missing_packages

CC=clang CXX=clang++ cmake -S "$ROOT" -B "$FUZZ_BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCORVANTA_FUZZ=ON
cmake --build "$FUZZ_BUILD_DIR" --parallel "${CORVANTA_BUILD_JOBS:-$(nproc)}" --target fuzz_targets

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  mapfile -t targets < <(cd "$ROOT/fuzz" && ls fuzz_*.cpp | sed 's/\.cpp$//')
fi

# The options a target runs with beside the common ones, one a line.
target_options() {
  case "$1" in
    # Whole programs with blocks, includes and long lines, not only the short default inputs:
    # -max_len alone leaves libFuzzer growing inputs a few bytes at a time from the longest seed,
    # so its length control is turned off.
    fuzz_basic_compiler) printf '%s\n' -max_len=65536 -len_control=0 ;;
    # QSettings keeps the files it has read in a cache of its own, so no input frees all it
    # allocates, and libFuzzer would search the whole heap for leaks after every one (a fifth of
    # the speed); the other targets keep the check.
    fuzz_settings_file) echo -detect_leaks=0 ;;
  esac
}

# One target's run, its output in its log. libFuzzer's fork mode (-fork=1: one child at a time)
# goes on past crashes, time-outs and running out of memory, keeping each input in the findings.
run_target() {
  local target="$1"
  local corpus="$FUZZ_BUILD_DIR/corpus/$target" findings="$FUZZ_BUILD_DIR/findings/$target"
  mkdir -p "$corpus" "$findings" "$FUZZ_BUILD_DIR/logs"
  local options=() more_seeds=()
  mapfile -t options < <(target_options "$target")
  if [ "$target" = fuzz_assembler ]; then more_seeds=("$ROOT/examples"); fi
  # The corpus comes first: libFuzzer writes what it finds into the first folder.
  "$FUZZ_BUILD_DIR/fuzz/$target" -fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
    -max_total_time="$SECONDS_PER_TARGET" -timeout=10 -rss_limit_mb=2048 -artifact_prefix="$findings/" \
    "${options[@]}" "$corpus" "$ROOT/fuzz/seeds/$target" "${more_seeds[@]}" >"$FUZZ_BUILD_DIR/logs/$target.log" 2>&1
}

# What one finding is: the report's summary and the first frame in Corvanta's own sources (past
# fuzz_check, to the check that failed), from the input run once more (a finding that does not
# happen again says so).
finding_cause() {
  local target="$1" input="$2" report summary frame options=()
  mapfile -t options < <(target_options "$target")
  report="$("$FUZZ_BUILD_DIR/fuzz/$target" -timeout=10 -rss_limit_mb=2048 "${options[@]}" "$input" 2>&1 || true)"
  summary="$(grep -m1 '^SUMMARY:' <<<"$report" || true)"
  frame="$(grep -E "^ +#[0-9]+ .* $ROOT/[a-z]" <<<"$report" | grep -v -m1 "fuzz/fuzz_input.h" |
    sed -E "s/^ +#[0-9]+ 0x[0-9a-f]+ in //; s|$ROOT/||" || true)"
  if [ -z "$summary" ]; then echo "did not happen again when run alone"
  else echo "${summary#SUMMARY: }${frame:+ at $frame}"; fi
}

# The line for a target once its run has ended: its runs and speed from libFuzzer's last status
# line, then each finding of this run; the return status tells whether there was one, or whether
# the run itself failed (`exit_status`, libFuzzer's own).
report_target() {
  local target="$1" started="$2" exit_status="$3" status
  status="$(grep -E '^#[0-9]+: .* time: [0-9]+s' "$FUZZ_BUILD_DIR/logs/$target.log" | tail -n1 |
    sed -E 's/^#([0-9]+):.* time: ([0-9]+)s.*/\1 \2/' | awk '{ printf "%d runs, %d a second", $1, $1 / ($2 > 0 ? $2 : 1) }' || true)"
  local found=()
  mapfile -t found < <(find "$FUZZ_BUILD_DIR/findings/$target" -type f -newer "$started" | sort)
  if [ ${#found[@]} -eq 0 ] && [ "$exit_status" -ne 0 ]; then
    echo "== $target: FAILED with the exit status $exit_status, see $FUZZ_BUILD_DIR/logs/$target.log"
    return 1
  elif [ ${#found[@]} -eq 0 ]; then
    echo "== $target: no findings ($status)"
    return 0
  fi
  echo "== $target: ${#found[@]} FINDINGS ($status), see $FUZZ_BUILD_DIR/logs/$target.log"
  local input
  for input in "${found[@]}"; do
    echo "$(finding_cause "$target" "$input")|$input"
  done | sort | awk -F'|' '
    $1 != cause { if (n) printf "   %d x %s\n      e.g. %s\n", n, cause, first; cause = $1; first = $2; n = 0 }
    { n++ }
    END { if (n) printf "   %d x %s\n      e.g. %s\n", n, cause, first }'
  return 1
}

at_once="${CORVANTA_BUILD_JOBS:-1}"
failed=()
running=()
finish_oldest() {
  local entry="${running[0]}"
  running=("${running[@]:1}")
  local pid="${entry%%:*}" rest="${entry#*:}"
  local target="${rest%%:*}" started="${rest#*:}"
  local exit_status=0
  wait "$pid" || exit_status=$?
  report_target "$target" "$started" "$exit_status" || failed+=("$target")
  rm -f "$started"
}
for target in "${targets[@]}"; do
  [ ${#running[@]} -ge "$at_once" ] && finish_oldest
  echo "== $target for ${SECONDS_PER_TARGET}s"
  started="$(mktemp)"
  run_target "$target" &
  running+=("$!:$target:$started")
done
while [ ${#running[@]} -gt 0 ]; do finish_oldest; done

if [ ${#failed[@]} -gt 0 ]; then
  echo "Findings in: ${failed[*]} (see $FUZZ_BUILD_DIR/findings)" >&2
  exit 1
fi
echo "No findings."
