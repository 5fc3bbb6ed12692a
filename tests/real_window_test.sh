#!/usr/bin/env bash
# SPDX-License-Identifier: MIT

# Drives the built program as a user would, on the X server and window
# manager that x11_session.sh provides, for what the real toolkit alone
# shows: the window manager's frame and class, the icon, the clipboard, the
# error box as drawn, minimising, shrinking, closing and signals. xdotool
# types and presses keys, the clipboard (xclip) shows what the boxes hold,
# and screenshots of the window and of the error box are left in the output
# folder. The keyboard and focus rules are the behaviour rows'
# (tests/behaviour).
#
# Usage: real_window_test.sh PROGRAM OUTPUT_FOLDER
set -uo pipefail
source "$(dirname "$0")/checks.sh"
source "$(dirname "$0")/window_checks.sh"

program=$1
output=$2
mkdir -p "$output"

program_pid=

start_program() {
  "$program" "$@" &
  program_pid=$!
  window=$(wait_for_window "$caption") || {
    echo "FAILED: the window did not appear"
    exit 1
  }
  xdotool windowactivate --sync "$window" 2>/dev/null
  sleep 0.3
}

# The outer size: the client area plus the frame the window manager reports.
outer_size() {
  local width height left right top bottom
  width=$(xwininfo -id "$1" | awk '/Width:/ {print $2}')
  height=$(xwininfo -id "$1" | awk '/Height:/ {print $2}')
  read -r left right top bottom < <(xprop -id "$1" _NET_FRAME_EXTENTS |
    sed -e 's/.*= //' -e 's/,//g')
  echo "$((width + left + right))x$((height + top + bottom))"
}


# From the button, selects the whole of the lower box and copies it.
copy_lower_box() {
  set_clipboard ""
  xdotool key Left ctrl+a ctrl+c
}

# hidden, shown or unmapped, as the window manager and the server see it.
window_state() {
  if xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_HIDDEN; then
    echo hidden
  elif xwininfo -id "$1" | grep -q "Map State: IsViewable"; then
    echo shown
  else
    echo unmapped
  fi
}

screenshot() { import -window root "$output/$1.png"; }

start_program
check "outer size with the window manager's frame is 250x108" \
  eventually 250x108 outer_size "$window"
check "the desktop sees the application as $title" \
  equals "$(xprop -id "$window" WM_CLASS)" "WM_CLASS(STRING) = \"Nextyear\", \"$title\""
check "the window shows the application icon" \
  bash -c "xprop -id $window _NET_WM_ICON | grep -q 'Icon (32 x 32)'"

xdotool type --delay 50 "2026"
xdotool key Tab Tab Return
sleep 0.3
screenshot window
copy_lower_box
check "typing 2026 and Tab Tab Return shows the sentence" \
  eventually "来年は2027年です。" clipboard

# From the lower box back to the upper one, replace its text by pasting,
# then on to the button.
xdotool key shift+Tab
set_clipboard "平成"
xdotool key ctrl+v Tab Tab Return
box=$(wait_for_window "$title")
check "text that is not a whole number brings up the error box" test -n "$box"
# The box belongs to the application's hidden leader window, not to the
# main window.
leader=$(xprop -id "$window" WM_CLIENT_LEADER | awk '{print $NF}')
check "the error box is owned by the application, not by the main window" \
  equals "$(xprop -id "$box" WM_TRANSIENT_FOR | awk '{print $NF}')" "$leader"
sleep 0.3
screenshot error_box
set_clipboard ""
xdotool key ctrl+c
check "Ctrl+C copies the error box" eventually \
  "$(printf '%s\n' --------------------------- "$title" --------------------------- \
    "'平成' は整数ではありません." --------------------------- "OK   " ---------------------------)" \
  clipboard
xdotool key Return
check "Return closes the error box" wait_until_gone "$title"

xdotool windowminimize --sync "$window"
check "minimising hides the window" eventually hidden window_state "$window"
xdotool windowactivate --sync "$window" 2>/dev/null
check "restoring shows it again" eventually shown window_state "$window"
check "restored outer size is still 250x108" \
  eventually 250x108 outer_size "$window"

client_size() { xwininfo -id "$1" | awk '/Width:/ {w = $2} /Height:/ {print w "x" $2}'; }
xdotool windowsize "$window" 248 1
check "the window shrinks to its caption bar" eventually 248x1 client_size "$window"
xdotool windowsize "$window" 248 40
check "and to less than its controls' height" eventually 248x40 client_size "$window"
screenshot shrunk

close_window "$window"
check "closing the window ends the program with 0" exits_with 0 "$program_pid"

# The toolkit's own options must not reach it: the program reads no
# command line.
start_program -platform offscreen -style windows --help
xdotool key Tab Tab Return
wait_for_window "$title" >/dev/null
kill -TERM "$program_pid"
check "arguments are ignored, and SIGTERM with the error box open ends the program with 0" \
  exits_with 0 "$program_pid"

for signal in INT HUP; do
  start_program
  kill -"$signal" "$program_pid"
  check "SIG$signal ends the program with 0" exits_with 0 "$program_pid"
done

finish_checks
