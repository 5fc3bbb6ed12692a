#!/usr/bin/env bash
# SPDX-License-Identifier: MIT

# Builds the Windows program with mingw-w64: Nextyear.exe, stripped, a
# portable zip with the README and the licence, and an installer, all in
# build/windows/dist. Prints the executable's size beside the Linux
# program's, where that has been built.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh windows

cmake --preset windows >/dev/null
cmake --build --preset windows

dist=build/windows/dist
echo
echo "Windows artefacts in $dist:"
ls -l "$dist"/Nextyear.exe "$dist"/*.zip "$dist"/*-setup.exe "$dist"/SHA256SUMS

echo
programs=(program=build/windows/ui/Nextyear.exe)
[[ -x build/default/ui/Nextyear ]] && programs+=(qt-program=build/default/ui/Nextyear)
bench/stripped_size.sh "${programs[@]}"
