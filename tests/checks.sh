# SPDX-License-Identifier: MIT

# Shell functions for test scripts that make a series of checks and close
# with the count of passes and failures.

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
