#!/usr/bin/env bash
# SPDX-License-Identifier: MIT

# Builds the program and starts it on this session's display. Where there is
# none, it offers a VNC display that only this machine can reach.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/x_display.sh

bash scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default
program=build/default/ui/Nextyear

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
bash scripts/install-deps.sh --vnc

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

password=$(head -c 12 /dev/urandom | base64 | tr -dc 'A-Za-z0-9' | head -c 8)
printf '%s\n' "$password" | vncpasswd -f >"$work/password"
chmod 600 "$work/password"

# -localhost: the VNC port accepts connections from this machine only.
Xvnc -displayfd 3 -localhost -SecurityTypes VncAuth -PasswordFile "$work/password" \
  -geometry 1024x768 -depth 24 3>"$work/display" 2>"$work/xvnc.log" &
pids+=($!)
display=$(wait_for_display "$work/display" "$work/xvnc.log") || exit 1
export DISPLAY=":$display"
openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)

echo "run: connect a VNC viewer to localhost:$((5900 + display)), for example"
echo "       vncviewer localhost:$display"
echo "     password: $password"
echo "     From another machine, tunnel the port: ssh -L $((5900 + display)):localhost:$((5900 + display)) this-host"
echo "     Closing the program's window ends it."
"$program"
