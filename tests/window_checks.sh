# SPDX-License-Identifier: MIT

# Shell functions for tests that drive the program's windows on an X server:
# finding them by name and reading the boxes through the clipboard. Source
# checks.sh first.

# The main window's caption, and the application's title, which captions
# the error box and names the application to the desktop.
caption="来年を求めるプログラム"
title="Nextyear"

# find_window NAME: prints the id of a visible window named exactly NAME;
# fails while there is none.
find_window() { find_window_matching "^$1\$"; }

# find_window_beginning TEXT: the same for a name that begins with TEXT.
find_window_beginning() { find_window_matching "^$1"; }

find_window_matching() {
  local id
  id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
  [[ -n $id ]] && echo "$id"
}

# window_of PID [EXCEPT]: prints the id of a visible window of the process
# PID other than the window EXCEPT; fails while there is none.
window_of() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null); do
    [[ $id != "${2:-}" ]] && { echo "$id"; return 0; }
  done
  return 1
}

# wait_for_window NAME: waits up to 10 seconds for a visible window named
# exactly NAME and prints its id.
wait_for_window() { wait_until 10 find_window "$1" && find_window "$1"; }

# wait_for_window_beginning TEXT: the same for a name that begins with TEXT.
wait_for_window_beginning() {
  wait_until 10 find_window_beginning "$1" && find_window_beginning "$1"
}

# is_shown NAME: succeeds while a visible window is named exactly NAME.
is_shown() { xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }

is_gone() { ! is_shown "$1"; }

# wait_until_gone NAME: waits up to 5 seconds until no visible window is
# named exactly NAME.
wait_until_gone() { wait_until 5 is_gone "$1"; }

# close_window WINDOW: closes the window with Alt+F4, which the window
# manager takes, as a user does. A lone Shift goes first: on a busy machine
# the first synthetic key of a session now and then reached the window
# instead of the window manager's shortcut, and with the Shift first none
# was lost.
close_window() {
  xdotool key shift
  sleep 0.5
  xdotool windowactivate --sync "$1" key alt+F4
}

clipboard() { xclip -selection clipboard -o 2>/dev/null; }

set_clipboard() { printf '%s' "$1" | xclip -selection clipboard -i; }

# Empties the clipboard, then selects the whole of the focused box and
# copies it.
copy_focused_box() {
  set_clipboard ""
  xdotool key ctrl+a ctrl+c
}
