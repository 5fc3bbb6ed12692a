#!/usr/bin/env bash
# SPDX-License-Identifier: MIT

# Started without XDG_RUNTIME_DIR, the program writes nothing: the runtime
# folder it gives the toolkit is gone when it ends, however it ends. The
# toolkit's own fallback folder would go under TMPDIR, which is private
# here. Run it inside x11_session.sh.
#
# Usage: runtime_folder_test.sh PROGRAM
set -uo pipefail
source "$(dirname "$0")/checks.sh"
source "$(dirname "$0")/window_checks.sh"

program=$1
caption="来年を求めるプログラム"
work=$(mktemp -d)
program_pid=
trap 'kill "$program_pid" 2>/dev/null; rm -rf "$work"' EXIT
mkdir "$work/tmp"

# What is in the private temporary folder, one path a line.
left() { find "$work/tmp" -mindepth 1 | sort; }

# The rule; how the running program is ended.
cases=(
  "closed by its window|xdotool windowactivate --sync \$window key alt+F4"
  "ended by SIGTERM|kill -TERM \$program_pid"
)
for row in "${cases[@]}"; do
  rule=${row%%|*}
  ending=${row#*|}
  env -u XDG_RUNTIME_DIR TMPDIR="$work/tmp" "$program" 2>"$work/stderr" &
  program_pid=$!
  window=$(wait_for_window "$caption")
  check "$rule: the window appears" test -n "$window"
  check "$rule: while it runs, its folder is private" \
    equals "$(find "$work/tmp" -mindepth 1 -maxdepth 1 -perm 700 | wc -l)" 1
  eval "$ending"
  status=0
  wait "$program_pid" || status=$?
  program_pid=
  check "$rule: the program ends with 0" equals "$status" 0
  check "$rule: nothing is left in the temporary folder" equals "$(left)" ""
  check "$rule: and the toolkit did not complain" equals "$(cat "$work/stderr")" ""
done

finish_checks
