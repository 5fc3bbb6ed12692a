#!/usr/bin/env bash
# SPDX-License-Identifier: MIT

# Keys typed at once after the error box is dismissed reach the window: the
# program's windows are enabled, and the window is active again, before the
# box goes, so the window manager never holds the keyboard in between.
# Many rounds, each dismissing the box and typing at typing speed, on the X
# server and window manager that x11_session.sh provides.
#
# Usage: keys_after_box_test.sh PREFIX PROGRAM PROBE
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../../tests/checks.sh"
source "$here/../../../tests/windows/probe.sh" "$1" "$3"
program=$2
program_pid=
trap 'kill $program_pid 2>/dev/null' EXIT

rounds=20
wine_start "$program"
program_pid=$started_pid
for _ in $(seq 300); do
  [[ $(get foreground) == 1 && $(get focus) == EditThisYear ]] && break
  sleep 0.1
done
check "the window is ready" equals "$(get focus)" EditThisYear
# Without a window there is nothing to type into: the rounds would only wait.
[[ $failures -eq 0 ]] || { finish_checks; exit; }
# The upper box is empty, which is not a whole number: Return on the button
# brings up the box.
xdotool key --delay 30 Tab Tab
check "the button has the focus" eventually ButtonNext get focus

# The rule; the box's text, typed into the upper box beforehand (the system's
# box for a short text, the program's own for a long one).
cases=(
  "the system's box|"
  "the program's own box|$(printf 'x%.0s' $(seq 400))"
)
for row in "${cases[@]}"; do
  rule=${row%%|*}
  text=${row#*|}
  xdotool key --delay 30 Tab
  eventually EditThisYear get focus >/dev/null
  if [[ -n $text ]]; then
    printf '%s' "$text" | xclip -selection clipboard -i
    xdotool key ctrl+v
  else
    xdotool key BackSpace
  fi
  xdotool key --delay 30 Tab Tab
  eventually ButtonNext get focus >/dev/null
  arrived=0
  for round in $(seq "$rounds"); do
    xdotool key Return
    eventually 1 get box.count >/dev/null || break
    # Dismiss, move to the lower box (which selects it) and type a word of
    # this round's own there, faster than anyone types: the keys span the
    # moment the box goes. The first round lost ends the rounds.
    word="round$round"
    xdotool key --delay 40 Return shift+Tab $(echo "$word" | sed 's/./& /g')
    eventually "$word" get EditNextYear.text || break
    arrived=$((arrived + 1))
    xdotool key --delay 30 Tab
    eventually ButtonNext get focus >/dev/null || break
  done
  check "$rule: the keys typed as it closes arrive, every round" \
    equals "$arrived of $rounds" "$rounds of $rounds"
done

xdotool key alt+F4
check "the program ends with 0" exits_with 0 "$program_pid"
finish_checks
