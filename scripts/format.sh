#!/usr/bin/env bash
# Formats the C++ sources with the tree's .clang-format.
#   ./scripts/format.sh            formats every tracked source in place
#   ./scripts/format.sh --check    changes nothing; lists the sources that differ and fails
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

if ! command -v clang-format >/dev/null; then
  echo "clang-format is missing: install the Debian package clang-format" >&2
  exit 1
fi

mapfile -d '' sources < <(git ls-files -z -- '*.cpp' '*.h' '*.c')

if [ "${1:-}" = "--check" ]; then
  if ! printf '%s\0' "${sources[@]}" | xargs -0 -n 50 -P "$(nproc)" clang-format --dry-run --Werror 2>/dev/null; then
    echo "These sources are not formatted; run ./scripts/format.sh:" >&2
    for file in "${sources[@]}"; do
      clang-format "$file" | cmp -s - "$file" || echo "  $file" >&2
    done
    exit 1
  fi
  exit 0
fi

printf '%s\0' "${sources[@]}" | xargs -0 -n 50 -P "$(nproc)" clang-format -i
