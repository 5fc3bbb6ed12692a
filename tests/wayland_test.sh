#!/usr/bin/env bash
# SPDX-License-Identifier: MIT

# Starts the program natively on Wayland, under weston's headless
# compositor: it must come up, announce itself with the desktop file name
# (so that the compositor finds its icon) and keep running.
#
# Usage: wayland_test.sh PROGRAM
set -uo pipefail

work=$(mktemp -d)
chmod 700 "$work"
trap 'kill "$compositor" "$program" 2>/dev/null; rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work
unset DISPLAY

weston --backend=headless-backend.so --socket=wayland-test --idle-time=0 \
  >"$work/weston.log" 2>&1 &
compositor=$!
for _ in $(seq 100); do
  [[ -S $work/wayland-test ]] && break
  sleep 0.1
done

WAYLAND_DISPLAY=wayland-test QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=1 \
  "$1" >"$work/program.log" 2>&1 &
program=$!
sleep 3

failures=0
if kill -0 "$program" 2>/dev/null; then
  echo "ok: the program runs on Wayland"
else
  echo "FAILED: the program ended on Wayland:"
  tail -n 20 "$work/program.log"
  failures=$((failures + 1))
fi
for request in 'set_app_id("Nextyear")' 'set_title("来年を求めるプログラム")'; do
  if grep -qF "$request" "$work/program.log"; then
    echo "ok: the window's toplevel got $request"
  else
    echo "FAILED: the window's toplevel never got $request"
    failures=$((failures + 1))
  fi
done
echo "$((3 - failures)) passed, $failures failed"
[[ $failures -eq 0 ]]
