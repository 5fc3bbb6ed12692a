#!/usr/bin/env bash
# SPDX-License-Identifier: MIT

# Starts the Windows program under Wine at 144 and 192 pixels per inch
# (Wine's LogPixels) and checks the layout rule: the font grows with the
# resolution, the controls with the font's character height, the window's
# outer size stays as designed, so scroll bars appear, and the focused
# control is scrolled into view. Screenshots are left in the output folder.
#
# Usage: dpi_test.sh PREFIX PROGRAM PROBE OUTPUT_FOLDER
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../../tests/checks.sh"
source "$here/../../../tests/windows/probe.sh" "$1" "$3"
program=$2
# One folder of screenshots for each locale the test runs in.
output=$4/${LANG:-C}
mkdir -p "$output"
resolution_key='HKCU\Control Panel\Desktop'

set_resolution() {
  wine_run reg add "$resolution_key" /v LogPixels /t REG_DWORD /d "$1" /f \
    >/dev/null 2>&1
}
restore_resolution() {
  wine_run reg delete "$resolution_key" /v LogPixels /f >/dev/null 2>&1
}
pid=
trap 'kill $pid 2>/dev/null; restore_resolution' EXIT

# Prints a control's size: WIDTH,HEIGHT.
size_of() { get "$1.bounds" | cut -d, -f3,4; }

# A control of the design at the given scale: width,height.
declare -A scaled=(
  [144]="EditThisYear=182,26 ButtonNext=113,38"
  [192]="EditThisYear=242,32 ButtonNext=150,50"
)

for resolution in 144 192; do
  echo "== $resolution pixels per inch"
  set_resolution "$resolution"
  wine_start "$program"
  pid=$started_pid
  # Under load Wine can take many seconds to show the window after the
  # setting changed; the checks below start once it is there.
  wait_until 60 get focus
  check "the window starts with the focus in the upper box" \
    eventually EditThisYear get focus
  for expected in ${scaled[$resolution]}; do
    control=${expected%%=*}
    check "$control grows with the font" \
      equals "$(size_of "$control")" "${expected#*=}"
  done
  check "the unscaled outer size leaves scroll bars" equals "$(get scroll_bars)" both
  bounds=$(get EditThisYear.bounds)
  IFS=, read -r left top width height <<<"$bounds"
  check "the focused upper box is scrolled into view" test "$top" -ge 0
  import -window root "$output/window_${resolution}dpi.png"
  xdotool key alt+F4
  check "closing ends with 0" exits_with 0 "$pid"
done
finish_checks
