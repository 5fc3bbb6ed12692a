#!/usr/bin/env bash
# SPDX-License-Identifier: MIT

# Builds the program as the run command does, then builds and runs every
# test: the default configuration, the sanitizer configuration, a bounded
# fuzz run, the Windows build under Wine, and the browser edition in
# Chromium. Warnings are errors here.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh test

# Builds use every processor this run may use, unless told otherwise:
# nproc counts those the run is allowed (taskset, a container's cpuset), not
# all the machine has. The tests run one at a time unless CTEST_PARALLEL_LEVEL
# says otherwise: side by side, the window tests' waits and timings fail
# under the load they make.
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}

# The Windows tests end their wineserver themselves; this ends it too when
# the run is cut short.
trap 'bash tests/windows/server.sh stop build/windows/wine-prefix >/dev/null' EXIT

# The program alone, as the run command builds it: with CMake's default
# generator, and with nothing that only the tests install.
echo "== program"
env -u CMAKE_GENERATOR cmake --preset program -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
  -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON \
  -DCMAKE_DISABLE_FIND_PACKAGE_X11=ON
cmake --build --preset program

for preset in default sanitize fuzz windows web; do
  echo "== $preset"
  cmake --preset "$preset" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
  cmake --build --preset "$preset"
  ctest --preset "$preset"
done
