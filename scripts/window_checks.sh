#!/usr/bin/env bash
# Checks what only a real window manager shows: under Xvfb and openbox, with a fresh home, at
# 1600x1000 and 1920x1080, the windows of both README walkthroughs open wholly on the screen, and
# the help viewer opened ten times stays where it was; and the keyboard alone, as a user presses
# it, reaches and presses the buttons of Bug Report, Check For Updates and a terminal. Exits
# non-zero at the first fault.
#   CORVANTA_CHECK_DISPLAY=:n   the X display to use (default :148); it must be free
#   CORVANTA_BUILD_DIR          the build folder (default build/)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
# Tools of this script only; the build does not need them.
REQUIRED_PACKAGES+=(xvfb openbox xdotool x11-utils wmctrl)
install_missing_packages
configure_and_build corvanta

display="${CORVANTA_CHECK_DISPLAY:-:148}"
work="$(mktemp -d)"
pids=()
stop_all() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  pids=()
}
trap 'stop_all; rm -rf "$work"' EXIT
export DISPLAY="$display" LC_ALL=C.UTF-8
unset QT_QPA_PLATFORM CORVANTA_SETTINGS_FILE

if xdotool getdisplaygeometry > /dev/null 2>&1; then
  echo "window checks: the display $display is taken; set CORVANTA_CHECK_DISPLAY to a free one" >&2
  exit 1
fi

fail() {
  echo "window checks: $*" >&2
  exit 1
}
# Tries a test every 0.2 s for $1 seconds.
wait_until() {
  local tries=$(($1 * 5))
  shift
  until "$@" > /dev/null 2>&1; do
    tries=$((tries - 1))
    [ "$tries" -le 0 ] && return 1
    sleep 0.2
  done
}
window() { xdotool search --onlyvisible --name "^$1\$" | head -n 1; }
has_window() { [ -n "$(window "$1")" ]; }
press() {
  xdotool windowactivate --sync "$(window "$1")"
  shift
  if [ "$#" -gt 0 ]; then xdotool key --delay 150 "$@"; fi
  sleep 0.5
}
# "x y w h" of a window's inside on the screen.
inside() {
  xwininfo -id "$(window "$1")" |
    awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}'
}
# "left right top bottom" of the frame openbox draws around it.
frame_extents() { xprop -id "$(window "$1")" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g'; }

# Starts the X server, openbox and Corvanta with a home of their own on a screen of $1.
start() {
  local home="$work/home"
  rm -rf "$home" "$work/runtime"
  mkdir -p "$home/.config/Quillmoor" "$home/.local/share" "$home/.cache" "$work/runtime"
  chmod 700 "$work/runtime"
  export HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share"
  export XDG_CACHE_HOME="$home/.cache" XDG_RUNTIME_DIR="$work/runtime"
  Xvfb "$display" -screen 0 "${1}x24" -nolisten tcp > "$work/xvfb.log" 2>&1 &
  pids+=($!)
  wait_until 10 xdotool getdisplaygeometry || fail "Xvfb did not start on $display"
  openbox > "$work/openbox.log" 2>&1 &
  pids+=($!)
  "$BUILD_DIR/app/corvanta" > "$work/corvanta.log" 2>&1 &
  pids+=($!)
  wait_until 30 has_window "Quillmoor Corvanta" || fail "the main window did not open"
  sleep 2
}

# Every visible window's frame lies on the screen.
check_on_screen() {
  local size=$1 id title x y w h left right top bottom
  read -r screen_w screen_h < <(xdotool getdisplaygeometry)
  for id in $(xdotool search --onlyvisible --name "."); do
    title=$(xdotool getwindowname "$id")
    read -r x y w h < <(inside "$title")
    read -r left right top bottom < <(frame_extents "$title")
    if [ $((x - left)) -lt 0 ] || [ $((y - top)) -lt 0 ] || [ $((x + w + right)) -gt "$screen_w" ] ||
      [ $((y + h + bottom)) -gt "$screen_h" ]; then
      fail "$size: \"$title\" reaches off the screen (inside $x,$y ${w}x$h, frame $left $right $top $bottom)"
    fi
  done
}

open_file() {
  press "$1" ctrl+o
  sleep 1.5
  xdotool type --delay 20 "$2"
  xdotool key Return
  sleep 1.5
}

main="Quillmoor Corvanta"
for size in 1600x1000 1920x1080; do
  # The help viewer, opened and closed ten times, comes back where it was.
  start "$size"
  first=""
  for _ in $(seq 10); do
    press "$main" alt+h Return
    wait_until 10 has_window "Help Topics" || fail "$size: Help Topics did not open"
    sleep 1
    place=$(inside "Help Topics")
    [ -z "$first" ] && first=$place
    [ "$place" = "$first" ] || fail "$size: the help viewer moved from $first to $place"
    wmctrl -c "Help Topics"  # a close request, as the title bar's close button sends
    wait_until 10 bash -c '[ -z "$(xdotool search --onlyvisible --name "^Help Topics\$")" ]' ||
      fail "$size: the help viewer did not close"
  done
  check_on_screen "$size"
  stop_all

  # Both walkthroughs' windows, opened from the menus as the README says, from a first start.
  start "$size"
  data="$HOME/.local/share/Quillmoor/Corvanta"
  press "$main" alt+t a
  wait_until 10 has_window "Assembler - UNTITLED" || fail "$size: the assembler did not open"
  open_file "Assembler - UNTITLED" "$data/counter.asm"
  press "Assembler - counter.asm" F8
  sleep 2
  press "$main" alt+t i
  press "$main" alt+t r
  wait_until 10 has_window "BASIC Compiler - UNTITLED" || fail "$size: the BASIC window did not open"
  open_file "BASIC Compiler - UNTITLED" "$data/squares.bas"
  press "$main" alt+t Down Down Down Down Down Down Down Return
  press "BASIC Compiler - squares.bas" F9
  sleep 4
  xdotool key Return
  press "$main" alt+t Up Up Return
  wait_until 10 has_window "Watch Variables" || fail "$size: Watch Variables did not open"
  sleep 1
  check_on_screen "$size"
  stop_all
  echo "window checks: $size passed"
done

# The keyboard alone: Tab leaves Bug Report's report box for its buttons and Enter presses Close;
# Escape closes Check For Updates; in a terminal Shift+Tab from the queue box reaches Send String
# and Enter asks for the string.
gone() { [ -z "$(window "$1")" ]; }
start 1600x1000
press "$main" alt+h Down Down Down Down Down Return
wait_until 10 has_window "Bug Report Interface" || fail "keys: Bug Report did not open"
press "Bug Report Interface" Tab Tab
xdotool type --delay 20 "It hangs"
press "Bug Report Interface" Tab Tab Tab Tab Return
wait_until 10 gone "Bug Report Interface" || fail "keys: Tab and Enter did not reach Close in Bug Report"
press "$main" alt+h Down Down Down Down Return
wait_until 10 has_window "Check For Updates" || fail "keys: Check For Updates did not open"
press "Check For Updates" Escape
wait_until 10 gone "Check For Updates" || fail "keys: Escape did not close Check For Updates"
press "$main" alt+t Down Down Down Down Down Down Down Return
wait_until 10 has_window "Input/Output Terminal" || fail "keys: the terminal did not open"
press "Input/Output Terminal" shift+Tab shift+Tab shift+Tab Return
wait_until 10 has_window "Corvanta" || fail "keys: Enter on Send String asked for nothing"
stop_all
echo "window checks: keys passed"
