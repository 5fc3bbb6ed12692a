#!/usr/bin/env bash
# SPDX-License-Identifier: MIT

# On an X display without a session bus the program starts none: it writes
# nothing under the home folder and leaves nothing running. With a bus in the
# user's runtime folder and no address in the environment, it uses that bus.
# Run it inside x11_session.sh.
#
# Usage: session_bus_test.sh PROGRAM
set -uo pipefail
source "$(dirname "$0")/checks.sh"
source "$(dirname "$0")/window_checks.sh"

program=$1
home=$(mktemp -d)
program_pid=
bus_pid=
# Processes that carry the private home folder in their environment: the
# program, and whatever it started.
started_here() {
  grep -lzx "HOME=$home" /proc/[0-9]*/environ 2>/dev/null |
    cut -d/ -f3 | grep -vx "$$" | tr '\n' ' '
}
cleanup() {
  # shellcheck disable=SC2046
  kill $program_pid $bus_pid $(started_here) 2>/dev/null
  rm -rf "$home"
}
trap cleanup EXIT

unset DBUS_SESSION_BUS_ADDRESS

start_program() {
  HOME=$home "$program" &
  program_pid=$!
  wait_until 10 is_shown "$caption"
}

stop_program() {
  kill -TERM "$program_pid"
  wait_for_end "$program_pid" && program_pid=
}

check "the window appears without a session bus" start_program
# The error box too reaches assistive technology.
xdotool key Tab Tab Return
wait_for_window "$title" >/dev/null
stop_program
check "nothing started by the program is left running" \
  eventually "" started_here
check "nothing is written under the home folder" \
  equals "$(find "$home" -mindepth 1)" ""

# A session bus where a user's session puts it.
bus="unix:path=$XDG_RUNTIME_DIR/bus"
dbus-daemon --session --address="$bus" --nofork --nopidfile &
bus_pid=$!
bus_call() {
  dbus-send --bus="$bus" --print-reply=literal --dest=org.freedesktop.DBus \
    /org/freedesktop/DBus "org.freedesktop.DBus.$@" 2>/dev/null
}
# The process ids of the bus's clients.
clients() {
  local name
  for name in $(bus_call ListNames | tr ' ' '\n' | grep '^:'); do
    bus_call GetConnectionUnixProcessID "string:$name" | awk '{print $2}'
  done
}
wait_until 10 bus_call ListNames
start_program
connected() { clients | grep -qx "$program_pid"; }
check "with a bus in the runtime folder, the program connects to it" \
  wait_until 5 connected
stop_program

finish_checks
