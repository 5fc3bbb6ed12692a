#!/usr/bin/env bash
# SPDX-License-Identifier: MIT

# Installs the Debian 12 packages of the named sets, and only those that are
# missing:
#   run      building the program and running it (the run command)
#   vnc      the VNC display that the run command offers where there is none
#   package  building the Debian package: the run set and Debian's tools
#   windows  building the Windows program (scripts/windows.sh)
#   web      building the browser edition and serving it (scripts/web.sh)
#   test     everything the tests and benchmarks need: all of the above and
#            their own tools, and the Japanese locale
# With no set named, the test set. --list prints a set's packages instead.
#
# Usage: install-deps.sh [--list] [SET...]
set -euo pipefail

# Each package is listed once, in the group that needs it first; a set is
# made of groups.
building=(
  # Every build; the presets other than the program's build with Ninja.
  cmake ninja-build
)
building_linux=(
  # The program's preset builds with CMake's default generator, Makefiles.
  make g++ pkg-config libxcb1-dev qt6-base-dev
)
running=(
  # Qt's X11 and Wayland platforms.
  qt6-qpa-plugins qt6-wayland
  # The window's Japanese proportional gothic font.
  fonts-vlgothic
  # Qt's own texts in the user's language.
  qt6-translations-l10n
)
vnc_display=(
  # The VNC server with its password tool, the window manager, and the X
  # tools that tell when the window manager is ready.
  tigervnc-standalone-server tigervnc-tools openbox x11-utils
)
packaging=(
  dpkg-dev file
)
archives=(
  # The normaliser of the zip's and the package's archive headers, which
  # makes them the same bytes from the same sources.
  strip-nondeterminism
)
windows_building=(
  # The cross compiler, GoogleTest's sources, the icon converter and the
  # installer's builder.
  g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev
  googletest imagemagick nsis
)
web_building=(
  # The browser edition's compiler, and the node that serves the page.
  emscripten
)
testing=(
  # The browser that the browser edition's tests drive headless (they bring
  # no browser of their own).
  chromium
  # Tests, benchmarks and the fuzzer.
  libgtest-dev libbenchmark-dev clang libclang-rt-14-dev libx11-dev
  # The real-window tests and screenshots, and the pictures they compare.
  xvfb xdotool xclip librsvg2-bin
  # Checking the desktop files, the manual pages and the package.
  desktop-file-utils appstream groff-base lintian
  # The headless Wayland compositor.
  weston
  # The VNC client, terminal and process tools of the run command's test.
  vncsnapshot bsdutils procps iproute2
  # Reading the program over AT-SPI; and the launcher that the D-Bus library
  # runs for a display without a session bus, which the program must not
  # bring about.
  dbus-daemon at-spi2-core python3-pyatspi dbus-x11
  # Typing Japanese: ibus and fcitx5, each with Mozc, and fcitx5's module
  # for Qt 6 (ibus's comes with Qt); the keyboard layout and D-Bus tools
  # that the input method test drives them with.
  ibus ibus-mozc fcitx5 fcitx5-mozc fcitx5-frontend-qt6 x11-xkb-utils dbus-bin
  # Wine to run the Windows programs in, and the Japanese locale Wine takes
  # code page 932 from.
  wine wine64 fonts-wine locales
  # The test that builds every artefact twice: diffoscope, and the tools
  # its report of a difference reads the artefacts with.
  diffoscope-minimal python3-debian unzip xxd
  # The X11 extensions that Wine's display driver loads when it finds them:
  # anti-aliased text, input, screen geometry, monitors, cursors.
  libxrender1 libxi6 libxrandr2 libxinerama1 libxcursor1 libxcomposite1
  libxfixes3
)

list=false
if [[ ${1:-} == --list ]]; then
  list=true
  shift
fi
[[ $# -gt 0 ]] || set -- test

groups=()
for set in "$@"; do
  case $set in
    run) groups+=(building building_linux running) ;;
    vnc) groups+=(vnc_display) ;;
    package) groups+=(building building_linux running packaging archives) ;;
    windows) groups+=(building windows_building archives) ;;
    web) groups+=(building web_building) ;;
    test)
      groups+=(building building_linux running vnc_display packaging archives
        windows_building web_building testing)
      ;;
    *)
      echo "install-deps: no set named $set; the sets are run, vnc, package, windows, web and test" >&2
      exit 2
      ;;
  esac
done
# Sets share groups: each group once.
packages=()
testing_included=false
for group in $(printf '%s\n' "${groups[@]}" | awk '!seen[$0]++'); do
  declare -n members=$group
  packages+=("${members[@]}")
  [[ $group == testing ]] && testing_included=true
done

if $list; then
  printf '%s\n' "${packages[@]}"
  exit 0
fi

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ $status == "install ok installed" ]] || missing+=("$package")
done
japanese_locale() {
  locale -a 2>/dev/null | grep -qix 'ja_JP.utf-\?8'
}
locale_missing=false
$testing_included && ! japanese_locale && locale_missing=true
# The browser tests' packages from npm, exactly as their lock file pins
# them, beside the tests; they bring no browser of their own. A copy of the
# lock file in node_modules says which lock the installation followed.
web_tests=$(dirname "$0")/../forms/web/tests
web_packages_current() {
  cmp -s "$web_tests/package-lock.json" "$web_tests/node_modules/.installed-lock.json"
}
install_web_packages() {
  $testing_included || return 0
  web_packages_current && return
  echo "install-deps: installing the browser tests' npm packages"
  npm ci --prefix "$web_tests" --no-audit --no-fund --loglevel=error
  cp "$web_tests/package-lock.json" "$web_tests/node_modules/.installed-lock.json"
}
[[ ${#missing[@]} -eq 0 ]] && ! $locale_missing && install_web_packages && exit 0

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
if $locale_missing; then
  echo "install-deps: generating the locale ja_JP.UTF-8"
  "${as_root[@]}" sed -i 's/^# *\(ja_JP\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^ja_JP\.UTF-8 UTF-8' /etc/locale.gen ||
    echo 'ja_JP.UTF-8 UTF-8' | "${as_root[@]}" tee -a /etc/locale.gen >/dev/null
  "${as_root[@]}" locale-gen
fi
install_web_packages
