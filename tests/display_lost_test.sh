#!/usr/bin/env bash
# SPDX-License-Identifier: MIT

# When the X server goes away, the program ends by itself with a message on
# stderr and a non-zero status: no hang, no crash.
#
# Usage: display_lost_test.sh PROGRAM
set -uo pipefail
source "$(dirname "$0")/../scripts/x_display.sh"

work=$(mktemp -d)
trap 'kill "$server" "$program" 2>/dev/null; rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"

Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
server=$!
display=$(wait_for_display "$work/display" "$work/xvfb.log") || exit 1
DISPLAY=":$display" "$1" 2>"$work/stderr" &
program=$!
for _ in $(seq 100); do
  DISPLAY=":$display" xdotool search --onlyvisible --name "^来年を求めるプログラム\$" >/dev/null 2>&1 && break
  sleep 0.1
done

kill "$server"
for _ in $(seq 100); do
  kill -0 "$program" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$program" 2>/dev/null; then
  echo "the program is still running 10 seconds after the display went away"
  echo "0 passed, 1 failed"
  exit 1
fi
status=0
wait "$program" || status=$?
echo "exit status $status; stderr: $(cat "$work/stderr")"
# 128 and above is death by a signal, a crash among them.
if [[ $status -ne 0 && $status -lt 128 ]] && grep -q "X11 connection broke" "$work/stderr"; then
  echo "1 passed, 0 failed"
else
  echo "0 passed, 1 failed"
  exit 1
fi
