#!/usr/bin/env bash
# SPDX-License-Identifier: MIT

# A text with U+FEFF at its start (or alone, or more than one) reaches the
# upper box whole, however it comes: pasted from an owner that offers it as
# UTF-8 by name, as UTF8_STRING (as most X programs do) or as bare
# text/plain, by the keys, the box's menu or the middle button, or typed.
# Such a text is not a year: the error box comes up. Run it inside
# x11_session.sh.
#
# Usage: byte_order_mark_test.sh PROGRAM
set -uo pipefail
source "$(dirname "$0")/checks.sh"
source "$(dirname "$0")/window_checks.sh"

work=$(mktemp -d)
program_pid=
trap 'kill "$program_pid" 2>/dev/null; rm -rf "$work"' EXIT

# A key of its own for U+FEFF, as a keyboard layout may have one. Without
# it, xdotool maps a spare key to it only for as long as it presses it,
# and Qt may read the keyboard's map after that.
add_byte_order_mark_key() {
  xkbcomp -xkb "$DISPLAY" "$work/keymap.xkb" 2>/dev/null &&
    sed -i 's/key <I250> *{[^}]*}/key <I250> { [ 0x100feff ] }/' "$work/keymap.xkb" &&
    xkbcomp "$work/keymap.xkb" "$DISPLAY" 2>/dev/null &&
    xkbcomp -xkb "$DISPLAY" - 2>/dev/null | grep -q 'key <I250> *{ *\[ *UFEFF *\]'
}
# In a full run the map was once not read or set on the first try: the
# steps are tried again for a while before the test gives up.
precondition "a key types U+FEFF" wait_until 10 add_byte_order_mark_key

"$1" &
program_pid=$!
window=$(wait_for_window "$caption")
check "the window appears" test -n "$window"
xdotool windowactivate --sync "$window" 2>/dev/null

# Where the upper box is in the window, and how the window manager's frame
# keeps it from being anywhere else.
upper_box=(26 26)
bom=$'\xef\xbb\xbf'

# offer SELECTION TARGET: puts the text on SELECTION as TARGET alone.
offer() { printf '%s' "$text" | xclip -selection "$1" -t "$2" -i; }

# The rule; the text; how it comes into the empty upper box. Every text
# here is not a year, so the error box comes up.
cases=(
  "pasted by the keys, offered as UTF-8 by name|${bom}98|offer clipboard 'text/plain;charset=utf-8'; xdotool key ctrl+v"
  "pasted by the keys, offered as UTF8_STRING|${bom}98|offer clipboard UTF8_STRING; xdotool key ctrl+v"
  "pasted by the keys, offered as text/plain|${bom}98|offer clipboard text/plain; xdotool key ctrl+v"
  "pasted by Shift+Insert, offered as UTF8_STRING|${bom}98|offer clipboard UTF8_STRING; xdotool key shift+Insert"
  "pasted by Shift+Insert, offered as text/plain|${bom}98|offer clipboard text/plain; xdotool key shift+Insert"
  "pasted from the box's menu|${bom}98|offer clipboard UTF8_STRING; xdotool click 3; sleep 0.5; xdotool key p"
  "pasted from the box's menu, offered as text/plain|${bom}98|offer clipboard text/plain; xdotool click 3; sleep 0.5; xdotool key p"
  "pasted from the selection by the middle button|${bom}98|offer primary UTF8_STRING; xdotool click 2"
  "pasted from the selection by the middle button, offered as text/plain|${bom}98|offer primary text/plain; xdotool click 2"
  "two marks before and one after, offered as text/plain|${bom}${bom}98${bom}|offer clipboard text/plain; xdotool key ctrl+v"
  "a mark alone, offered as text/plain|${bom}|offer clipboard text/plain; xdotool key ctrl+v"
  "typed|${bom}98|xdotool type \"\$text\""
)
for row in "${cases[@]}"; do
  IFS='|' read -r rule text bring <<<"$row"
  xdotool mousemove --window "$window" "${upper_box[@]}" click 1
  xdotool key ctrl+a BackSpace
  eval "$bring"
  copy_focused_box
  check "$rule: the text is in the upper box whole" \
    eventually "$(printf '%s' "$text" | od -An -tx1 | tr -s ' ' | sed 's/^ //')" bash -c "xclip -selection clipboard -o 2>/dev/null | od -An -tx1 | tr -s ' ' | sed 's/^ //'"
  xdotool key Tab Tab Return
  box=
  wait_until 10 window_of "$program_pid" "$window" &&
    box=$(window_of "$program_pid" "$window")
  check "$rule: it is not a year: the error box comes up" test -n "$box"
  xdotool key Return
  wait_until 5 bash -c "! xdotool search --onlyvisible --pid $program_pid 2>/dev/null | grep -vx $window"
done

finish_checks
