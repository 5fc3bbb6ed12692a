#!/usr/bin/env bash
# SPDX-License-Identifier: MIT

# Installs the Debian 12 packages that building, running and testing need,
# and only those that are missing. Every entry point runs it first.
set -euo pipefail

packages=(
  # Building.
  cmake ninja-build g++ pkg-config libxcb1-dev
  qt6-base-dev qt6-qpa-plugins qt6-wayland nlohmann-json3-dev
  # Tests, benchmarks and the fuzzer.
  libgtest-dev libbenchmark-dev clang libclang-rt-14-dev libx11-dev
  # The real-window tests and screenshots.
  xvfb openbox xdotool x11-utils xclip imagemagick
  # Checking the desktop files and the package.
  desktop-file-utils appstream dpkg-dev file lintian
  # The headless Wayland compositor.
  weston
  # The VNC display that the run command offers where there is no display,
  # and the VNC client, terminal and process tools that its test uses.
  tigervnc-standalone-server tigervnc-tools vncsnapshot bsdutils procps iproute2
  # Reading the program over AT-SPI; and the launcher that the D-Bus library
  # runs for a display without a session bus, which the program must not
  # bring about.
  dbus-daemon at-spi2-core python3-pyatspi dbus-x11
  # The window's Japanese proportional gothic font.
  fonts-vlgothic
  # Qt's own texts in the user's language.
  qt6-translations-l10n
  # Typing Japanese: ibus and fcitx5, each with Mozc, and fcitx5's module
  # for Qt 6 (ibus's comes with Qt); the keyboard layout and D-Bus tools
  # that the input method test drives them with.
  ibus ibus-mozc fcitx5 fcitx5-mozc fcitx5-frontend-qt6 x11-xkb-utils dbus-bin
  # The Windows build: the cross compiler, GoogleTest's sources, Wine to run
  # the programs in, the Japanese locale Wine takes code page 932 from, and
  # the installer's builder.
  g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev
  googletest wine wine64 fonts-wine locales nsis
  # Reproducible artefacts: the normaliser of the zip's and the package's
  # archive headers.
  strip-nondeterminism
  # The test that builds every artefact twice: diffoscope, and the tools
  # its report of a difference reads the artefacts with.
  diffoscope-minimal python3-debian unzip xxd
  # The X11 extensions that Wine's display driver loads when it finds them:
  # anti-aliased text, input, screen geometry, monitors, cursors.
  libxrender1 libxi6 libxrandr2 libxinerama1 libxcursor1 libxcomposite1
  libxfixes3
)
missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ $status == "install ok installed" ]] || missing+=("$package")
done
japanese_locale() {
  locale -a 2>/dev/null | grep -qix 'ja_JP.utf-\?8'
}
[[ ${#missing[@]} -eq 0 ]] && japanese_locale && exit 0

if [[ $(id -u) -eq 0 ]]; then
  as_root=()
elif command -v sudo >/dev/null; then
  as_root=(sudo)
else
  echo "install-deps: these packages are missing and installing them needs root or sudo:" >&2
  echo "  ${missing[*]}" >&2
  exit 1
fi

if [[ ${#missing[@]} -gt 0 ]]; then
  echo "install-deps: installing ${missing[*]}"
  "${as_root[@]}" apt-get update -q
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
if ! japanese_locale; then
  echo "install-deps: generating the locale ja_JP.UTF-8"
  "${as_root[@]}" sed -i 's/^# *\(ja_JP\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^ja_JP\.UTF-8 UTF-8' /etc/locale.gen ||
    echo 'ja_JP.UTF-8 UTF-8' | "${as_root[@]}" tee -a /etc/locale.gen >/dev/null
  "${as_root[@]}" locale-gen
fi
