# SPDX-License-Identifier: MIT

# Shell functions for scripts that start their own X server.

# Waits until an X server started with "-displayfd 3 3>FILE" has written its
# display number to FILE, and prints the number. On a timeout prints the
# server's LOG to stderr and fails.
wait_for_display() {
  local file=$1 log=$2
  for _ in $(seq 300); do
    if [[ -s $file ]]; then
      head -n 1 "$file"
      return 0
    fi
    sleep 0.1
  done
  echo "the X server did not start:" >&2
  cat "$log" >&2
  return 1
}

# Starts the openbox window manager on $DISPLAY in the background, with its
# output in FOLDER/openbox.log, sets window_manager_pid, and returns once it
# manages new windows. When it ends or is not ready within 10 seconds, ends
# it, prints its log to stderr and fails.
#
# A window mapped while openbox is still starting can stay unmapped until some
# later event reaches openbox: it reads that map request during its start-up
# and only looks for new events afterwards. Announcing itself on the root
# window comes before that, so programs wait for the command openbox runs once
# its start-up is over.
start_window_manager() {
  local folder=$1
  local ready=$folder/window-manager-ready
  rm -f "$ready"
  openbox --sm-disable --startup "touch $(printf '%q' "$ready")" \
    >"$folder/openbox.log" 2>&1 &
  window_manager_pid=$!
  for _ in $(seq 100); do
    kill -0 "$window_manager_pid" 2>/dev/null || break
    if [[ -e $ready ]] && window_manager_announced; then
      return 0
    fi
    sleep 0.1
  done
  kill "$window_manager_pid" 2>/dev/null || true
  wait "$window_manager_pid" 2>/dev/null || true
  echo "the window manager (openbox) did not start:" >&2
  cat "$folder/openbox.log" >&2
  return 1
}

# Succeeds when the root window's _NET_SUPPORTING_WM_CHECK names a window
# that exists and names itself the same way, as a running window manager's
# does; a window manager that has gone leaves a stale one.
window_manager_announced() {
  local check
  check=$(xprop -root -notype _NET_SUPPORTING_WM_CHECK 2>/dev/null |
    awk '/window id/ {print $NF}')
  [[ -n $check ]] || return 1
  [[ $(xprop -id "$check" -notype _NET_SUPPORTING_WM_CHECK 2>/dev/null |
    awk '/window id/ {print $NF}') == "$check" ]]
}
