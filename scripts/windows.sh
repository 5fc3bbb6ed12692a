#!/usr/bin/env bash
# SPDX-License-Identifier: MIT

# Builds the Windows program with mingw-w64: Nextyear.exe, stripped, a
# portable zip with the README and the licence, and an installer, all in
# build/windows/dist. Prints the executable's size beside the Linux
# program's, where that has been built.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

cmake --preset windows >/dev/null
cmake --build --preset windows

dist=build/windows/dist
echo
echo "Windows artefacts in $dist:"
ls -l "$dist"/Nextyear.exe "$dist"/*.zip "$dist"/*-setup.exe

size() { stat -c %s "$1"; }
echo
echo "Nextyear.exe, stripped: $(size "$dist/Nextyear.exe") bytes"
if [[ -x build/default/ui/Nextyear ]]; then
  stripped=$(mktemp)
  trap 'rm -f "$stripped"' EXIT
  strip -o "$stripped" build/default/ui/Nextyear
  echo "Nextyear (Qt), stripped: $(size "$stripped") bytes, plus the Qt libraries"
fi
