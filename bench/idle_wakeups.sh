#!/usr/bin/env bash
# SPDX-License-Identifier: MIT

# Counts a program's wake-ups while it sits minimised and idle: the context
# switches of all its threads over 10 seconds. Run it inside x11_session.sh.
#
# Usage: idle_wakeups.sh NAME=PROGRAM...
set -uo pipefail
source "$(dirname "$0")/../tests/checks.sh"
source "$(dirname "$0")/../tests/window_checks.sh"

switches() {
  local total=0 count
  for status in /proc/"$1"/task/*/status; do
    count=$(awk '/ctxt_switches/ {sum += $2} END {print sum}' "$status" 2>/dev/null)
    total=$((total + ${count:-0}))
  done
  echo "$total"
}

echo "wake-ups over 10 s, minimised and idle (context switches of all threads)"
for entry in "$@"; do
  name=${entry%%=*}
  program=${entry#*=}
  "$program" &
  pid=$!
  window=
  wait_until 10 window_of "$pid" && window=$(window_of "$pid")
  xdotool windowminimize --sync "$window"
  sleep 2
  before=$(switches "$pid")
  sleep 10
  after=$(switches "$pid")
  threads=$(ls /proc/"$pid"/task | wc -l)
  printf '%-10s %5d wake-ups (%d threads)\n' "$name" "$((after - before))" "$threads"
  kill "$pid"
  # The program ends by the signal, which is no failure of the count.
  wait "$pid" 2>/dev/null || true
done
