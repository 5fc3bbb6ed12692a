#!/usr/bin/env bash
# SPDX-License-Identifier: MIT

# Tries the test helper on the bare Win32 programs and on a standard message
# box under Wine, driving them with xdotool as a user would; also checks the
# prefix's code page and font replacements. Run it inside x11_session.sh.
#
# Usage: probe_test.sh PREFIX PROBE BARE_WINDOW BARE_CONTROLS
set -uo pipefail
here=$(dirname "$0")
source "$here/../checks.sh"
source "$here/wine_env.sh"
source "$here/probe.sh" "$1" "$2"
window_program=$3 controls_program=$4

# Starts a program under Wine and waits until Wine reports its window active,
# which comes later than X showing it: keys sent before then are lost.
program=
is_active() { [[ $(probe state "$1" 2>/dev/null) == *" active=1" ]]; }
start() {
  wine_start "$1"
  program=$started_pid
  wait_until 30 is_active "$2" && return 0
  echo "the window $2 did not become active"
  return 1
}
trap '[[ -n $program ]] && kill "$program" 2>/dev/null' EXIT

# The X window of the program's top-level window, which is its client area.
x_window() {
  xdotool search --onlyvisible --pid "$program" 2>/dev/null | head -n 1
}

# exit_status COMMAND...: prints the status the command exits with.
exit_status() {
  "$@" >/dev/null 2>&1
  echo $?
}

# values WINDOW KEY...: KEY=VALUE for each key, as get reads them.
values() {
  local window=$1 key
  shift
  for key; do echo "$key=$(probe get "$window" "$key")"; done
}

# Within 5 % of each other: two readings of a running process's memory.
close_to() {
  (($1 * 100 >= $2 * 95 && $1 * 100 <= $2 * 105)) && return 0
  echo "  $1 is not within 5 % of $2"
  return 1
}

precondition "the ANSI code page is the one this locale should give" \
  equals "$(probe acp)" "${NEXTYEAR_WINE_CODE_PAGE:?the code page expected in this locale}"
for face in "ＭＳ Ｐゴシック" "MS PGothic" "MS UI Gothic"; do
  precondition "the face $face is drawn with VL PGothic" \
    equals "$(probe font "$face" -12)" "VL PGothic Regular height=15 internal-leading=3"
done

# The window with the controls: focus, texts, selections and styles.
check "the window with controls starts and becomes active" start "$controls_program" BareWin32Controls
# Read again for a while: in a loaded full run it once came back empty just
# after the window had become active.
check "a window can be named by its caption" \
  eventually "enabled=1 visible=1 iconic=0 zoomed=0 foreground=1 active=1" \
  probe state "$caption"
check "a plain window keeps the focus itself at first" \
  equals "$(probe focus)" "top-level BareWin32Controls"
window=$(x_window)
xdotool mousemove --window "$window" 24 24 click 1
check "a click focuses the upper box" eventually "Edit#1 101" probe focus
xdotool type --delay 30 'a\b"c'
check "the typed text, escaped, by the box's id" eventually 'a\\b"c' probe text BareWin32Controls 101
check "the same text by class and number" equals "$(probe text BareWin32Controls Edit#1)" 'a\\b"c'
check "the caret after typing" equals "$(probe selection BareWin32Controls Edit#1)" "5 5"
xdotool key shift+Home
check "a selection from the start" eventually "0 5" probe selection BareWin32Controls Edit#1
check "get names a control without the layer's name by class and number" \
  equals "$(probe get BareWin32Controls focus)" "Edit#1"
check "get reads the box's text, selection and place on the client area" \
  equals "$(values BareWin32Controls Edit#1.text Edit#1.selection Edit#1.bounds)" \
  'Edit#1.text=a\\b"c
Edit#1.selection=0,5
Edit#1.bounds=16,16,121,20'
check "get prints nothing for a key the window lacks" \
  equals "$(probe get BareWin32Controls box.text)" ""
check "the edit box's style" equals "$(probe style BareWin32Controls Edit#1)" "ES_AUTOHSCROLL WS_TABSTOP"
check "the button's style" equals "$(probe style BareWin32Controls 103)" "BS_PUSHBUTTON WS_TABSTOP"
check "the button's caption" equals "$(probe text BareWin32Controls Button#1)" "来年"
resident=$(awk '/^VmRSS:/ {print $2}' "/proc/$program/status")
check "the working set is the Wine process's resident memory" \
  close_to "$(probe memory BareWin32Controls)" "$resident"

# The standard message box that the button shows, owned by the window.
xdotool mousemove --window "$window" 180 40 click 1
check "the message box: caption, text, icon, button and owner" eventually "caption=$caption
text=a\\\\b\"c
icon=stop
button=OK
owner-class=BareWin32Controls
owner-caption=$caption" probe messagebox
check "get reads the box of the window's program" \
  equals "$(values BareWin32Controls box.count box.caption box.text box.icon box.owner box.owner_class Button#1.default)" \
  "box.count=1
box.caption=$caption
box.text=a\\\\b\"c
box.icon=1
box.owner=$caption
box.owner_class=BareWin32Controls
Button#1.default=0"
check "the box's OK button has the focus" eventually "Button#1 1" probe focus
check "the box's OK button is the default one" \
  equals "$(probe style '#32770' Button#1)" "BS_DEFPUSHBUTTON WS_TABSTOP"
check "the owner is disabled and inactive under the box" \
  equals "$(probe state BareWin32Controls)" "enabled=0 visible=1 iconic=0 zoomed=0 foreground=0 active=0"
xdotool key Return
check "Return closes the box" eventually 1 exit_status probe messagebox
check "the owner is enabled and active again" \
  eventually "enabled=1 visible=1 iconic=0 zoomed=0 foreground=1 active=1" probe state BareWin32Controls
# A paste of what the clipboard command put there, read back as code units:
# the unpaired surrogate is what the UTF-8 of get cannot show.
xdotool mousemove --window "$window" 24 24 click 1
eventually "Edit#1 101" probe focus >/dev/null
xdotool key End
probe clipboard 0041 D800 0042
xdotool key ctrl+v
check "clipboard puts the code units that a paste takes, and units reads them" \
  eventually "0061 005C 0062 0022 0063 0041 D800 0042" \
  probe units BareWin32Controls Edit#1.text
check "units of a key the window lacks is a failure" \
  equals "$(exit_status probe units BareWin32Controls box.text)" 1
xdotool key alt+F4
check "Alt+F4 ends the program with 0" exits_with 0 "$program"
program=

# Show requests, as a launcher passes them.
bare=$(windows_path "$window_program")
wine_start "$probe_program" launch 3 "$bare"
launcher=$started_pid
check "show request 3 maximises" \
  eventually "enabled=1 visible=1 iconic=0 zoomed=1 foreground=1 active=1" probe state BareWin32Window
xdotool key alt+F4
check "the maximised program ends with 0" exits_with 0 "$launcher"
wine_start "$probe_program" launch 7 "$bare"
launcher=$started_pid
check "show request 7 minimises without activating" \
  eventually "enabled=1 visible=1 iconic=1 zoomed=0 foreground=0 active=0" probe state BareWin32Window
xdotool search --name "^$caption\$" windowactivate --sync 2>/dev/null
check "the minimised window can be restored" \
  eventually "enabled=1 visible=1 iconic=0 zoomed=0 foreground=1 active=1" probe state BareWin32Window
xdotool key alt+F4
check "the restored program ends with 0" exits_with 0 "$launcher"
check "launch exits with the program's status" \
  equals "$(exit_status probe launch 1 "$(windows_path "$probe_program")" nothing)" 2
check "launch passes the arguments unchanged" \
  equals "$(probe launch 1 "$(windows_path "$probe_program")" state 'no "such" \window' 2>&1)" \
  'probe: no top-level window has the caption or class no "such" \window'

check "a code unit that is not hexadecimal is wrong usage" \
  equals "$(exit_status probe clipboard 0031 D8000)" 2
check "a missing window is a failure" equals "$(exit_status probe state NoSuchWindow)" 1
check "an unknown command is wrong usage" equals "$(exit_status probe nothing)" 2

finish_checks
