#!/usr/bin/env bash
# SPDX-License-Identifier: MIT

# The rows of window_rows.txt on the Qt program's real window, on the X
# server and window manager that x11_session.sh provides: xdotool gives the
# input, AT-SPI and the screen tell what the window shows.
#
# Usage: qt_window_rows_test.sh PROGRAM
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [[ -z ${NEXTYEAR_ROWS_SESSION:-} ]]; then
  NEXTYEAR_ROWS_SESSION=1 exec dbus-run-session -- "$0" "$@"
fi
source "$here/../checks.sh"
source "$here/../window_checks.sh"
source "$here/window_rows.sh"

work=$(mktemp -d)
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$1" &
program_pid=$!
trap 'kill $program_pid 2>/dev/null; rm -rf "$work"' EXIT
window=$(wait_for_window "$caption") || {
  echo "FAILED: the window did not appear"
  exit 1
}
xdotool windowactivate --sync "$window" 2>/dev/null

send_keys() { xdotool key --delay 30 "$@"; }
type_text() { xdotool type --delay 30 -- "$1"; }
click_at() { xdotool mousemove --window "$window" "$1" "$2" click "$3"; }
observe() {
  /usr/bin/python3 "$here/atspi_state.py" "$description" "$work/plain_button" 2>/dev/null
}

# The button as drawn before it ever had the focus, for telling its default
# frame: taken once the window, shown, has given the upper box the focus.
keeps_plain_button() {
  /usr/bin/python3 "$here/atspi_state.py" --keep-plain-button "$description" \
    "$work/plain_button" 2>/dev/null
}
wait_until 10 keeps_plain_button || {
  echo "FAILED: the button could not be read from the screen"
  exit 1
}

run_rows
finish_checks
