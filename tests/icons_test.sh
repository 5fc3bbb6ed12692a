#!/usr/bin/env bash
# SPDX-License-Identifier: MIT

# The icons of every size show the same picture: each PNG against the SVG
# rendered at its size, within a small difference for the edges that a
# renderer draws a little otherwise.
#
# Usage: icons_test.sh SVG SIZE=PNG...
set -uo pipefail
source "$(dirname "$0")/checks.sh"
svg=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The root-mean-square difference, from 0 (the same) to 1.
difference() {
  compare -metric RMSE "$1" "$2" null: 2>&1 | sed -n 's/.*(\(.*\)).*/\1/p'
}

for pair in "$@"; do
  size=${pair%%=*} png=${pair#*=}
  rsvg-convert -w "$size" -h "$size" "$svg" -o "$work/$size.png"
  check "$(basename "$png") is ${size}x$size" \
    equals "$(identify -format '%wx%h' "$png")" "${size}x$size"
  measured=$(difference "$png" "$work/$size.png")
  check "at $size pixels it shows the SVG's picture (difference $measured)" \
    awk -v d="$measured" 'BEGIN { exit !(d != "" && d < 0.05) }'
done
finish_checks
