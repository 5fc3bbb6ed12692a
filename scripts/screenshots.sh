#!/usr/bin/env bash
# SPDX-License-Identifier: MIT

# Makes the README's screenshots from the real program: the window after a
# year was computed, the error box for text that is not a whole number, and
# the window again at twice the scale.
# Runs on a private X server with openbox.
#
# Usage: screenshots.sh [OUTPUT_FOLDER]   (default: docs)
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ ${1:-} != --inside ]]; then
  bash scripts/install-deps.sh
  cmake --preset default >/dev/null
  cmake --build --preset default >/dev/null
  exec tests/x11_session.sh bash scripts/screenshots.sh --inside "${1:-docs}"
fi
output=$2
mkdir -p "$output"
source tests/checks.sh
source tests/window_checks.sh

# Captures the window with its frame: the frame is openbox's parent window.
capture() {
  local frame
  frame=$(xwininfo -children -id "$1" | awk '/Parent window id:/ {print $4}')
  import -window "$frame" "$output/$2.png"
}

# Starts the program and waits for its window.
start() {
  build/default/ui/Nextyear &
  program=$!
  window=$(wait_for_window "$caption")
  xdotool windowactivate --sync "$window"
}
trap 'kill "$program" 2>/dev/null' EXIT

start
xdotool type --delay 50 "2026"
xdotool key Tab Tab Return
sleep 0.3
capture "$window" window

xdotool key shift+Tab shift+Tab
printf '%s' "平成" | xclip -selection clipboard -i
xdotool key ctrl+v Tab Tab Return
box=$(wait_for_window "$title")
sleep 0.3
capture "$box" error_box
kill "$program"

export QT_SCALE_FACTOR=2
start
xdotool type --delay 50 "2026"
xdotool key Tab Tab Return
sleep 0.3
capture "$window" window_scale2
echo "screenshots: $output/window.png $output/error_box.png $output/window_scale2.png"
