#!/usr/bin/env bash
# SPDX-License-Identifier: MIT

# Started with no display, as in a plain SSH session, or with one that is
# named but does not answer, or with a platform of the toolkit's that does
# not start, the program says so in one plain line naming it and ends with
# status 1, not by a signal; a platform asked for by name is still used.
#
# Usage: no_display_test.sh PROGRAM
set -uo pipefail
source "$(dirname "$0")/checks.sh"

program=$1
work=$(mktemp -d)
program_pid=
trap 'kill "$program_pid" 2>/dev/null; rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
# A display device that is not there, for the platforms that draw on one.
printf '{"device": "%s"}\n' "$work/no-device" >"$work/kms.json"
no_display=(env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET
  XDG_RUNTIME_DIR="$work/runtime")

# The rule; the environment on top of no display at all; the line expected.
name=$(basename "$program")
cases=(
  "no display at all|-|$name: there is no display to open the window on: neither DISPLAY nor WAYLAND_DISPLAY is set."
  "an X display with no server|DISPLAY=:229|$name: cannot open the window on the X display \":229\" (DISPLAY)."
  "a display name that is no name|DISPLAY=garbage|$name: cannot open the window on the X display \"garbage\" (DISPLAY)."
  "a host that does not exist|DISPLAY=nohost:0|$name: cannot open the window on the X display \"nohost:0\" (DISPLAY)."
  "a Wayland socket that is absent|WAYLAND_DISPLAY=wayland-77|$name: cannot open the window on the Wayland display \"wayland-77\" (WAYLAND_DISPLAY) or on an X display (DISPLAY is not set)."
  "both named, neither there|DISPLAY=:229 WAYLAND_DISPLAY=$work/no-socket|$name: cannot open the window on the Wayland display \"$work/no-socket\" (WAYLAND_DISPLAY) or on the X display \":229\" (DISPLAY)."
  "Wayland asked for by name, absent|QT_QPA_PLATFORM=wayland DISPLAY=:229|$name: cannot open the window on a Wayland display (WAYLAND_DISPLAY is not set)."
  "a platform that does not exist|QT_QPA_PLATFORM=bogus|$name: cannot open the window on the platform \"bogus\" (QT_QPA_PLATFORM)."
  "a platform whose device is absent|QT_QPA_PLATFORM=eglfs QT_QPA_EGLFS_KMS_CONFIG=$work/kms.json|$name: cannot open the window on the platform \"eglfs\" (QT_QPA_PLATFORM)."
  "a platform that starts with no screen|QT_QPA_PLATFORM=linuxfb:fb=$work/no-device|$name: cannot open the window on the platform \"linuxfb:fb=$work/no-device\" (QT_QPA_PLATFORM)."
  "a control character in the name is not printed|DISPLAY=$(printf ':229\033[2J')|$name: cannot open the window on the X display \":229?[2J\" (DISPLAY)."
)
for row in "${cases[@]}"; do
  IFS='|' read -r rule assignments expected <<<"$row"
  extra=()
  [[ $assignments != - ]] && read -ra extra <<<"$assignments"
  status=0
  env -u QT_QPA_PLATFORM "${no_display[@]}" "${extra[@]}" "$program" \
    2>"$work/stderr" || status=$?
  check "$rule: the program ends with status 1" equals "$status" 1
  check "$rule: and says why on stderr, in one line" \
    equals "$(cat "$work/stderr")" "$expected"
done

# Started: its handler for SIGTERM, installed with the toolkit, is in place.
# Until the program has replaced the shell that starts it, the handler seen
# would be that shell's.
handles_sigterm() {
  local caught
  [[ $(readlink "/proc/$program_pid/exe") == "$(realpath "$program")" ]] || return 1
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
