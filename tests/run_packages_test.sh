#!/usr/bin/env bash
# SPDX-License-Identifier: MIT

# What the run command installs on a machine that has none of the packages:
# dpkg-query, apt-get and the locale tools are stand-ins here that report
# nothing installed and note what they are asked. With a display it asks for
# the run set alone, which holds nothing that only the tests or the Windows
# build need; without one it adds the VNC display's packages only once the
# user has accepted that display; and it never touches the system's locales.
# The program it starts is one that ends at once.
#
# Usage: run_packages_test.sh
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/checks.sh"
run_command=$here/../scripts/run.sh
install_deps=$here/../scripts/install-deps.sh

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
asked=$work/asked
stub() {
  printf '#!/bin/sh\n%s\n' "$2" >"$work/bin/$1"
  chmod +x "$work/bin/$1"
}
stub dpkg-query 'exit 1'
stub apt-get "[ \"\$1\" = update ] || echo \"\$*\" >>$(printf '%q' "$asked")"
stub locale 'exit 0'
stub locale-gen "echo locale-gen >>$(printf '%q' "$asked")"
stub sudo 'exec "$@"'
export PATH="$work/bin:$PATH"

# What apt-get was asked to install, one package to a line, sorted.
packages_asked() {
  sed 's/^install -y -q --no-install-recommends //' "$asked" 2>/dev/null |
    tr ' ' '\n' | sed '/^$/d' | sort
}
set_packages() { bash "$install_deps" --list "$@" | sort; }

export NEXTYEAR_PROGRAM=/bin/true
rm -f "$asked"
DISPLAY=:0 bash "$run_command" </dev/null >/dev/null 2>&1
check "with a display, the run command asks for the run set" \
  equals "$(packages_asked | tr '\n' ' ')" "$(set_packages run | tr '\n' ' ')"
echo "  the run set: $(set_packages run | tr '\n' ' ')"
only_for_tests=(wine wine64 nsis g++-mingw-w64-x86-64-posix clang lintian weston
  ibus ibus-mozc fcitx5 fcitx5-mozc xvfb xdotool libgtest-dev libbenchmark-dev
  tigervnc-standalone-server locales)
check "which holds nothing that only the tests, the Windows build or VNC need" \
  equals "$(comm -12 <(set_packages run) <(printf '%s\n' "${only_for_tests[@]}" | sort) |
    tr '\n' ' ')" ""
check "and no set lists a package twice" \
  equals "$(set_packages test | uniq -d | tr '\n' ' ')" ""

rm -f "$asked"
env -u DISPLAY -u WAYLAND_DISPLAY bash "$run_command" </dev/null >/dev/null 2>&1
check "without a display or a terminal, still the run set alone" \
  equals "$(packages_asked | tr '\n' ' ')" "$(set_packages run | tr '\n' ' ')"

# The prompt answered in a terminal; the program (which ends at once) on the
# VNC display.
answer() {
  rm -f "$asked"
  printf '%s\n' "$1" | env -u DISPLAY -u WAYLAND_DISPLAY \
    script -qec "bash $(printf '%q' "$run_command")" /dev/null >/dev/null 2>&1
}
answer n
check "declining the VNC display installs nothing for it" \
  equals "$(packages_asked | tr '\n' ' ')" "$(set_packages run | tr '\n' ' ')"
answer y
check "accepting it adds the VNC display's packages" \
  equals "$(packages_asked | tr '\n' ' ')" "$(set_packages run vnc | tr '\n' ' ')"
check "the locales are never generated" bash -c '! grep -q locale-gen "$1" 2>/dev/null' - "$asked"
finish_checks
