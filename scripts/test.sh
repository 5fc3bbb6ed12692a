#!/usr/bin/env bash
# SPDX-License-Identifier: MIT

# Builds and runs every test: the default configuration, the sanitizer
# configuration, a bounded fuzz run, and the Windows program cross-built
# and tested under Wine. Warnings are errors here.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

for preset in default sanitize fuzz; do
  echo "== $preset"
  cmake --preset "$preset" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
  cmake --build --preset "$preset"
  ctest --preset "$preset"
done

# The Windows stage runs in the project's own Wine prefix with one server
# for the whole stage, which is ended afterwards.
echo "== windows"
export WINEPREFIX=$PWD/build/wine
cmake --preset windows -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
cmake --build --preset windows
# The first run makes the prefix, which takes longer than CTest allows the
# listing of a test program's cases.
bash tests/wine_run.sh cmd /c exit
status=0
ctest --preset windows || status=$?
wineserver -k 2>/dev/null || true
exit "$status"
