#!/usr/bin/env bash
# SPDX-License-Identifier: MIT

# Runs a command on a private X server: Xvfb on a free display, with the
# openbox window manager unless --no-window-manager comes first. Everything
# started here ends with the command, whose exit status this returns.
set -euo pipefail
source "$(dirname "$0")/../scripts/x_display.sh"

window_manager=openbox
if [[ ${1:-} == --no-window-manager ]]; then
  window_manager=
  shift
fi

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number once it is ready.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset \
  3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
display=$(wait_for_display "$work/display" "$work/xvfb.log") || exit 1
export DISPLAY=":$display"

mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
# Nothing run here may start a session bus for this display, which would
# outlive the session: without an address of its own, a client looks for the
# bus in the session's runtime folder, where there is none.
export DBUS_SESSION_BUS_ADDRESS=${DBUS_SESSION_BUS_ADDRESS:-unix:path=$XDG_RUNTIME_DIR/bus}

if [[ -n $window_manager ]]; then
  start_window_manager "$work" || exit 1
  pids+=("$window_manager_pid")
fi

status=0
"$@" || status=$?
exit "$status"
