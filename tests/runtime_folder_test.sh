#!/usr/bin/env bash
# SPDX-License-Identifier: MIT

# Started without a runtime folder it can use (XDG_RUNTIME_DIR unset, or
# naming a folder that is missing, open to others, another user's, or a
# file), the program writes nothing: the runtime folder it gives the toolkit
# is gone when it ends, however it ends, and what XDG_RUNTIME_DIR named is
# as it was. The toolkit's own fallback folder would go under TMPDIR, which
# is private here. Where TMPDIR is of no use for a folder (missing,
# relative, a file, read-only, empty) the program still gives the toolkit
# one, and leaves nothing. Run it inside x11_session.sh.
#
# Usage: runtime_folder_test.sh PROGRAM
set -uo pipefail
source "$(dirname "$0")/../scripts/x_display.sh"
source "$(dirname "$0")/checks.sh"
source "$(dirname "$0")/window_checks.sh"

program=$1
work=$(mktemp -d)
program_pid=
server_pid=
trap 'kill "$program_pid" "$server_pid" 2>/dev/null; rm -rf "$work"' EXIT
mkdir "$work/tmp"
mkdir -m 755 "$work/open"
touch "$work/file"
if [[ $EUID -eq 0 ]]; then
  mkdir -m 700 "$work/other"
  chown 65534 "$work/other"
fi

# What is in the private temporary folder, one path a line.
left() { find "$work/tmp" -mindepth 1 | sort; }

# What a path is, with its mode, owner and contents; "absent" when there is
# nothing there.
state() {
  [[ -e $1 ]] || { echo absent; return; }
  stat -c '%F %a %u' "$1"
  [[ -d $1 ]] && find "$1" -mindepth 1 | sort
}

# The ways the running program is ended. The display is lost by ending the
# program's own X server, which lose_display starts it on.
close() { close_window "$window"; }
terminate() { kill -TERM "$program_pid"; }
lose_display() { kill "$server_pid"; }

# The folder's name grows with the executable's, which may be as long as
# the file system allows a name to be. Where it is shortened, it is
# shortened between characters: after an x, two-byte characters put one
# across every cut after an even number of bytes.
long_name=$(printf 'N%.0s' $(seq 250))
accented_name=x$(printf '\xc3\x89%.0s' $(seq 124))
mkdir "$work/long"
cp "$program" "$work/long/$long_name"
cp "$program" "$work/long/$accented_name"

# The rule; XDG_RUNTIME_DIR ("-" for unset); the ending; the exit status;
# the executable, when it is not the program as built.
cases=(
  "unset, closed by its window|-|close|0"
  "unset, ended by SIGTERM|-|terminate|0"
  "unset, its display lost|-|lose_display|1"
  "a folder that does not exist|$work/missing|terminate|0"
  "a folder open to others|$work/open|close|0"
  "a file|$work/file|terminate|0"
  "a folder that does not exist, its display lost|$work/missing|lose_display|1"
  "an executable named with 250 characters|-|terminate|0|$work/long/$long_name"
  "an executable named with 249 bytes of two-byte characters|-|terminate|0|$work/long/$accented_name"
)
if [[ $EUID -eq 0 ]]; then
  cases+=("another user's folder|$work/other|terminate|0")
else
  echo "skipped: another user's folder, which only root can make here"
fi
for row in "${cases[@]}"; do
  IFS='|' read -r rule runtime ending expected_status executable <<<"$row"
  runtime_setting=(-u XDG_RUNTIME_DIR)
  [[ $runtime != - ]] && runtime_setting=(XDG_RUNTIME_DIR="$runtime")
  given_before=$(state "$runtime")
  program_display=$DISPLAY
  leak_checking=()
  if [[ $ending == lose_display ]]; then
    # The process then ends from inside the event loop and leaves its
    # windows to the operating system, so leak checking is off.
    leak_checking=(ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0")
    # Without -noreset the server starts again whenever its last client
    # leaves, as the checks waiting for the window do, and a program that
    # connects meanwhile cannot open its window.
    # The file is made anew before the server starts: the previous row's
    # display number in it would otherwise be read before the shell in the
    # background empties it.
    rm -f "$work/display"
    Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp -noreset \
      3>"$work/display" 2>"$work/xvfb.log" &
    server_pid=$!
    program_display=:$(wait_for_display "$work/display" "$work/xvfb.log")
  fi
  env "${runtime_setting[@]}" "${leak_checking[@]}" DISPLAY="$program_display" \
    TMPDIR="$work/tmp" "${executable:-$program}" 2>"$work/stderr" &
  program_pid=$!
  window=$(DISPLAY=$program_display wait_for_window "$caption")
  check "$rule: the window appears" test -n "$window"
  check "$rule: while it runs, its folder is private" \
    equals "$(find "$work/tmp" -mindepth 1 -maxdepth 1 -perm 700 | wc -l)" 1
  check "$rule: and its name is whole UTF-8 characters" \
    iconv -f UTF-8 -t UTF-8 -o /dev/null <<<"$(left)"
  "$ending"
  check "$rule: the program ends with $expected_status" \
    exits_with "$expected_status" "$program_pid"
  program_pid=
  server_pid=
  check "$rule: nothing is left in the temporary folder" equals "$(left)" ""
  check "$rule: what XDG_RUNTIME_DIR named is as it was" \
    equals "$(state "$runtime")" "$given_before"
  check "$rule: and the toolkit did not complain of it" \
    equals "$(grep -v 'X11 connection broke' "$work/stderr")" ""
  # What one row left must not fail the rows after it.
  rm -rf "${work:?}/tmp/"*
done

# A termination signal ends the program and takes the folder with it at
# whatever moment it comes: during start-up, the moment the folder is made,
# and again and again while the program ends, as when a session's end and a
# user's Ctrl+C come together. The shell starts background programs with
# SIGINT ignored, which a terminal's Ctrl+C does not, so its default is
# given back.
folder_made() { compgen -G "$work/tmp/nextyear-runtime-*" >/dev/null; }
# Polled without a pause, for up to some seconds: the program may make the
# folder and take the signal within a few milliseconds.
wait_for_folder() {
  local polls=0
  while ((polls++ < 200000)); do folder_made && return; done
}
at_start() {
  wait_for_folder
  kill "-$1" "$program_pid"
}
# Signals without a pause from then on, for some seconds at most, come
# faster than anything reads them.
from_start() {
  wait_for_folder
  local end=$((SECONDS + 5))
  while ((SECONDS < end)) && kill "-$1" "$program_pid" 2>/dev/null; do :; done
}
while_ending() {
  wait_for_window "$caption" >/dev/null
  while kill "-$1" "$program_pid" 2>/dev/null; do :; done
}
# The rule; when the signals come; the signal; the exit status, "any" where
# a signal may come after the folder is gone and end the process itself.
cases=(
  "SIGTERM as soon as the folder is made|at_start|TERM|0"
  "SIGINT as soon as the folder is made|at_start|INT|0"
  "SIGHUP as soon as the folder is made|at_start|HUP|0"
  "SIGTERM again and again from the moment the folder is made|from_start|TERM|any"
  "SIGTERM again and again while it ends|while_ending|TERM|any"
  "SIGINT again and again while it ends|while_ending|INT|any"
)
for row in "${cases[@]}"; do
  IFS='|' read -r rule when signal expected_status <<<"$row"
  env --default-signal=INT -u XDG_RUNTIME_DIR TMPDIR="$work/tmp" \
    "$program" 2>"$work/stderr" &
  program_pid=$!
  "$when" "$signal"
  if [[ $expected_status == any ]]; then
    check "$rule: the program ends" wait_for_end "$program_pid"
  else
    check "$rule: the program ends with $expected_status" \
      exits_with "$expected_status" "$program_pid"
  fi
  kill -KILL "$program_pid" 2>/dev/null
  program_pid=
  check "$rule: nothing is left in the temporary folder" equals "$(left)" ""
  rm -rf "${work:?}/tmp/"*
done

# With TMPDIR of no use for a folder, the program makes its folder under
# /tmp instead, where the toolkit would make one of its own under a folder
# of its choosing, the root folder among them. /tmp is shared, so what is
# left there is told apart by what was there before the program started.
toolkit_folder=/runtime-$(id -un)
precondition "there is no $toolkit_folder to tell the toolkit's from" \
  test ! -e "$toolkit_folder"
mkdir "$work/start"
mkdir -m 555 "$work/read-only"
ours_in_tmp() { find /tmp -maxdepth 1 -name 'nextyear-runtime-*' | sort; }

# The rule; TMPDIR.
cases=(
  "TMPDIR a folder that does not exist|$work/missing"
  "TMPDIR relative, naming nothing|relative"
  "TMPDIR a file|$work/file"
  "TMPDIR a read-only folder|$work/read-only"
  "TMPDIR empty|"
)
for row in "${cases[@]}"; do
  IFS='|' read -r rule temporary <<<"$row"
  given_before=$(state "$temporary")
  in_tmp_before=$(ours_in_tmp)
  (cd "$work/start" && exec env -u XDG_RUNTIME_DIR TMPDIR="$temporary" \
    "$program" 2>"$work/stderr") &
  program_pid=$!
  window=$(wait_for_window "$caption")
  check "$rule: the window appears" test -n "$window"
  terminate
  check "$rule: the program ends with 0" exits_with 0 "$program_pid"
  program_pid=
  check "$rule: nothing of the program's is left in /tmp" \
    equals "$(comm -13 <(echo "$in_tmp_before") <(ours_in_tmp))" ""
  check "$rule: the toolkit made no folder of its own" \
    test ! -e "$toolkit_folder"
  check "$rule: what TMPDIR named is as it was" \
    equals "$(state "$temporary")" "$given_before"
  check "$rule: nothing is made where the program started" \
    equals "$(find "$work/start" -mindepth 1)" ""
  check "$rule: and the toolkit did not complain of it" \
    equals "$(cat "$work/stderr")" ""
done

finish_checks
