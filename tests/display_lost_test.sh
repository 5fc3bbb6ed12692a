#!/usr/bin/env bash
# SPDX-License-Identifier: MIT

# When the X server goes away, the program ends by itself with a message on
# stderr and a non-zero status: no hang, no crash.
#
# Usage: display_lost_test.sh PROGRAM
set -uo pipefail
source "$(dirname "$0")/../scripts/x_display.sh"
source "$(dirname "$0")/checks.sh"
source "$(dirname "$0")/window_checks.sh"

work=$(mktemp -d)
trap 'kill "$server" "$program" 2>/dev/null; rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"

# Without -noreset the server starts again whenever its last client leaves,
# as the check waiting for the window does, and a program that connects
# meanwhile cannot open its window.
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp -noreset \
  3>"$work/display" 2>"$work/xvfb.log" &
server=$!
display=$(wait_for_display "$work/display" "$work/xvfb.log") || exit 1
export DISPLAY=":$display"
"$1" 2>"$work/stderr" &
program=$!
check "the window appears" wait_for_window "$caption"

kill "$server"
# 128 and above is death by a signal, a crash among them.
ends_by_itself() {
  wait_for_end "$program"
  echo "  exit status $end_status; stderr: $(cat "$work/stderr")"
  [[ $end_status != "still running" && $end_status -ne 0 && $end_status -lt 128 ]]
}
check "without the display the program ends by itself, with a status of its own" \
  ends_by_itself
check "and says the connection broke" grep -q "X11 connection broke" "$work/stderr"
finish_checks
