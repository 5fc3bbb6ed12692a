#!/usr/bin/env bash
# SPDX-License-Identifier: MIT

# The rows of window_rows.txt on the Windows program's real window under
# Wine, on the X server and window manager that x11_session.sh provides:
# xdotool gives the input, the probe reads from the Win32 side what the
# window shows.
#
# Usage: win32_window_rows_test.sh PREFIX PROGRAM PROBE
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../checks.sh"
source "$here/../window_checks.sh"
source "$here/../windows/probe.sh" "$1" "$3"
source "$here/window_rows.sh"

wine_start "$2"
program_pid=$started_pid
trap 'kill $program_pid 2>/dev/null' EXIT
# Keys sent before the Win32 side has the window in the foreground are lost.
eventually 1 get foreground >/dev/null
window=$(wait_for_window "$caption") || {
  echo "FAILED: the window did not appear"
  exit 1
}

send_keys() { xdotool key --delay 30 "$@"; }
type_text() { xdotool type --delay 20 -- "$1"; }
click_at() { xdotool mousemove --window "$window" "$1" "$2" click "$3"; }

# The probe's values, KEY=VALUE, read once for each observation.
observe() {
  local -A value
  local line focus selection start end text
  while IFS= read -r line; do
    value[${line%%=*}]=${line#*=}
  done < <(probe get "$caption" 2>/dev/null | tr -d '\r')
  focus=${value[focus]:-none}
  selection=none
  if [[ -n ${value[$focus.selection]:-} ]]; then
    start=${value[$focus.selection]%,*}
    end=${value[$focus.selection]#*,}
    text=${value[$focus.text]}
    if ((start != end)); then
      if ((start == 0 && end == ${#text})); then selection=all; else selection=part; fi
    fi
  fi
  echo "$focus"
  echo "$selection"
  if [[ ${value[ButtonNext.default]-} == 1 ]]; then echo framed; else echo plain; fi
  echo "${value[EditThisYear.text]:-(empty)}"
  echo "${value[EditNextYear.text]:-(empty)}"
  # The selection's end: the caret, where nothing is selected.
  echo "${value[EditNextYear.selection]#*,}"
  if ((${value[EditNextYear.first_shown]:-0} == 0)); then echo start; else echo later; fi
  if [[ ${value[box.count]:-0} != 0 ]]; then echo "${value[box.text]}"; else echo none; fi
}

run_rows
finish_checks
