#!/usr/bin/env bash
# SPDX-License-Identifier: MIT

# Builds and runs every test: the default configuration, the sanitizer
# configuration and a bounded fuzz run. Warnings are errors here.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

for preset in default sanitize fuzz; do
  echo "== $preset"
  cmake --preset "$preset" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
  cmake --build --preset "$preset"
  ctest --preset "$preset"
done
