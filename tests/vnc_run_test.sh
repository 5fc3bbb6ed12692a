#!/usr/bin/env bash
# SPDX-License-Identifier: MIT

# The run command where there is no display, used as a user uses it: it runs
# in a terminal, the prompt is answered there, a VNC client connects with the
# password it prints and takes a picture, which must show the window with its
# frame. Closing the window must end the run command and leave nothing of it
# behind. The picture is left in the output folder.
#
# Usage: vnc_run_test.sh PROGRAM OUTPUT_FOLDER
set -uo pipefail
source "$(dirname "$0")/checks.sh"
source "$(dirname "$0")/window_checks.sh"

program=$1
output=$2
run_command=$(cd "$(dirname "$0")/.." && pwd)/scripts/run.sh
mkdir -p "$output"

work=$(mktemp -d)
mkdir "$work/tmp"
mkfifo "$work/keyboard"
terminal_pid=
started=()

# Prints the process ids of everything that runs under process $1.
descendants() {
  ps -e -o pid=,ppid= | awk -v root="$1" '
    { parent[$1] = $2 }
    END {
      for (pid in parent) {
        for (p = parent[pid]; p > 1; p = parent[p])
          if (p == root) { print pid; break }
      }
    }'
}

cleanup() {
  if [[ -n $terminal_pid ]]; then
    kill $(descendants "$terminal_pid") "$terminal_pid" 2>/dev/null
  fi
  exec 7>&-
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# What the terminal shows, without its carriage returns.
screen() { tr -d '\r' <"$work/terminal"; }

# wait_for_text TEXT: waits up to 30 seconds for the terminal to show TEXT.
wait_for_text() {
  for _ in $(seq 300); do
    screen | grep -qF -- "$1" && return 0
    kill -0 "$terminal_pid" 2>/dev/null || break
    sleep 0.1
  done
  echo "  the terminal does not show: $1"
  return 1
}

# require WHAT COMMAND...: as check, and when it fails there is no use going
# on, so it shows the terminal and ends the test.
require() {
  local failures_before=$failures
  check "$@"
  ((failures == failures_before)) && return 0
  echo "--- the terminal:"
  screen
  finish_checks
  exit 1
}

# The run command in a pseudo-terminal, as from an SSH session: no display,
# no login session's runtime folder or bus, and its own temporary folder so
# that anything it leaves behind shows.
env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u DBUS_SESSION_BUS_ADDRESS \
  TMPDIR="$work/tmp" NEXTYEAR_PROGRAM="$program" \
  script --quiet --flush --return --command "bash $(printf '%q' "$run_command")" /dev/null \
  <"$work/keyboard" >"$work/terminal" 2>&1 &
terminal_pid=$!
exec 7>"$work/keyboard"

require "the run command offers a VNC display" wait_for_text "[y/N]"
printf 'y\n' >&7
require "it tells how to connect" wait_for_text "Closing the program's window ends it."
port=$(screen | sed -n 's/.*connect a VNC viewer to localhost:\([0-9]*\),.*/\1/p')
display=$(screen | sed -n 's/.*vncviewer localhost:\([0-9]*\)$/\1/p')
password=$(screen | sed -n 's/^ *password: \([A-Za-z0-9]*\)$/\1/p')
connection_printed() {
  [[ -n $port && -n $display && ${#password} -eq 8 ]] && ((port == 5900 + display))
}
require "it prints the port, the display and the password" connection_printed
export DISPLAY=":$display"

# The VNC port and no X port may be reached from another machine.
listening() { ss -ltnH "sport = :$1" | awk '{print $4}' | sed 's/:[0-9]*$//' | sort | tr '\n' ' '; }
check "the VNC port listens on this machine's loopback addresses only" \
  equals "$(listening "$port")" "127.0.0.1 [::1] "
check "the X server takes no network connections" equals "$(listening $((6000 + display)))" ""

window=
program_window() { window=$(wait_for_window "$caption"); }
require "the program shows its window" program_window
started=($(descendants "$terminal_pid"))

# take_picture PASSWORD FILE: connects a VNC client with PASSWORD and saves
# the screen it sees in FILE.
take_picture() {
  printf '%s\n' "$1" | vncpasswd -f >"$work/password"
  timeout 10 vncsnapshot -quiet -allowblank -encodings raw \
    -passwd "$work/password" "localhost:$display" "$2" </dev/null >/dev/null 2>&1
}

# Succeeds when the picture in $1 shows the whole window, frame and title bar
# included, on the screen: the desktop is black, the window's face and
# controls are not.
window_in_picture() {
  local x y width height left=0 right=0 top=0 bottom=0 extents screen_width screen_height
  x=$(xwininfo -id "$window" | awk '/Absolute upper-left X:/ {print $NF}')
  y=$(xwininfo -id "$window" | awk '/Absolute upper-left Y:/ {print $NF}')
  width=$(xwininfo -id "$window" | awk '/Width:/ {print $NF}')
  height=$(xwininfo -id "$window" | awk '/Height:/ {print $NF}')
  extents=$(xprop -id "$window" -notype _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ,)
  [[ -n $extents ]] && read -r left right top bottom <<<"$extents"
  x=$((x - left)) y=$((y - top))
  width=$((width + left + right)) height=$((height + top + bottom))
  read -r screen_width screen_height < <(identify -format '%w %h' "$1")
  if ((x < 0 || y < 0 || x + width > screen_width || y + height > screen_height)); then
    echo "  the window's frame ${width}x${height}+${x}+${y} is not all on the screen"
    return 1
  fi
  local lit
  lit=$(convert "$1" -crop "${width}x${height}+${x}+${y}" +repage -colorspace Gray \
    -threshold 10% -format '%[fx:round(100*mean)]' info:)
  ((lit >= 90)) && return 0
  echo "  only $lit% of the window's frame ${width}x${height}+${x}+${y} is lit in the picture"
  return 1
}

# The window may still be on its way to the screen.
shown=1
for _ in $(seq 50); do
  if ! take_picture "$password" "$work/picture.jpg"; then
    echo "  the VNC client could not connect" >"$work/why"
  elif window_in_picture "$work/picture.jpg" >"$work/why"; then
    shown=0
    break
  fi
  sleep 0.2
done
[[ -s $work/picture.jpg ]] && convert "$work/picture.jpg" "$output/vnc.png"
cat "$work/why"
check "a VNC client with the printed password sees the window" test "$shown" -eq 0

# Every character changed: the password is checked on its first 8 only.
wrong=$(printf '%s' "$password" | tr 'A-Za-z0-9' 'B-ZAb-za1-90')
refused() { ! take_picture "$wrong" "$work/refused.jpg"; }
check "a VNC client with another password is refused" refused

close_window "$window" 2>/dev/null
# A run command still running is left to the clean-up, which ends what it
# started too.
check "closing the window ends the run command" wait_for_end "$terminal_pid"
[[ $end_status != "still running" ]] && terminal_pid=
check "the run command ends with 0" equals "$end_status" 0
survivors() {
  local IFS=,
  ((${#started[@]} == 0)) || ps -o pid=,comm= -p "${started[*]}"
}
check "no process it started is left: server, window manager or program" \
  equals "$(survivors)" ""
check "it leaves no file behind" equals "$(find "$work/tmp" -mindepth 1)" ""
# Another server may have taken the display number since.
lock_released() {
  local owner
  owner=$(tr -d ' ' 2>/dev/null <"/tmp/.X$display-lock") || return 0
  [[ " ${started[*]} " != *" $owner "* ]]
}
check "the server's lock file is gone" lock_released

if [[ $failures -ne 0 ]]; then
  echo "--- the terminal:"
  screen
fi
finish_checks
