#!/usr/bin/env bash
# SPDX-License-Identifier: MIT

# Started with no display at all, as in a plain SSH session, the program
# says so plainly and ends with status 1; a platform asked for by name is
# still used.
#
# Usage: no_display_test.sh PROGRAM
set -uo pipefail
source "$(dirname "$0")/checks.sh"

program=$1
work=$(mktemp -d)
program_pid=
trap 'kill "$program_pid" 2>/dev/null; rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
no_display=(env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET
  XDG_RUNTIME_DIR="$work/runtime")

status=0
env -u QT_QPA_PLATFORM "${no_display[@]}" "$program" 2>"$work/stderr" || status=$?
check "with no display the program ends with status 1" equals "$status" 1
check "and says why on stderr, in one line" equals "$(cat "$work/stderr")" \
  "$(basename "$program"): there is no display to open the window on: neither DISPLAY nor WAYLAND_DISPLAY is set."

# Started: its handler for SIGTERM, installed with the toolkit, is in place.
handles_sigterm() {
  local caught
  caught=$(awk '/^SigCgt:/ {print $2}' "/proc/$program_pid/status" 2>/dev/null) || return 1
  [[ -n $caught ]] && (( (16#$caught >> 14) & 1 ))
}
"${no_display[@]}" QT_QPA_PLATFORM=offscreen "$program" 2>"$work/stderr" &
program_pid=$!
check "with QT_QPA_PLATFORM=offscreen the program starts" \
  wait_until 10 handles_sigterm
kill -TERM "$program_pid"
check "and ends with 0 on SIGTERM" exits_with 0 "$program_pid"

finish_checks
