#!/usr/bin/env bash
# SPDX-License-Identifier: MIT

# Starts the program inside a private D-Bus session, with the accessibility
# bus, and reads it over AT-SPI. Run it inside x11_session.sh.
#
# Usage: accessibility_test.sh PROGRAM
set -uo pipefail
here=$(dirname "$0")
source "$here/checks.sh"
source "$here/window_checks.sh"
exec dbus-run-session -- bash -c '
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  "$1" &
  program=$!
  /usr/bin/python3 "$2/accessibility_check.py" "$3" "$4"
  status=$?
  kill "$program" 2>/dev/null
  wait "$program" 2>/dev/null
  exit "$status"
' accessibility "$1" "$here" "$caption" "$title"
