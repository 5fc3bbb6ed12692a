#!/usr/bin/env bash
# SPDX-License-Identifier: MIT

# What a Windows user downloads: the folder holds the downloads and their
# checksums and nothing else; the zip holds the program, a README for
# Windows users that Notepad shows right, and the licence; the program and
# the installer name themselves, their maker and their copyright alike in
# their Japanese and English version information, as Windows reads it; the
# installer carries the program's icon and declares itself DPI-aware.
#
# Usage: downloads_test.sh PREFIX DIST_FOLDER PROBE
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../checks.sh"
source "$here/probe.sh" "$1" "$3"
dist=$(realpath "$2")
installer=$(cd "$dist" && ls ./*-setup.exe | sed 's|^\./||')
zip=$(cd "$dist" && ls ./*.zip | sed 's|^\./||')
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

check "the folder holds the downloads and SHA256SUMS, nothing else" \
  equals "$(cd "$dist" && ls | tr '\n' ' ')" \
  "$installer $zip Nextyear.exe SHA256SUMS "
check "SHA256SUMS lists each download" \
  equals "$(awk '{print $2}' "$dist/SHA256SUMS" | sort | tr '\n' ' ')" \
  "$(printf '%s\n' Nextyear.exe "$installer" "$zip" | sort | tr '\n' ' ')"
check "and its checksums are right" bash -c 'cd "$1" && sha256sum --check --quiet SHA256SUMS' - "$dist"

(cd "$work" && cmake -E tar xf "$dist/$zip")
check "the zip holds the program, its README and licence" \
  equals "$(cd "$work" && find . -type f | sort | tr '\n' ' ')" \
  "./Nextyear/LICENSE.txt ./Nextyear/Nextyear.exe ./Nextyear/README.txt "
readme=$work/Nextyear/README.txt
check "the README starts with a byte-order mark" \
  equals "$(head -c 3 "$readme" | od -An -tx1 | tr -d ' ')" efbbbf
check "and ends every line with CRLF" \
  equals "$(grep -c $'\r$' "$readme")" "$(wc -l <"$readme")"
check "it is the Windows users' one, Japanese first, with the licence" \
  bash -c 'head -n 1 "$1" | grep -q 来年を求めるプログラム && grep -q "MIT" "$1" &&
           [[ $(grep -n "使い方" "$1" | cut -d: -f1) -lt $(grep -n "How to use it" "$1" | cut -d: -f1) ]] &&
           ! grep -q -e apt-get -e cmake "$1"' - "$readme"

# value FILE BLOCK KEY: one value of the file's version information.
value() { probe version "$(winepath_of "$1")" "$2" "$3" 2>&1; }
winepath_of() { printf 'Z:%s' "${1//\//\\}"; }
# The program's blocks are in Unicode; NSIS names the installer's after each
# language's code page, their texts being Unicode all the same.
for row in "Nextyear.exe|041104B0 040904B0" "$installer|041103A4 040904E4"; do
  file=${row%%|*}
  for block in ${row#*|}; do
    for pair in "ProductName|Nextyear" "OriginalFilename|$file" \
      "CompanyName|Nextyear developers" "LegalCopyright|© 2026 Nextyear developers"; do
      key=${pair%%|*}
      check "$file, block $block: $key is ${pair#*|}" \
        equals "$(value "$dist/$file" "$block" "$key")" "${pair#*|}"
    done
  done
done

check "the installer declares itself DPI-aware" \
  bash -c 'grep -q "<dpiAware[^>]*>true</dpiAware>" <<<"$1"' - \
  "$(probe manifest "$(winepath_of "$dist/$installer")" 2>&1)"
for size in 16 32 48; do
  check "the installer's icon at $size pixels is the program's" \
    equals "$(probe icon "$(winepath_of "$dist/$installer")" $size 2>&1)" \
    "$(probe icon "$(winepath_of "$dist/Nextyear.exe")" $size 2>&1)"
done
finish_checks
