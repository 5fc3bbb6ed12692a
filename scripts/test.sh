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
# the Windows tests running beside the Linux ones, when the run is cut short.
windows_tests=
trap '[[ -n $windows_tests ]] && kill "$windows_tests" 2>/dev/null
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

# The default and the Windows tests run side by side. The Windows tests
# take Wine's one desktop in turn and mostly wait for it; the default ones
# spend most of their time in the reproducible builds, which run at a lower
# priority. The Windows tests' output follows the default ones'.
echo "== default, windows: building"
build_preset default
build_preset windows
echo "== default, windows: testing (windows in build/windows/tests.log)"
ctest --preset windows >build/windows/tests.log 2>&1 &
windows_tests=$!
default_status=0
ctest --preset default || default_status=$?
windows_status=0
wait "$windows_tests" || windows_status=$?
windows_tests=
echo "== windows: the tests' output"
cat build/windows/tests.log
[[ $default_status -eq 0 && $windows_status -eq 0 ]] || exit 1

for preset in sanitize fuzz web; do
  echo "== $preset"
  build_preset "$preset"
  ctest --preset "$preset"
done
