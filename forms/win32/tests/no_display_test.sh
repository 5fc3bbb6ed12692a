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

finish_checks
