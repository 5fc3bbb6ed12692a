#!/usr/bin/env bash
# SPDX-License-Identifier: MIT

# A text that starts with U+FEFF, pasted from an owner that offers it as
# UTF-8 by name, reaches the upper box whole: 98 after it is not a year,
# and the lower box stays empty. Run it inside x11_session.sh.
#
# Usage: byte_order_mark_test.sh PROGRAM
set -uo pipefail
source "$(dirname "$0")/checks.sh"
source "$(dirname "$0")/window_checks.sh"

program_pid=
trap 'kill "$program_pid" 2>/dev/null' EXIT
"$1" &
program_pid=$!
window=$(wait_for_window "$caption")
check "the window appears" test -n "$window"
xdotool windowactivate --sync "$window" 2>/dev/null

printf '\xef\xbb\xbf98' |
  xclip -selection clipboard -t 'text/plain;charset=utf-8' -i
xdotool key ctrl+v
copy_focused_box
check "the pasted text is in the upper box whole" \
  eventually "ef bb bf 39 38" bash -c "xclip -selection clipboard -o 2>/dev/null | od -An -tx1 | tr -s ' ' | sed 's/^ //'"
xdotool key Tab Tab Return
box=
wait_until 10 window_of "$program_pid" "$window" &&
  box=$(window_of "$program_pid" "$window")
check "it is not a year: the error box comes up" test -n "$box"

finish_checks
