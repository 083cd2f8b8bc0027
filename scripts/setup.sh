#!/usr/bin/env bash
# Shared by run.sh and test.sh: install what is missing, then configure and build.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${CORVANTA_BUILD_DIR:-$ROOT/build}"

# The compiler cache keys on the paths below the checkout as relative ones and leaves the build
# folder's path out, so a checkout at another path (CI's, a second worktree) reuses what an
# earlier build compiled. It takes the headers a compile read from the compiler's dependency
# file rather than running the preprocessor once more for every file it has not seen.
export CCACHE_BASEDIR="$ROOT" CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1

REQUIRED_PACKAGES=(
  g++ cmake ninja-build ccache mold clang-format python3
  qt6-base-dev libqscintilla2-qt6-dev libgl-dev libicu-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libxxhash-dev
  poppler-utils
  fonts-dejavu-core
  locales-all
)

missing_packages() {
  local pkg
  for pkg in "${REQUIRED_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || echo "$pkg"
  done
}

install_missing_packages() {
  local missing
  missing=$(missing_packages | tr '\n' ' ')
  [ -z "${missing// /}" ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages. Install them with:" >&2
    echo "  sudo apt-get update && sudo apt-get install -y $missing" >&2
    exit 1
  fi
  echo "Installing: $missing"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing
}

# A compiler cache that cannot be written fails every compile: the build then goes without it.
# One that is not there yet is made.
use_compiler_cache_if_writable() {
  command -v ccache >/dev/null || return 0
  local dir
  dir="$(ccache -k cache_dir 2>/dev/null)" || dir=""
  if [ -n "$dir" ] && mkdir -p "$dir" 2>/dev/null &&
    [ -z "$(find "$dir" -maxdepth 2 -type d ! -writable -print -quit 2>/dev/null)" ]; then
    return 0
  fi
  echo "The compiler cache ${dir:-(unknown)} cannot be written: building without it." >&2
  export CCACHE_DISABLE=1
}

# Configures, then builds everything, or only the targets given.
configure_and_build() {
  local targets=()
  [ "$#" -gt 0 ] && targets=(--target "$@")
  use_compiler_cache_if_writable
  cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
  cmake --build "$BUILD_DIR" --parallel "${targets[@]}"
}
