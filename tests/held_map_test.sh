#!/usr/bin/env bash
# SPDX-License-Identifier: MIT

# The program's window appears under a window manager that holds a map
# request until some further event reaches it, as openbox does with a window
# mapped while it starts up.
#
# Usage: held_map_test.sh PROGRAM WINDOW_MANAGER (on a display without one)
set -uo pipefail
source "$(dirname "$0")/checks.sh"
source "$(dirname "$0")/window_checks.sh"

program=$1
window_manager=$2

"$window_manager" &
manager_pid=$!
program_pid=
trap 'kill $program_pid $manager_pid 2>/dev/null; wait 2>/dev/null' EXIT

# It announces itself once it takes requests: the program's map request
# then goes to it, and is held.
announced() {
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -c 'window id'
}
precondition "the window manager announces itself" eventually 1 announced
"$program" &
program_pid=$!

map_state() {
  local window
  window=$(find_window "$caption") && xwininfo -id "$window" | awk '/Map State:/ { print $3 }'
}
check "the window is shown although the window manager held its map request" \
  eventually IsViewable map_state
finish_checks
