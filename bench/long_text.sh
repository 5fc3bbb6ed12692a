#!/usr/bin/env bash
# SPDX-License-Identifier: MIT

# How the program answers with a very long text in the upper box, measured
# from outside as a user meets it: the paste, a key typed at its end, and
# the error box the button then brings up. On Linux (Qt) with a million
# characters; under Wine with the Win32 boxes' limit of 32,767 (README.md,
# Windows). Run it inside x11_session.sh.
#
# Usage: long_text.sh QT_PROGRAM WINE_PREFIX WIN32_PROGRAM PROBE
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../tests/checks.sh"
source "$here/../tests/window_checks.sh"
qt_program=$1
work=$(mktemp -d)
trap 'kill $program_pid 2>/dev/null; rm -rf "$work"' EXIT
program_pid=
caption="来年を求めるプログラム"

now() { date +%s.%N; }
since() { echo "$(now) - $1" | bc; }
digits() { head -c "$1" /dev/zero | tr '\0' 9; }
# Waits until the clipboard holds exactly N bytes.
clipboard_holds() {
  for _ in $(seq 1200); do
    [[ $(xclip -selection clipboard -o 2>/dev/null | wc -c) -eq $1 ]] && return 0
    sleep 0.02
  done
  return 1
}

echo "Qt, 1000000 characters (the clipboard read back through Ctrl+C)"
length=1000000
digits "$length" >"$work/text"
"$qt_program" &
program_pid=$!
window=$(wait_for_window "$caption")
xdotool windowactivate --sync "$window"
xclip -selection clipboard -i <"$work/text"
start=$(now)
xdotool key ctrl+v ctrl+a ctrl+c
set_clipboard ""
xdotool key ctrl+c
clipboard_holds "$length"
printf '  %-34s %6.3f s\n' "paste, then copy" "$(since "$start")"
start=$(now)
set_clipboard ""
xdotool key ctrl+c
clipboard_holds "$length"
copy=$(since "$start")
printf '  %-34s %6.3f s\n' "copy alone" "$copy"
start=$(now)
set_clipboard ""
xdotool key End 8 ctrl+a ctrl+c
clipboard_holds "$((length + 1))"
printf '  %-34s %6.3f s\n' "a key typed, then copy" "$(since "$start")"
xdotool key Tab Tab
sleep 1
start=$(now)
xdotool key Return
for _ in $(seq 1200); do
  xdotool search --onlyvisible --name '^Nextyear$' >/dev/null 2>&1 && break
  sleep 0.02
done
printf '  %-34s %6.3f s\n' "activation to the error box shown" "$(since "$start")"
kill "$program_pid"
wait "$program_pid" 2>/dev/null
program_pid=

source "$here/../tests/windows/probe.sh" "$2" "$4"
win32_program=$3
# The program answers the probe's question to the button once it is done
# with the key before it; the probe's round trip at rest is printed beside.
answers() { probe text "$caption" Button#1 >/dev/null 2>&1; }
tests/windows/server.sh start "$prefix" >/dev/null
length=32767
{
  echo "Win32 under Wine, $length characters"
  digits "$length" >"$work/text"
  wine_start "$win32_program"
  program_pid=$started_pid
  for _ in $(seq 150); do
    [[ $(get focus) == EditThisYear ]] && break
    sleep 0.1
  done
  xclip -selection clipboard -i <"$work/text"
  xdotool key ctrl+v
  for _ in $(seq 600); do
    [[ $(probe text "$caption" Edit#1 2>/dev/null | wc -c) -ge $length ]] && break
    sleep 0.05
  done
  start=$(now)
  answers
  rest=$(since "$start")
  start=$(now)
  xdotool key BackSpace
  answers
  printf '  %-34s %6.3f s (the probe alone %.3f s)\n' "a key typed, answered" \
    "$(since "$start")" "$rest"
  xdotool key Tab Tab
  for _ in $(seq 600); do
    [[ $(get focus) == ButtonNext ]] && break
    sleep 0.05
  done
  start=$(now)
  xdotool key Return
  for _ in $(seq 1200); do
    [[ $(get box.count) == 1 ]] && break
    sleep 0.02
  done
  printf '  %-34s %6.3f s\n' "activation to the error box shown" "$(since "$start")"
  kill "$program_pid"
  wait "$program_pid" 2>/dev/null
  program_pid=
}
tests/windows/server.sh stop "$prefix" >/dev/null
