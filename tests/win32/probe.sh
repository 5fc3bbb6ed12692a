# Shell functions for tests that run Windows programs in a Wine prefix and
# read their windows with the test helper probe.exe.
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

# probe COMMAND [ARGUMENT...]: runs the test helper; see `probe help`.
probe() { wine_run "$probe_program" "$@"; }

# get KEY: one value of the window captioned with the caption, or nothing
# while there is none.
get() { probe get "$caption" "$1" 2>/dev/null; }
