#!/usr/bin/env bash
# SPDX-License-Identifier: MIT

# Starts the program natively on Wayland, under weston's headless
# compositor: it must come up, announce itself with the desktop file name
# (so that the compositor finds its icon) and keep running.
#
# Usage: wayland_test.sh PROGRAM
set -uo pipefail
source "$(dirname "$0")/checks.sh"
source "$(dirname "$0")/window_checks.sh"

work=$(mktemp -d)
chmod 700 "$work"
trap 'kill "$compositor" "$program" 2>/dev/null; rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work
unset DISPLAY

weston --backend=headless-backend.so --socket=wayland-test --idle-time=0 \
  >"$work/weston.log" 2>&1 &
compositor=$!
precondition "weston takes connections" wait_until 10 test -S "$work/wayland-test"

WAYLAND_DISPLAY=wayland-test QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=1 \
  "$1" >"$work/program.log" 2>&1 &
program=$!
sleep 3

runs() {
  kill -0 "$program" 2>/dev/null && return 0
  tail -n 20 "$work/program.log"
  return 1
}
check "the program runs on Wayland" runs
for request in "set_app_id(\"$title\")" "set_title(\"$caption\")"; do
  check "the window's toplevel got $request" grep -qF "$request" "$work/program.log"
done
finish_checks
