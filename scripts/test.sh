#!/usr/bin/env bash
# SPDX-License-Identifier: MIT

# Builds and runs every test: the default configuration, the sanitizer
# configuration, a bounded fuzz run, and the Windows build under Wine.
# Warnings are errors here.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

# The Windows tests end their wineserver themselves; this ends it too when
# the run is cut short.
trap 'bash tests/windows/server.sh stop build/windows/wine-prefix >/dev/null' EXIT

for preset in default sanitize fuzz windows; do
  echo "== $preset"
  cmake --preset "$preset" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
  cmake --build --preset "$preset"
  ctest --preset "$preset"
done
