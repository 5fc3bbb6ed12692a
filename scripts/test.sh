#!/usr/bin/env bash
# SPDX-License-Identifier: MIT

# Builds the program as the run command does, then builds and runs every
# test: the default configuration, the sanitizer configuration, a bounded
# fuzz run, the Windows build under Wine, and the browser edition in
# Chromium. Warnings are errors here.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh test

# Builds and tests use every processor this run may use, unless told
# otherwise: nproc counts those the run is allowed (taskset, a container's
# cpuset), not all the machine has. CTest runs tests side by side; those
# that share something take turns through their own properties.
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
export CMAKE_BUILD_PARALLEL_LEVEL=$jobs
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$jobs}

# The Windows tests end their wineserver themselves; this ends it too, and
# the reproducible builds running beside the other tests, when the run is
# cut short.
reproducible_test=
trap '[[ -n $reproducible_test ]] &&
  { kill -- -"$reproducible_test" || kill "$reproducible_test"; } 2>/dev/null
  bash tests/windows/server.sh stop build/windows/wine-prefix >/dev/null' EXIT

# The program alone, as the run command builds it: with CMake's default
# generator, and with nothing that only the tests install.
echo "== program"
env -u CMAKE_GENERATOR cmake --preset program -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
  -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON \
  -DCMAKE_DISABLE_FIND_PACKAGE_X11=ON
cmake --build --preset program

build_preset() {
  cmake --preset "$1" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
  cmake --build --preset "$1"
}

# The default configuration's reproducible test, by far its longest, runs
# beside its other tests, the Windows build and the Windows tests, which
# take Wine's one desktop in turn and mostly wait for it: its builds run at
# a lower priority and take the processor time the others leave. Its output
# follows the Windows tests'.
echo "== default"
build_preset default
reproducible_log=build/default/reproducible_test.log
# In a process group of its own, for ending it with everything it started.
setsid ctest --preset default -R '^reproducible_test$' >"$reproducible_log" 2>&1 &
reproducible_test=$!
ctest --preset default -E '^reproducible_test$'
echo "== windows"
build_preset windows
ctest --preset windows
echo "== default: reproducible_test (its output kept in $reproducible_log)"
reproducible_status=0
wait "$reproducible_test" || reproducible_status=$?
reproducible_test=
cat "$reproducible_log"
[[ $reproducible_status -eq 0 ]] || exit 1

for preset in sanitize fuzz web; do
  echo "== $preset"
  build_preset "$preset"
  ctest --preset "$preset"
done
