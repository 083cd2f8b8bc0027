#!/usr/bin/env bash
# Remakes the pictures in docs/: starts Corvanta under Xvfb and openbox with a fresh home, opens
# the examples, runs one and saves screenshots. Run it again after any change to the windows.
#   CORVANTA_SCREENSHOT_DISPLAY=:n   the X display to use (default :149); it must be free
#   CORVANTA_BUILD_DIR               the build folder (default build/)
# The pictures show folders (the main window's Program location): the program runs in a private
# mount namespace (unshare) where its fresh home is /home/user, so that no path of this machine
# shows. The real /home is not touched.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
shown_home=/home/user

if [ -z "${CORVANTA_SCREENSHOT_NAMESPACE:-}" ]; then
  # Tools of this script only; the build does not need them.
  REQUIRED_PACKAGES+=(xvfb openbox xdotool imagemagick util-linux)
  install_missing_packages
  configure_and_build corvanta
  # Root makes a mount namespace directly; anyone else as root of a user namespace of their own.
  as_root=()
  [ "$(id -u)" -eq 0 ] || as_root=(--map-root-user)
  CORVANTA_SCREENSHOT_NAMESPACE=1 exec unshare "${as_root[@]}" --mount --propagation private bash "${BASH_SOURCE[0]}" "$@"
fi

display="${CORVANTA_SCREENSHOT_DISPLAY:-:149}"
docs="$ROOT/docs"
work="$(mktemp -d)"
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A home of its own: settings, data folder, socket and lock never touch the user's. It is bound
# at /home/user over an empty /home that only this namespace sees.
mkdir -p "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
mount -t tmpfs -o mode=755 corvanta-screenshots /home
mkdir "$shown_home"
mount --bind "$work/home" "$shown_home"
home="$shown_home"
mkdir -p "$home/.config/Quillmoor" "$home/.local/share" "$home/.cache"
data="$home/.local/share/Quillmoor/Corvanta"
cat > "$home/.config/Quillmoor/Corvanta.ini" <<EOF
[General]
Auto Start Compiler=1
Auto Start Assembler=1
Auto Start Terminal2=1
Auto Start Watch=1
Auto Start Bas File=$data/squares.bas
Auto Start Asm File=$data/counter.asm
IO Terminal2 Out Addr=1
EOF

export DISPLAY="$display" HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share"
export XDG_CACHE_HOME="$home/.cache" XDG_RUNTIME_DIR="$work/runtime" LC_ALL=C.UTF-8
unset QT_QPA_PLATFORM CORVANTA_SETTINGS_FILE

# Tries a test every 0.2 s until it holds; after $1 seconds says $2 and ends.
wait_until() {
  local tries=$(($1 * 5)) reason=$2
  shift 2
  until "$@" > /dev/null 2>&1; do
    tries=$((tries - 1))
    if [ "$tries" -le 0 ]; then
      echo "screenshots: $reason" >&2
      exit 1
    fi
    sleep 0.2
  done
}
# The id of the visible window with exactly this title, or nothing. xdotool ends with BadWindow
# when a window (a notice fading, a menu) goes while it walks the window tree: such a search is
# tried again, a few times, and never ends the script by itself.
window() {
  local id="" tries=10
  while [ "$tries" -gt 0 ]; do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2> /dev/null | head -n 1) || id=""
    [ -n "$id" ] && break
    tries=$((tries - 1))
    sleep 0.1
  done
  echo "$id"
}
has_window() { [ -n "$(window "$1")" ]; }
# The window's id; the script ends, naming the window, when there is none.
window_id() {
  local id
  id=$(window "$1")
  if [ -z "$id" ]; then
    echo "screenshots: the window \"$1\" is not there" >&2
    exit 1
  fi
  echo "$id"
}
# Places a window's client area at x,y (openbox puts its title bar above that), w by h.
place() {
  local id
  id=$(window_id "$1")
  xdotool windowsize --sync "$id" "$4" "$5"
  xdotool windowmove --sync "$id" "$2" "$3"
}
# Raises a window and types the keys given, if any, into it.
press() {
  local id
  id=$(window_id "$1")
  xdotool windowactivate --sync "$id"
  shift
  if [ "$#" -gt 0 ]; then xdotool key --delay 150 "$@"; fi
}
shoot() {
  sleep 1
  import -window root "$work/screen.png"
  convert "$work/screen.png" -trim +repage -strip -colors 256 "PNG8:$docs/$1"
  echo "Saved docs/$1 ($(($(stat -c %s "$docs/$1") / 1024)) KB)"
}

# Another X server on the display would get our keys.
if xdotool getdisplaygeometry > /dev/null 2>&1; then
  echo "screenshots: the display $display is taken; set CORVANTA_SCREENSHOT_DISPLAY to a free one" >&2
  exit 1
fi
Xvfb "$display" -screen 0 1160x976x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
pids+=($!)
wait_until 10 "Xvfb did not start on $display" xdotool getdisplaygeometry
openbox > "$work/openbox.log" 2>&1 &
pids+=($!)
"$BUILD_DIR/app/corvanta" > "$work/corvanta.log" 2>&1 &
pids+=($!)

main="Quillmoor Corvanta"
basic="BASIC Compiler - squares.bas"
terminal="Input/Output Terminal"
watch="Watch Variables"
for title in "$main" "$basic" "Assembler - counter.asm" "$terminal" "$watch"; do
  wait_until 30 "the window \"$title\" did not open" has_window "$title"
done
sleep 2  # the BASIC keywords load shortly after the start

# A breakpoint on the Print line, three lines above the empty last line, then compile, assemble
# and load (F9). (Down from the top would count the wrapped comment line twice.)
press "$basic" ctrl+End Up Up Up ctrl+k F9
wait_until 30 "the compiled program did not open in the assembler" has_window "Assembler - squares.asm"
sleep 4  # the notice of the compile fades
# The windows' smallest sizes, side by side: the screen is as large as they need.
place "$main" 1 21 704 506
place "$terminal" 708 21 448 529
place "$basic" 1 573 667 400
place "Assembler - squares.asm" 671 573 486 400
place "$watch" 708 21 448 529
press "$terminal"

# Extremely Fast (Ctrl+F5) and Start (F1): the run stops at the breakpoint before each line it
# prints; Resume With Extremely Fast (Ctrl+F3 in the BASIC window) prints it and stops again.
press "$main" ctrl+F5 F1
sleep 1
for _ in 1 2 3 4; do
  press "$basic" ctrl+F3
  sleep 1
done
mkdir -p "$docs"
shoot main-window.png

# Statement by statement (F4) from the breakpoint: Next n, then sq = n * n, marked below the
# breakpoint, while Watch Variables shows the n just written in colour. The first F4 also
# brings a notice that names the option setting the rate.
press "$watch"
press "$basic" F4
wait_until 10 "the notice of Run To Next BASIC Statement did not show" has_window Corvanta
xdotool key Return
press "$basic" F4
shoot debugging.png
