#!/usr/bin/env bash
# SPDX-License-Identifier: MIT

# With no window manager there is no frame: the client area takes the whole
# outer size of 250x108.
#
# Usage: bare_x11_size_test.sh PROGRAM
set -uo pipefail

"$1" &
program=$!
trap 'kill "$program" 2>/dev/null' EXIT
window=
for _ in $(seq 100); do
  window=$(xdotool search --onlyvisible --name "^来年を求めるプログラム\$" 2>/dev/null | head -n 1)
  [[ -n $window ]] && break
  sleep 0.1
done
if [[ -z $window ]]; then
  echo "0 passed, 1 failed: the window did not appear"
  exit 1
fi
size=$(xwininfo -id "$window" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h}')
if [[ $size == 250x108 ]]; then
  echo "1 passed, 0 failed"
else
  echo "client area is $size, not 250x108"
  echo "0 passed, 1 failed"
  exit 1
fi
