# SPDX-License-Identifier: MIT

# Shell functions for tests that run Windows programs in a Wine prefix and
# read their windows with the test helper probe.exe. Source checks.sh first.
#
# Usage: source probe.sh PREFIX PROBE
# Sets prefix (absolute) and probe_program, and the caption and title of
# window_checks.sh; the bare Win32 programs share the program's caption.

prefix=$(realpath -m "$1")
probe_program=$2
probe_helpers=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$probe_helpers/../window_checks.sh"

# wine_run PROGRAM [ARGUMENT...]: runs a Windows program in the prefix.
wine_run() { "$probe_helpers/run.sh" "$prefix" "$@"; }

# wine_start PROGRAM [ARGUMENT...]: starts a Windows program in the prefix in
# the background, its output discarded, and sets started_pid to its process
# (wine_run with & would give the id of a subshell instead, which a kill
# leaves the program running under).
wine_start() {
  "$probe_helpers/run.sh" "$prefix" "$@" >/dev/null 2>&1 &
  started_pid=$!
}

# probe COMMAND [ARGUMENT...]: runs the test helper; see `probe help`.
probe() { wine_run "$probe_program" "$@"; }

# get KEY: one value of the window captioned with the caption, or nothing
# while there is none.
get() { probe get "$caption" "$1" 2>/dev/null; }
