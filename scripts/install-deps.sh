#!/usr/bin/env bash
# SPDX-License-Identifier: MIT

# Installs the Debian 12 packages that building, running and testing need,
# and only those that are missing. Every entry point runs it first.
#
# Usage: install-deps.sh [--vnc]
#   --vnc  also the VNC server that runs the program where there is no display
set -euo pipefail

packages=(
  # Building.
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-qpa-plugins qt6-wayland
  # Tests, benchmarks and the fuzzer.
  libgtest-dev libbenchmark-dev clang libclang-rt-14-dev libx11-dev
  # The real-window tests and screenshots.
  xvfb openbox xdotool x11-utils xclip imagemagick
  # Checking the desktop files and the package.
  desktop-file-utils appstream dpkg-dev file lintian
  # The headless Wayland compositor.
  weston
  # Reading the program over AT-SPI; and the launcher that the D-Bus library
  # runs for a display without a session bus, which the program must not
  # bring about.
  dbus-daemon at-spi2-core python3-pyatspi dbus-x11
  # The window's Japanese proportional gothic font.
  fonts-vlgothic
  # Qt's own texts in the user's language.
  qt6-translations-l10n
)
if [[ ${1:-} == --vnc ]]; then
  packages+=(tigervnc-standalone-server tigervnc-tools)
fi

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ $status == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

if [[ $(id -u) -eq 0 ]]; then
  as_root=()
elif command -v sudo >/dev/null; then
  as_root=(sudo)
else
  echo "install-deps: these packages are missing and installing them needs root or sudo:" >&2
  echo "  ${missing[*]}" >&2
  exit 1
fi

echo "install-deps: installing ${missing[*]}"
"${as_root[@]}" apt-get update -q
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
  apt-get install -y -q --no-install-recommends "${missing[@]}"
