#!/usr/bin/env bash
# SPDX-License-Identifier: MIT

# Builds the Debian package from a build tree, has lintian check it against
# Debian's policy, checks what it declares and holds, unpacks it into a
# scratch root and starts the program from there on a private X server.
#
# Usage: package_test.sh BUILD_TREE X11_SESSION
set -uo pipefail
source "$(dirname "$0")/checks.sh"
source_tree=$(dirname "$0")/..

build=$1
x11_session=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT


if ! cpack --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log"
  check "cpack builds the package" false
  finish_checks
  exit 1
fi
package=$(ls "$work"/package/*.deb)

# Info tags are shown for the reader; errors and warnings fail the test.
lintian --version
check "lintian reports no error or warning" \
  lintian --display-info --fail-on error,warning "$package"

depends=$(dpkg-deb -f "$package" Depends)
echo "Depends: $depends"
echo "Installed-Size: $(dpkg-deb -f "$package" Installed-Size) KiB"

dpkg-deb -x "$package" "$work/root"

# The packages of the libraries that the unpacked program links, as
# dpkg-shlibdeps reads them from the program itself, one a line.
linked_packages() {
  mkdir -p "$work/shlibs/debian"
  touch "$work/shlibs/debian/control"
  (cd "$work/shlibs" && dpkg-shlibdeps -O "$work/root/usr/bin/Nextyear" 2>/dev/null) |
    sed 's/^shlibs:Depends=//' | tr ',' '\n' | awk '{print $1}'
}
# Prints each linked package that Depends does not name.
undeclared_packages() {
  local linked declared package
  linked=$(linked_packages)
  [[ -n $linked ]] || { echo "(no linked library found)"; return; }
  declared=$(tr ',|' '\n\n' <<<"$depends" | awk '{print $1}')
  for package in $linked; do
    grep -qxF "$package" <<<"$declared" || echo "$package"
  done
}
check "depends on the package of every library the program links" \
  equals "$(undeclared_packages)" ""

# The faces the window falls back on where its design face is missing, as
# its form description lists them.
fallback_faces() {
  python3 -c 'import json, sys
print("\n".join(json.load(open(sys.argv[1]))["properties"]["Font"]["Fallbacks"]))' \
    "$source_tree/ui/form_next_year.json"
}
# Prints each font package that Depends offers, is installed here and holds
# one of those faces.
font_packages_with_a_fallback_face() {
  local package
  for package in $(tr ',|' '\n\n' <<<"$depends" | awk '$1 ~ /^fonts-/ {print $1}'); do
    dpkg -L "$package" 2>/dev/null | grep -E '\.(ttf|otf|ttc)$' |
      xargs -r -n 1 fc-scan --format '%{family}\n' | tr ',' '\n' |
      grep -qxFf <(fallback_faces) && echo "$package"
  done
}
check "a font package it depends on holds a face the window falls back on" \
  test -n "$(font_packages_with_a_fallback_face)"
share=$work/root/usr/share
metainfo=$share/metainfo/org.nextyear.nextyear.metainfo.xml
for file in usr/bin/Nextyear usr/share/applications/Nextyear.desktop \
  usr/share/metainfo/org.nextyear.nextyear.metainfo.xml \
  usr/share/icons/hicolor/32x32/apps/Nextyear.png \
  usr/share/icons/hicolor/48x48/apps/Nextyear.png \
  usr/share/icons/hicolor/256x256/apps/Nextyear.png \
  usr/share/icons/hicolor/scalable/apps/Nextyear.svg \
  usr/share/man/man1/Nextyear.1.gz usr/share/man/ja/man1/Nextyear.1.gz \
  usr/share/doc/nextyear/changelog.gz usr/share/doc/nextyear/copyright; do
  check "the package holds /$file" test -s "$work/root/$file"
done
check "the installed desktop entry is valid" \
  desktop-file-validate "$share/applications/Nextyear.desktop"
check "the installed metainfo is valid, pedantic hints included" equals \
  "$(appstreamcli validate --pedantic --strict --no-net "$metainfo" 2>&1)" \
  "✔ Validation was successful."

# The licence's text after its copyright line, as LICENSE has it and as the
# copyright file carries it (indented, an empty line written as " .").
licence_text() { sed -n '/^Permission/,$p' "$source_tree/LICENSE"; }
copyright_text() {
  sed -n '/^ Permission/,/^[^ ]/{/^ /p}' "$share/doc/nextyear/copyright" |
    sed -e 's/^ \.$//' -e 's/^ //'
}
check "the copyright file carries the text of LICENSE" \
  equals "$(copyright_text)" "$(licence_text)"

# The version is stated three times; they must move together.
version=$(dpkg-deb -f "$package" Version)
changelog_version=$(zcat "$share/doc/nextyear/changelog.gz" |
  dpkg-parsechangelog -l - -S Version)
release_version=$(grep -m1 -o '<release version="[^"]*"' "$metainfo" | cut -d'"' -f2)
check "the change log's latest entry is the package's version" \
  equals "$changelog_version" "$version"
check "the metainfo's latest release is the package's version" \
  equals "$release_version" "$version"

cat >"$work/start.sh" <<'SCRIPT'
source "$2/checks.sh"
source "$2/window_checks.sh"
"$1" &
program=$!
wait_until 10 is_shown "$caption" && kill -TERM "$program"
exits_with 0 "$program"
SCRIPT
check "the installed program opens its window and ends with 0 on SIGTERM" \
  "$x11_session" bash "$work/start.sh" "$work/root/usr/bin/Nextyear" \
  "$(cd "$(dirname "$0")" && pwd)"

finish_checks
