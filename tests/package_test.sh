#!/usr/bin/env bash
# SPDX-License-Identifier: MIT

# Builds the Debian package from a build tree, checks what it declares and
# holds, unpacks it into a scratch root and starts the program from there on
# a private X server.
#
# Usage: package_test.sh BUILD_TREE X11_SESSION
set -uo pipefail
source "$(dirname "$0")/checks.sh"

build=$1
x11_session=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT


if ! cpack --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log"
  echo "0 passed, 1 failed"
  exit 1
fi
package=$(ls "$work"/package/*.deb)
depends=$(dpkg-deb -f "$package" Depends)
echo "Depends: $depends"
check "depends on Qt's widgets library" grep -q "libqt6widgets6" <<<"$depends"
check "depends on a Japanese proportional font" grep -q "fonts-vlgothic" <<<"$depends"

dpkg-deb -x "$package" "$work/root"
share=$work/root/usr/share
for file in usr/bin/Nextyear usr/share/applications/Nextyear.desktop \
  usr/share/metainfo/org.nextyear.nextyear.metainfo.xml \
  usr/share/icons/hicolor/32x32/apps/Nextyear.png \
  usr/share/icons/hicolor/48x48/apps/Nextyear.png \
  usr/share/icons/hicolor/256x256/apps/Nextyear.png \
  usr/share/icons/hicolor/scalable/apps/Nextyear.svg; do
  check "the package holds /$file" test -s "$work/root/$file"
done
check "the installed desktop entry is valid" \
  desktop-file-validate "$share/applications/Nextyear.desktop"
check "the installed metainfo is valid" \
  appstreamcli validate --pedantic --no-net "$share/metainfo/org.nextyear.nextyear.metainfo.xml"

cat >"$work/start.sh" <<'SCRIPT'
"$1" &
program=$!
for _ in $(seq 100); do
  if xdotool search --onlyvisible --name "^来年を求めるプログラム\$" >/dev/null 2>&1; then
    kill -TERM "$program"
    wait "$program"
    exit $?
  fi
  sleep 0.1
done
kill -KILL "$program"
exit 1
SCRIPT
check "the installed program opens its window and ends with 0 on SIGTERM" \
  "$x11_session" bash "$work/start.sh" "$work/root/usr/bin/Nextyear"

finish_checks
