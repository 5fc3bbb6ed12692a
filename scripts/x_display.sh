# SPDX-License-Identifier: MIT

# Shell functions for scripts that start their own X server.

# Waits until an X server started with "-displayfd 3 3>FILE" has written its
# display number to FILE, and prints the number. On a timeout prints the
# server's LOG to stderr and fails.
wait_for_display() {
  local file=$1 log=$2
  for _ in $(seq 100); do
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
