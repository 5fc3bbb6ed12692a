#!/usr/bin/env bash
# SPDX-License-Identifier: MIT

# Installs what building and running the program need, builds the program
# alone (no tests) and starts it on this session's display. Where there is
# none, it offers a VNC display that only this machine can reach, and
# installs the VNC server only once the user accepts it.
#
# NEXTYEAR_PROGRAM, when set, names an already built program to start
# instead of building one, which is how the tests run this.
#
# With --web it builds and serves the browser edition instead, as
# scripts/web.sh does.
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ ${1:-} == --web ]]; then
  exec bash scripts/web.sh
elif [[ $# -gt 0 ]]; then
  echo "usage: run.sh [--web]" >&2
  exit 2
fi
source scripts/x_display.sh

bash scripts/install-deps.sh run
if [[ -n ${NEXTYEAR_PROGRAM:-} ]]; then
  program=$NEXTYEAR_PROGRAM
else
  cmake --preset program >/dev/null
  cmake --build --preset program
  program=build/program/ui/Nextyear
fi

if [[ -n ${DISPLAY:-} || -n ${WAYLAND_DISPLAY:-} ]]; then
  exec "$program"
fi

echo "run: there is no display here (neither DISPLAY nor WAYLAND_DISPLAY is set)."
if [[ ! -t 0 ]]; then
  echo "run: start it from a desktop session, or run this from a terminal to be offered a VNC display." >&2
  exit 1
fi
read -r -p "Start it on a VNC display on localhost, protected by a one-time password? [y/N] " answer
[[ $answer == [yY]* ]] || exit 1
bash scripts/install-deps.sh vnc

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  # The server removes its lock and socket as it ends.
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

password=$(head -c 12 /dev/urandom | base64 | tr -dc 'A-Za-z0-9' | head -c 8)
printf '%s\n' "$password" | vncpasswd -f >"$work/password"
chmod 600 "$work/password"

# -localhost: the VNC port accepts connections from this machine only;
# -nolisten tcp: the X server accepts none from the network.
Xvnc -displayfd 3 -localhost -nolisten tcp -SecurityTypes VncAuth -PasswordFile "$work/password" \
  -geometry 1024x768 -depth 24 3>"$work/display" 2>"$work/xvnc.log" &
pids+=($!)
display=$(wait_for_display "$work/display" "$work/xvnc.log") || exit 1
export DISPLAY=":$display"
# Without a login session there is no runtime folder; the program gets one
# of its own rather than a shared one that outlives it.
if [[ -z ${XDG_RUNTIME_DIR:-} ]]; then
  mkdir -m 700 "$work/runtime"
  export XDG_RUNTIME_DIR="$work/runtime"
fi
start_window_manager "$work" || exit 1
pids+=("$window_manager_pid")

echo "run: connect a VNC viewer to localhost:$((5900 + display)), for example"
echo "       vncviewer localhost:$display"
echo "     password: $password"
echo "     From another machine, tunnel the port: ssh -L $((5900 + display)):localhost:$((5900 + display)) this-host"
echo "     Closing the program's window ends it."
"$program"
