#!/usr/bin/env bash
# SPDX-License-Identifier: MIT

# Prints the size of each program stripped of its symbols and debugging
# information, as it would ship, and the ratios of the sizes. Windows
# executables are stripped with mingw-w64's tool; the files themselves are
# left as they are. A dynamically linked program's size leaves out the
# shared libraries it loads.
#
# Usage: stripped_size.sh NAME=PROGRAM...
# The ratios compare each program with every one named after it.
set -euo pipefail

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

names=()
sizes=()
for entry in "$@"; do
  program=${entry#*=}
  strip=strip
  [[ $program == *.exe ]] && strip=x86_64-w64-mingw32-strip
  "$strip" -o "$work/stripped" "$program"
  names+=("${entry%%=*}")
  sizes+=("$(stat -c %s "$work/stripped")")
done

echo "stripped size"
for i in "${!names[@]}"; do
  awk -v name="${names[i]}" -v size="${sizes[i]}" \
    'BEGIN { printf "%-12s %10.1f KiB\n", name, size / 1024 }'
done
echo
echo "ratios:"
for ((i = 0; i < ${#names[@]}; ++i)); do
  for ((j = i + 1; j < ${#names[@]}; ++j)); do
    awk -v a="${names[i]}" -v b="${names[j]}" -v x="${sizes[i]}" -v y="${sizes[j]}" \
      'BEGIN { printf "%-12s / %-12s size %5.2fx\n", a, b, x / y }'
  done
done
