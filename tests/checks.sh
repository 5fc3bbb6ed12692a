# SPDX-License-Identifier: MIT

# Shell functions for test scripts that make a series of checks and close
# with the count of passes and failures, and that wait for what they check:
# a condition, or a program's end.

passes=0
failures=0

# check WHAT COMMAND...: runs the command and counts it as a pass or a
# failure of WHAT.
check() {
  local what=$1
  shift
  if "$@"; then
    passes=$((passes + 1))
    echo "ok: $what"
  else
    failures=$((failures + 1))
    echo "FAILED: $what"
  fi
}

# precondition WHAT COMMAND...: runs the command, which checks the test's
# surroundings rather than the program, so it is no pass. When it fails the
# test cannot go on: it counts as a failure of WHAT and the test ends there.
precondition() {
  local what=$1
  shift
  if "$@"; then
    echo "given: $what"
    return 0
  fi
  failures=$((failures + 1))
  echo "FAILED: $what, which the test needs"
  finish_checks
  exit 1
}

# equals ACTUAL EXPECTED: succeeds when they are the same, else shows both.
equals() {
  [[ $1 == "$2" ]] && return 0
  echo "  expected: $2"
  echo "  actual:   $1"
  return 1
}

# Prints the count and fails when anything failed.
finish_checks() {
  echo "$passes passed, $failures failed"
  [[ $failures -eq 0 ]]
}

# eventually EXPECTED COMMAND...: runs the command until it prints EXPECTED,
# for up to 5 seconds, so that a check waits for the program rather than for
# a fixed time; then reports as equals does.
eventually() {
  local expected=$1 actual=
  shift
  for _ in $(seq 50); do
    actual=$("$@" 2>/dev/null)
    [[ $actual == "$expected" ]] && return 0
    sleep 0.1
  done
  equals "$actual" "$expected"
}

# wait_until SECONDS COMMAND...: runs the command every 0.1 seconds until it
# succeeds, for up to SECONDS; fails when it never did. Its output and
# errors are discarded.
wait_until() {
  local tries=$(($1 * 10))
  shift
  for _ in $(seq "$tries"); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}

# has_ended PID: succeeds once the process has ended, whether or not this
# shell has collected its status yet.
has_ended() {
  local stat
  stat=$(cat "/proc/$1/stat" 2>/dev/null)
  [[ -z $stat || ${stat##*) } == Z* ]]
}

# wait_for_end PID [SECONDS]: waits up to SECONDS (10) for the process PID,
# which this shell started in the background, to end, and sets end_status
# to its exit status; fails, with end_status "still running", when it has
# not ended by then. The process is left as it is.
wait_for_end() {
  end_status="still running"
  wait_until "${2:-10}" has_ended "$1" || return 1
  end_status=0
  wait "$1" || end_status=$?
}

# exits_with STATUS PID: waits for the process PID as wait_for_end does and
# succeeds when it ended with STATUS, else shows what happened. A process
# still running then is killed, so that it cannot disturb the checks after.
exits_with() {
  wait_for_end "$2" || kill -KILL "$2" 2>/dev/null
  equals "$end_status" "$1"
}
