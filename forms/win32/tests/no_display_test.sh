#!/usr/bin/env bash
# SPDX-License-Identifier: MIT

# Started under Wine with no display to show a window on, the Windows
# program ends at once with status 1 and says why, rather than wait for
# messages to windows the system could not create.
#
# Usage: no_display_test.sh PREFIX PROGRAM PROBE
set -uo pipefail
source "$(dirname "$0")/../../../tests/checks.sh"
source "$(dirname "$0")/../../../tests/windows/probe.sh" "$1" "$3"

program=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
name=$(basename "$program")

# The rule; how the display is taken away.
cases=(
  "DISPLAY unset|env -u DISPLAY"
  "DISPLAY naming a display with no server|env DISPLAY=:229"
)
for row in "${cases[@]}"; do
  rule=${row%%|*}
  read -ra without <<<"${row#*|}"
  status=0
  # Well past the time the program needs to end, which is under a second
  # with a running wineserver: 124 means it waited.
  "${without[@]}" timeout 20 "$probe_helpers/run.sh" "$prefix" \
    "$program" 2>"$work/stderr" || status=$?
  check "$rule: the program ends with status 1, not waiting" equals "$status" 1
  check "$rule: and says why on stderr" equals "$(tr -d '\r' <"$work/stderr")" \
    "$name: cannot create the application's window: there is no display to show it on."
done

# Wine's desktop process, started for the program without a display,
# lingers for a few seconds; a program started meanwhile would get that
# desktop, with no display either. The test holds the desktop until the
# prefix has no desktop process left.
desktop_of_prefix() {
  local pid
  for pid in $(pgrep -f 'explorer\.exe'); do
    tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null |
      grep -qx "WINEPREFIX=$prefix" && return 0
  done
  return 1
}
for _ in $(seq 150); do
  desktop_of_prefix || break
  sleep 0.1
done

finish_checks
