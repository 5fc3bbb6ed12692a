#!/usr/bin/env bash
# SPDX-License-Identifier: MIT

# Drives the Windows program under Wine as a user would, on the X server and
# window manager that x11_session.sh provides, for what the Win32 toolkit
# alone shows: the controls' places, the default frame, the selection a box
# keeps while another control has the focus, scrolling, the error box as the
# system draws it, unpaired surrogates quoted as pasted, minimising,
# closing, the end of the session, the title and the show requests. The
# keyboard and focus rules are the behaviour rows' (tests/behaviour).
# xdotool types, presses keys and clicks, and the probe, a Win32 helper in
# the same prefix, reads what the program's windows hold. Keys are sent only
# once the Win32 side reports the window in the foreground with a focused
# control: waiting for the X window alone loses keys. Screenshots are left in
# the output folder.
#
# Usage: real_window_test.sh PREFIX PROGRAM PROBE OUTPUT_FOLDER
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../../tests/checks.sh"
source "$here/../../../tests/windows/probe.sh" "$1" "$3"
program=$2
# One folder of screenshots for each locale the test runs in.
output=$4/${LANG:-C}
mkdir -p "$output"
work=$(mktemp -d)
program_pid=
trap 'kill $program_pid 2>/dev/null; rm -rf "$work"' EXIT

not_a_number="は整数ではありません."
program_pid=
window=

# Waits until the form is in the foreground with a control focused, and
# finds its X window.
is_ready() {
  [[ $(get foreground) == 1 && $(get focus) != none && -n $(get focus) ]] &&
    find_window "$caption"
}
wait_until_ready() {
  wait_until 15 is_ready && window=$(find_window "$caption") && return 0
  echo "the window did not become ready"
  return 1
}

# start_program [EXECUTABLE]: starts the program (by default PROGRAM).
start_program() {
  wine_start "${1:-$program}"
  program_pid=$started_pid
  wait_until_ready
}

key() { xdotool key --delay 30 "$@"; }
type_text() { xdotool type --delay 20 -- "$1"; }
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
click_button() { click 189 44; }
screenshot() { import -window root "$output/$1"; }

# Replaces the upper box's text from the button: Tab into the box selects
# it all, typing replaces it, and two Tabs return to the button.
enter_year() {
  key Tab
  eventually EditThisYear get focus >/dev/null
  if [[ -n $1 ]]; then type_text "$1"; else key BackSpace; fi
  key Tab Tab
  eventually ButtonNext get focus >/dev/null
}

# Prints the focused control and whether the button lies wholly within the
# client area.
focused_button_visibility() {
  local bounds client left width
  bounds=$(get ButtonNext.bounds)
  client=$(get client)
  left=${bounds%%,*}
  width=$(cut -d, -f3 <<<"$bounds")
  if (( left >= 0 && left + width <= ${client%x*} )); then
    echo "$(get focus) visible"
  else
    echo "$(get focus) hidden at $bounds in $client"
  fi
}

# units TEXT: the UTF-16 code units of a UTF-8 text, as `probe units` prints
# them.
units() {
  printf '%s' "$1" | iconv -f UTF-8 -t UTF-16BE | od -An -v -tx1 |
    tr -d ' \n' | fold -w 4 | tr a-f A-F | paste -sd ' '
}

# The top of the upper box on the client area as it is scrolled now.
upper_box_top() { get EditThisYear.bounds | cut -d, -f2; }

# Keys are handled in order: once a later key has had its effect, the keys
# before it have had theirs.
settle() {
  key Tab
  eventually EditThisYear get focus >/dev/null
  key shift+Tab
  eventually ButtonNext get focus >/dev/null
}

echo "== the window"
start_program || exit 1
check "the window carries the form's name" equals "$(get name)" FormNextYear
check "the window's outer size leaves no scroll bar" equals "$(get scroll_bars)" none
check "the upper box is at its designed place" \
  equals "$(get EditThisYear.bounds)" "16,16,121,20"
check "the lower box is at its designed place" \
  equals "$(get EditNextYear.bounds)" "16,48,121,20"
check "the button is at its designed place" \
  equals "$(get ButtonNext.bounds)" "152,32,75,25"
check "the button is plain while a box has the focus" \
  equals "$(get ButtonNext.default)" 0
screenshot window_start.png

echo "== the default frame"
type_text 2026
click_button
eventually ButtonNext get focus >/dev/null
eventually "来年は2027年です。" get EditNextYear.text >/dev/null
check "the focused button has the default frame" equals "$(get ButtonNext.default)" 1
screenshot window_computed.png
key Tab
eventually EditThisYear get focus >/dev/null
check "the default frame leaves the button with the focus" equals "$(get ButtonNext.default)" 0
key shift+Tab
eventually ButtonNext get focus >/dev/null

echo "== the same text"
key shift+Tab
eventually "0,11" get EditNextYear.selection >/dev/null
key Tab
eventually ButtonNext get focus >/dev/null
key Return
settle
check "computing the same sentence again leaves the lower box's selection" \
  equals "$(get EditNextYear.selection)" "0,11"

echo "== scroll bars"
xdotool windowsize "$window" 150 50
check "a client area smaller than the controls' extent scrolls both ways" \
  eventually both get scroll_bars
key Tab Tab Tab
check "the focused button is scrolled into view" \
  eventually "ButtonNext visible" focused_button_visibility
screenshot window_scrolled.png
for place in "60 2 between the boxes and the button" "20 20 over the upper box"; do
  read -r x y where <<<"$place"
  top=$(upper_box_top)
  xdotool mousemove --window "$window" "$x" "$y" click 4
  check "a notch of the mouse wheel $where scrolls the client area a line up" \
    eventually "$((top + 8))" upper_box_top
  xdotool click 5
  eventually "$top" upper_box_top >/dev/null
done
xdotool windowsize "$window" 242 81
check "at the designed size the scroll bars go" eventually none get scroll_bars
check "and the controls are back at their places" \
  eventually "152,32,75,25" get ButtonNext.bounds

echo "== the error box"
enter_year "x y"
key Return
check "text that is not a number shows the error box" eventually 1 get box.count
check "the box is captioned with the title" equals "$(get box.caption)" Nextyear
check "the box quotes the text, with the full stop" \
  equals "$(get box.text)" "'x y' $not_a_number"
check "the box shows an icon" equals "$(get box.icon)" 1
check "the box belongs to the application's hidden window" \
  equals "$(get box.owner_class)/$(get box.owner)" "forms.Application/Nextyear"
check "the window is disabled while the box is up" equals "$(get enabled)" 0
screenshot error_box.png
click_button
key Return
check "Return closes the box" eventually 0 get box.count
check "the window is enabled again" eventually 1 get enabled
check "the window is active again" eventually 1 get foreground
eventually ButtonNext get focus >/dev/null
settle
check "the click on the disabled window opened no second box" \
  equals "$(get box.count)" 0
for dismiss in Escape space Return; do
  key Return
  check "another failure shows another box" eventually 1 get box.count
  key "$dismiss"
  check "$dismiss closes it" eventually 0 get box.count
done
check "the focus stays on the button" eventually ButtonNext get focus

echo "== minimising"
xdotool windowminimize "$window"
check "the window minimises" eventually 1 get iconic
xdotool windowactivate "$window" 2>/dev/null
check "restoring it brings it back" eventually 0 get iconic
check "with the focus back on the control that had it" eventually ButtonNext get focus

echo "== hostile and long texts"
hostile='%s%n<b>&amp;</b> {0} \n'
enter_year "$hostile"
key Return
check "markup, format and escapes are shown as typed" \
  eventually "'${hostile//\\/\\\\}' $not_a_number" get box.text
key Return
eventually 0 get box.count >/dev/null
long=$(printf 'long%.0s' $(seq 40))
enter_year "$long"
key Return
check "a long text is quoted whole" eventually "'$long' $not_a_number" get box.text
check "and its box stays on the screen" equals "$(get box.on_screen)" 1
screenshot error_box_long.png
key Return
eventually 0 get box.count >/dev/null
# Far wider and taller than the screen unwrapped: the box wraps and scrolls.
for text in "$(printf '9%.0s' $(seq 1000))" "$(printf 'word %.0s' $(seq 3000))"; do
  key Tab
  eventually EditThisYear get focus >/dev/null
  set_clipboard "$text"
  key ctrl+v
  key Tab Tab
  eventually ButtonNext get focus >/dev/null
  key Return
  check "${#text} characters: the box quotes them whole" \
    eventually "'$text' $not_a_number" get box.text
  check "${#text} characters: the whole box is on the screen, with one button" \
    equals "$(get box.on_screen) $(get box.buttons)" "1 1"
  screenshot "error_box_${#text}.png"
  key Return
  check "${#text} characters: Return closes it" eventually 0 get box.count
done

echo "== unpaired surrogates"
# Wine turns a typed unpaired surrogate into U+FFFD before the program sees
# it, but a paste from another program brings it whole: the probe puts the
# code units on the clipboard, and reads the boxes back as code units, where
# a U+FFFD cannot pass for the surrogate. The rule; the pasted code units.
surrogates=(
  "an unpaired high surrogate between digits|0031 0039 D800 0039 0038"
  "an unpaired low surrogate at the end|0032 0030 DFFF"
  "a low surrogate before a high one|DC00 D800"
)
for row in "${surrogates[@]}"; do
  rule=${row%%|*}
  pasted=${row#*|}
  key Tab
  eventually EditThisYear get focus >/dev/null
  # shellcheck disable=SC2086 # one argument per code unit
  probe clipboard $pasted
  key ctrl+v
  check "$rule: the paste puts it in the upper box as it was" \
    eventually "$pasted" probe units "$caption" EditThisYear.text
  key Tab Tab
  eventually ButtonNext get focus >/dev/null
  key Return
  check "$rule: the error box quotes it as pasted" \
    eventually "$(units "'") $pasted $(units "' $not_a_number")" \
    probe units "$caption" box.text
  key Return
  eventually 0 get box.count >/dev/null
done

echo "== closing"
key alt+F4
check "the window manager's close (Alt+F4) ends the program with 0" \
  exits_with 0 "$program_pid"

echo "== the end of the session"
start_program || exit 1
type_text 2026
probe end-session "$caption"
check "logging off ends the program with 0, the boxes' text unsaved" \
  exits_with 0 "$program_pid"

echo "== the title of a renamed program"
cp "$program" "$work/MY.TOOL.EXE"
start_program "$work/MY.TOOL.EXE" || exit 1
key Tab Tab
eventually ButtonNext get focus >/dev/null
key Return
check "MY.TOOL.EXE gives the title My" eventually My get box.caption
check "an empty box is quoted as ''" equals "$(get box.text)" "'' $not_a_number"
key Return
eventually 0 get box.count >/dev/null
key alt+F4
check "and ends with 0" exits_with 0 "$program_pid"

echo "== show requests"
wine_start "$probe_program" launch 3 "$program"
program_pid=$started_pid
wait_until_ready
check "show request 3 opens the window maximised" eventually 1 get zoomed
screenshot window_maximized.png
key alt+F4
check "and closing it ends with 0" exits_with 0 "$program_pid"

wine_start "$probe_program" launch 7 "$program"
program_pid=$started_pid
check "show request 7 starts minimised" eventually 1 get iconic
check "and not active" equals "$(get foreground)" 0
window=$(xdotool search --name "^$caption\$" | head -n 1)
xdotool windowactivate "$window" 2>/dev/null
check "restoring it shows it normally" eventually 0 get iconic
check "not maximised" equals "$(get zoomed)" 0
check "with the focus in the upper box" eventually EditThisYear get focus
key alt+F4
check "and closing it ends with 0" exits_with 0 "$program_pid"

finish_checks
