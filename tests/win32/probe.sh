# SPDX-License-Identifier: MIT

# Shell functions for tests that run Windows programs in a Wine prefix and
# read their windows with the test helper probe.exe. Source checks.sh first.
#
# Usage: source probe.sh PREFIX PROBE
# Sets prefix (absolute), probe_program and caption, the program's caption,
# which the bare Win32 programs share.

prefix=$(realpath -m "$1")
probe_program=$2
caption="来年を求めるプログラム"
probe_helpers=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# wine_run PROGRAM [ARGUMENT...]: runs a Windows program in the prefix.
wine_run() { "$probe_helpers/../wine/run.sh" "$prefix" "$@"; }

# wine_start PROGRAM [ARGUMENT...]: starts a Windows program in the prefix in
# the background, its output discarded, and sets started_pid to its process
# (wine_run with & would give the id of a subshell instead, which a kill
# leaves the program running under).
wine_start() {
  "$probe_helpers/../wine/run.sh" "$prefix" "$@" >/dev/null 2>&1 &
  started_pid=$!
}

# probe COMMAND [ARGUMENT...]: runs the test helper; see `probe help`.
probe() { wine_run "$probe_program" "$@"; }

# get KEY: one value of the window captioned with the caption, or nothing
# while there is none.
get() { probe get "$caption" "$1" 2>/dev/null; }

# exits_with STATUS PID: waits up to 10 seconds for a program started in the
# background to end, and succeeds when it ended with STATUS.
exits_with() {
  local stat
  for _ in $(seq 100); do
    stat=$(cat "/proc/$2/stat" 2>/dev/null)
    if [[ -z $stat || ${stat##*) } == Z* ]]; then
      wait "$2"
      equals "$?" "$1"
      return
    fi
    sleep 0.1
  done
  kill "$2"
  echo "  the program did not end"
  return 1
}
