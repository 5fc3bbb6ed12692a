# SPDX-License-Identifier: MIT

# Shell functions for tests that drive the program's windows on an X server:
# finding them by name and reading the boxes through the clipboard.

# wait_for_window NAME: waits up to 10 seconds for a visible window named
# exactly NAME and prints its id.
wait_for_window() { wait_for_window_matching "^$1\$"; }

# wait_for_window_beginning TEXT: the same for a name that begins with TEXT.
wait_for_window_beginning() { wait_for_window_matching "^$1"; }

wait_for_window_matching() {
  local id
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
    [[ -n $id ]] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

# wait_until_gone NAME: waits up to 5 seconds until no visible window is
# named exactly NAME.
wait_until_gone() {
  for _ in $(seq 50); do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  return 1
}

# is_shown NAME: succeeds while a visible window is named exactly NAME.
is_shown() { xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }

clipboard() { xclip -selection clipboard -o 2>/dev/null; }

set_clipboard() { printf '%s' "$1" | xclip -selection clipboard -i; }

# Empties the clipboard, then selects the whole of the focused box and
# copies it.
copy_focused_box() {
  set_clipboard ""
  xdotool key ctrl+a ctrl+c
}
