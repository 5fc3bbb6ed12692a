#!/usr/bin/env bash
# SPDX-License-Identifier: MIT

# Starts an input method with Mozc, then the program, and types into it as a
# Japanese user does: 半角/全角 (Zenkaku_Hankaku) switches Mozc on and off,
# Space converts, Return commits. input_method_test.sh runs it, as a user
# other than root, inside a D-Bus session of its own.
#
# Usage: input_method_check.sh ibus|fcitx5 PROGRAM OUTPUT_FOLDER
set -uo pipefail
source "$(dirname "$0")/checks.sh"
source "$(dirname "$0")/window_checks.sh"

framework=$1
program=$2
output=$3

# Where the upper box lies in the window's client area, as the form places
# it: left, top, width and height.
upper_box=(16 16 121 20)

# give_up WHAT: ends the test when it cannot go on, with the logs that say
# why.
give_up() {
  echo "FAILED: $1"
  tail -n 20 "$HOME"/*.log
  finish_checks
  exit 1
}

ibus_lists_mozc() { ibus list-engine | grep -q '^  mozc-jp '; }

ibus_uses_mozc() { [[ $(ibus engine) == mozc-jp ]]; }

ibus_focused_context() {
  dbus-send --bus="$(ibus address)" --print-reply --dest=org.freedesktop.IBus \
    /org/freedesktop/IBus org.freedesktop.IBus.CurrentInputContext |
    grep -o '/org/freedesktop/IBus/InputContext_[0-9]*'
}

# ibus keeps a context of its own focused while no client's is; the
# program's replaces it once the program has connected.
ibus_has_context() {
  local focused
  focused=$(ibus_focused_context) && [[ $focused != "$ibus_own_context" ]]
}

# ibus without its panel and settings daemon: Mozc draws its own candidate
# window, and the engine is chosen here rather than in the settings.
start_ibus() {
  ibus-daemon --single --emoji-extension=disable --verbose >"$HOME/ibus.log" 2>&1 &
  wait_until 30 ibus_lists_mozc || give_up "ibus did not start with Mozc"
  ibus engine mozc-jp
  wait_until 10 ibus_uses_mozc || give_up "ibus did not switch to Mozc"
  ibus_own_context=$(ibus_focused_context)
  export QT_IM_MODULE=ibus
}

fcitx5_is_running() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
    org.freedesktop.DBus.NameHasOwner string:org.fcitx.Fcitx5 | grep -q 'boolean true'
}

# The program's context may not have the focus yet when the window had it
# before the context was made; fcitx5 gives it the focus at its first key.
fcitx5_has_context() {
  dbus-send --session --print-reply --dest=org.fcitx.Fcitx5 /controller \
    org.fcitx.Fcitx.Controller1.DebugInfo | grep -q 'program:Nextyear '
}

# fcitx5_state_is_not STATE: succeeds unless fcitx5-remote prints STATE, which
# is 1 while the focused window takes plain letters and 2 while Mozc is on.
fcitx5_state_is_not() { [[ $(fcitx5-remote) != "$1" ]]; }

# fcitx5 with the group a Japanese user sets up: the jp keyboard, then Mozc.
# The popup naming the input method at each switch is off, so that nothing
# but the program draws while composing; and so are the addons that would
# watch the clipboard or serve other toolkits and protocols.
start_fcitx5() {
  mkdir -p "$HOME/.config/fcitx5"
  cat >"$HOME/.config/fcitx5/profile" <<'EOF'
[Groups/0]
Name=Default
Default Layout=jp
DefaultIM=mozc

[Groups/0/Items/0]
Name=keyboard-jp
Layout=

[Groups/0/Items/1]
Name=mozc
Layout=

[GroupOrder]
0=Default
EOF
  cat >"$HOME/.config/fcitx5/config" <<'EOF'
[Behavior]
ShowInputMethodInformation=False
EOF
  fcitx5 --disable=clipboard,notificationitem,kimpanel,wayland,waylandim,xim,fcitx4frontend,ibusfrontend \
    >"$HOME/fcitx5.log" 2>&1 &
  wait_until 30 fcitx5_is_running || give_up "fcitx5 did not start"
  export QT_IM_MODULE=fcitx
}

# toggle_input_method: presses 半角/全角 and, where the input method can
# tell, waits until it has taken effect.
toggle_input_method() {
  if [[ $framework == fcitx5 ]]; then
    local before
    before=$(fcitx5-remote)
    xdotool key Zenkaku_Hankaku
    wait_until 5 fcitx5_state_is_not "$before"
  else
    xdotool key Zenkaku_Hankaku
  fi
}

screenshot() { import -window root "$output/$1.png"; }

# changed_region BEFORE AFTER: the bounding box of the pixels that differ
# between two screenshots, as WIDTHxHEIGHT+X+Y (zero wide when none do).
changed_region() {
  convert "$output/$1.png" "$output/$2.png" -compose difference -composite \
    -colorspace gray -threshold 0 -format '%@' info: 2>/dev/null
}

# region_parts REGION: prints width, height, x and y.
region_parts() { sed -E 's/[x+]/ /g' <<<"$1"; }

# inside_upper_box REGION: succeeds when the region lies within the upper
# box and is wider than a caret.
inside_upper_box() {
  local width height x y box_x box_y
  read -r width height x y < <(region_parts "$1")
  box_x=$((window_x + upper_box[0]))
  box_y=$((window_y + upper_box[1]))
  ((width > 20 && x >= box_x && y >= box_y &&
    x + width <= box_x + upper_box[2] && y + height <= box_y + upper_box[3]))
}

# narrower_than_text REGION: succeeds when at most a caret's column changed.
narrower_than_text() {
  local width
  read -r width _ < <(region_parts "$1")
  ((width <= 2))
}

# composition_drawn BEFORE AFTER: takes the screenshot AFTER and succeeds
# once it differs from BEFORE by more than a caret.
composition_drawn() {
  screenshot "$2"
  ! narrower_than_text "$(changed_region "$1" "$2")"
}

# composition_gone BEFORE AFTER: takes the screenshot AFTER and succeeds
# once it differs from BEFORE by no more than a caret.
composition_gone() {
  screenshot "$2"
  narrower_than_text "$(changed_region "$1" "$2")"
}

error_box_absent() { ! is_shown "$title"; }

# The error box's text as Ctrl+C copies it, for the text QUOTED.
error_box_text() {
  printf '%s\n' --------------------------- "$title" --------------------------- \
    "'$1' は整数ではありません." --------------------------- "OK   " ---------------------------
}

# check_error_box_quotes QUOTED SCREENSHOT: from the upper box, brings up
# the error box, checks that it quotes QUOTED, takes the screenshot once the
# box has answered Ctrl+C, and closes it; the focus is then on the button.
check_error_box_quotes() {
  xdotool key Tab Tab Return
  if ! wait_for_window "$title" >/dev/null; then
    check "$1 brings up the error box" false
    return
  fi
  set_clipboard ""
  xdotool key ctrl+c
  check "the error box quotes $1" eventually "$(error_box_text "$1")" clipboard
  screenshot "$2"
  xdotool key Return
  wait_until_gone "$title"
}

case $framework in
  ibus) start_ibus ;;
  fcitx5) start_fcitx5 ;;
  *) echo "unknown input method framework: $framework" >&2; exit 2 ;;
esac

"$program" >"$HOME/program.log" 2>&1 &
program_pid=$!
window=$(wait_for_window "$caption") || give_up "the window did not appear"
xdotool windowactivate --sync "$window" 2>/dev/null
wait_until 10 "${framework}_has_context" ||
  give_up "the program did not connect to $framework"
read -r window_x window_y < <(xwininfo -id "$window" |
  awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4} END {print x, y}')

# Mozc starts switched off; 半角/全角 switches it on.
toggle_input_method
screenshot empty
xdotool type --delay 50 2026
wait_until 5 composition_drawn empty composing_digits
region=$(changed_region empty composing_digits)
check "while composing, the text is drawn inside the upper box and nowhere else ($region)" \
  inside_upper_box "$region"
xdotool key Escape
check "Escape takes the composition away: it was not yet in the box" \
  wait_until 5 composition_gone empty cancelled

xdotool type --delay 50 2026
xdotool key Return
copy_focused_box
check "digits typed with the input method on are full-width" eventually "２０２６" clipboard
check_error_box_quotes "２０２６" error_box_digits

# From the button back to the upper box, whose text Tab selects.
xdotool key shift+Tab shift+Tab
screenshot before_heisei
xdotool type --delay 50 heisei
wait_until 5 composition_drawn before_heisei composing
xdotool key space
wait_until 5 composition_drawn composing converted
xdotool key Return
copy_focused_box
check "Space converts へいせい, Return commits 平成 and the focus stays in the box" \
  eventually "平成" clipboard
check "Return while composing only commits: no error box" error_box_absent
check_error_box_quotes "平成" error_box_heisei

# From the button on to the lower box: Mozc is still on there.
xdotool key Tab Tab
xdotool type --delay 50 a
xdotool key Return
copy_focused_box
check "moving the focus leaves the input method on: あ in the lower box" \
  eventually "あ" clipboard

toggle_input_method
xdotool key Tab Tab
xdotool type --delay 50 2026
copy_focused_box
check "moving the focus leaves it off: 2026 as typed" eventually "2026" clipboard
xdotool key Tab Tab Return shift+Tab
copy_focused_box
check "with the input method off, 2026 computes" eventually "来年は2027年です。" clipboard
screenshot computed

close_window "$window"
check "closing the window ends the program with 0" exits_with 0 "$program_pid"

finish_checks
