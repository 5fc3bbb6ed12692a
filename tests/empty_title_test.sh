#!/usr/bin/env bash
# SPDX-License-Identifier: MIT

# The error box's caption is the title as derived from the executable's
# name, whatever the name holds: an executable whose name starts with a dot
# has an empty title, which shows as an empty caption (the toolkit puts no
# name of its own there), and a "[*]" in the name shows as it stands. Run it
# inside x11_session.sh.
#
# Usage: empty_title_test.sh PROGRAM
set -uo pipefail
source "$(dirname "$0")/checks.sh"
source "$(dirname "$0")/window_checks.sh"

work=$(mktemp -d)
program_pid=
trap 'kill "$program_pid" 2>/dev/null; rm -rf "$work"' EXIT

# The window's name as the window manager reads it, new style and old, one
# line each.
names() { xprop -id "$1" -notype _NET_WM_NAME WM_NAME | sed 's/^[^=]*= *//'; }

# The executable's name, the caption its error box shows (as names prints
# it).
cases=(
  ".hidden|"
  "Next[*]Year|$(printf '"%s"\n"%s"' 'Next[*]year' 'Next[*]year')"
)
for row in "${cases[@]}"; do
  name=${row%%|*}
  shown=${row#*|}
  cp "$1" "$work/$name"
  "$work/$name" &
  program_pid=$!
  window=$(wait_for_window "$caption")
  check "$name: the window appears with its caption" test -n "$window"
  check "$name: the window's caption has nothing added" equals "$(names "$window")" \
    "$(printf '"%s"\n"%s"' "$caption" "$caption")"

  # The upper box is empty, which is not a whole number.
  xdotool windowactivate --sync "$window" 2>/dev/null
  xdotool key Tab Tab Return
  box=
  wait_until 10 window_of "$program_pid" "$window" &&
    box=$(window_of "$program_pid" "$window")
  check "$name: the button brings up the error box" test -n "$box"
  check "$name: the error box's caption is the title as derived" \
    equals "$(names "$box")" "$shown"
  kill "$program_pid"
  wait "$program_pid" 2>/dev/null
  program_pid=
done

finish_checks
