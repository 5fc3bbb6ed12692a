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
  qt6-base-dev qt6-qpa-plugins qt6-wayland nlohmann-json3-dev
  # Tests, benchmarks and the fuzzer.
  libgtest-dev libbenchmark-dev clang libclang-rt-14-dev libx11-dev
  # The real-window tests and screenshots.
  xvfb openbox xdotool x11-utils xclip imagemagick
  # Checking the desktop files and the package.
  desktop-file-utils appstream dpkg-dev file lintian
  # The headless Wayland compositor.
  weston
  # Reading the program over AT-SPI.
  dbus-daemon at-spi2-core python3-pyatspi
  # The window's Japanese proportional gothic font.
  fonts-vlgothic
  # The Windows program: the cross compiler (the flavour with POSIX threads,
  # which GoogleTest needs), GoogleTest's sources, the installer's builder,
  # and Wine to run and test it.
  g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev
  googletest nsis wine wine64 fonts-wine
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
