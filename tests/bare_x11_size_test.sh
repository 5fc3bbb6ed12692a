#!/usr/bin/env bash
# SPDX-License-Identifier: MIT

# With no window manager there is no frame: the client area takes the whole
# outer size of 250x108.
#
# Usage: bare_x11_size_test.sh PROGRAM
set -uo pipefail
source "$(dirname "$0")/checks.sh"
source "$(dirname "$0")/window_checks.sh"

"$1" &
program=$!
trap 'kill "$program" 2>/dev/null' EXIT
client_size() {
  xwininfo -id "$1" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h}'
}
if ! window=$(wait_for_window "$caption"); then
  check "the window appears" false
  finish_checks
  exit
fi
check "without a frame the client area is the outer size, 250x108" \
  equals "$(client_size "$window")" 250x108
finish_checks
