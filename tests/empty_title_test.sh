#!/usr/bin/env bash
# SPDX-License-Identifier: MIT

# An executable whose name starts with a dot has an empty title, which the
# error box shows as an empty caption: the toolkit puts no name of its own
# there. Run it inside x11_session.sh.
#
# Usage: empty_title_test.sh PROGRAM
set -uo pipefail
source "$(dirname "$0")/checks.sh"
source "$(dirname "$0")/window_checks.sh"

work=$(mktemp -d)
program_pid=
trap 'kill "$program_pid" 2>/dev/null; rm -rf "$work"' EXIT
cp "$1" "$work/.hidden"


# The window's name as the window manager reads it, new style and old, one
# line each.
names() { xprop -id "$1" -notype _NET_WM_NAME WM_NAME | sed 's/^[^=]*= *//'; }

"$work/.hidden" &
program_pid=$!
window=$(wait_for_window "$caption")
check "the window appears with its caption" test -n "$window"
check "the window's caption has nothing added" equals "$(names "$window")" \
  "$(printf '"%s"\n"%s"' "$caption" "$caption")"

# The upper box is empty, which is not a whole number.
xdotool windowactivate --sync "$window" 2>/dev/null
xdotool key Tab Tab Return
box=
wait_until 10 window_of "$program_pid" "$window" &&
  box=$(window_of "$program_pid" "$window")
check "the button brings up the error box" test -n "$box"
check "the error box's caption is empty" equals "$(names "$box")" ""

finish_checks
