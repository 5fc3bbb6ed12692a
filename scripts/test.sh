#!/usr/bin/env bash
# SPDX-License-Identifier: MIT

# Builds and runs every test: the default configuration, the sanitizer
# configuration, a bounded fuzz run, the Windows build under Wine and the
# browser edition in Chromium; builds the program as the run command does;
# and builds the released artefacts twice, requiring the same bytes.
# Warnings are errors here.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh test

# Builds use every processor this run may use, unless told otherwise:
# nproc counts those the run is allowed (taskset, a container's cpuset), not
# all the machine has. The tests run one at a time unless CTEST_PARALLEL_LEVEL
# says otherwise: side by side, the window tests' waits and timings fail
# under the load they make.
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}

# build_preset PRESET [CMAKE_ARGUMENT...]: configures and builds a preset.
build_preset() {
  local preset=$1
  shift
  cmake --preset "$preset" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON "$@" &&
    cmake --build --preset "$preset"
}

# The program alone, as the run command builds it: with CMake's default
# generator, and with nothing that only the tests install.
build_program() (
  unset CMAKE_GENERATOR
  build_preset program \
    -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON \
    -DCMAKE_DISABLE_FIND_PACKAGE_X11=ON
)

# The window tests spend most of their time waiting for windows and keys,
# so every build but the first, and the reproducibility test's two builds,
# run in the background while the tests run, at the scheduler's idle
# priority: they take only the processor time the tests leave, and the
# tests' timings stay as they would be alone. Each job leaves its output in
# JOB.log and its exit status in JOB.status.
background=$(mktemp -d)
background_jobs() {
  local job status
  for job in sanitize fuzz windows web program reproducible; do
    case $job in
      program) build_program ;;
      reproducible) timeout 1200 tests/reproducible_test.sh "$PWD" ;;
      *) build_preset "$job" ;;
    esac >"$background/$job.log" 2>&1 && status=0 || status=$?
    echo "$status" >"$background/$job.status.new"
    mv "$background/$job.status.new" "$background/$job.status"
  done
}
idle_priority=(chrt --idle 0)
"${idle_priority[@]}" true 2>/dev/null || idle_priority=(nice -n 19)
ionice -c 3 true 2>/dev/null && idle_priority+=(ionice -c 3)

# The Windows tests end their wineserver themselves; this ends it too when
# the run is cut short, and with it the background jobs.
background_pid=
finish() {
  if [[ -n $background_pid ]]; then pkill -TERM -s "$background_pid" || true; fi
  bash tests/windows/server.sh stop build/windows/wine-prefix >/dev/null
  rm -rf "$background"
}
trap finish EXIT

# run_tests PRESET: the preset's tests; the checks that only compile run
# side by side first, the others one at a time; reproducible_test is a
# background job here.
run_tests() {
  ctest --preset "$1" --label-regex '^compile$' --parallel "$(nproc)" --no-tests=ignore
  ctest --preset "$1" --label-exclude '^(compile|reproducible)$'
}

# await JOB: waits for a background job, shows its output, and fails where
# it failed.
await() {
  while [[ ! -e $background/$1.status ]]; do
    if ! kill -0 "$background_pid" 2>/dev/null; then
      echo "test.sh: the background jobs ended before $1 did" >&2
      return 1
    fi
    sleep 1
  done
  cat "$background/$1.log"
  return "$(<"$background/$1.status")"
}

echo "== default"
build_preset default
# A session of its own, so that one kill ends every job and everything they
# started, whatever process groups those make.
setsid "${idle_priority[@]}" bash -c "$(declare -f build_preset build_program background_jobs)
  background=$(printf %q "$background"); background_jobs" </dev/null &
background_pid=$!
run_tests default

for preset in sanitize fuzz windows web; do
  echo "== $preset"
  await "$preset"
  run_tests "$preset"
done

echo "== program"
await program
echo "== reproducible"
await reproducible
