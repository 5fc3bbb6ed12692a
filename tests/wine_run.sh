#!/usr/bin/env bash
# SPDX-License-Identifier: MIT

# Runs a Windows program under Wine, in the project's own prefix: a 64-bit
# prefix made on first use, which downloads nothing, and in which the
# window's font and the system's Japanese faces are drawn with VL PGothic.
# CTest runs every Windows test through this; scripts call it too.
#
# Usage: wine_run.sh PROGRAM [ARGUMENT...]
#   WINEPREFIX  the prefix to use (default: build/wine in the checkout)
set -euo pipefail

export WINEPREFIX=${WINEPREFIX:-$(cd "$(dirname "$0")/.." && pwd)/build/wine}
export WINEARCH=win64
export WINEDEBUG=-all
# Without Mono and Gecko Wine would offer to download them; without its
# menu builder it leaves the desktop's menus of this machine alone.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

# Wine reads the command line and the registry's names in the locale's
# encoding, which must be UTF-8 for the Japanese ones.
if [[ $(locale charmap 2>/dev/null) != UTF-8 ]]; then
  export LC_ALL=C.UTF-8
fi

if [[ ! -f $WINEPREFIX/.nextyear-ready ]]; then
  mkdir -p "$(dirname "$WINEPREFIX")"
  exec 9>"$WINEPREFIX.lock"
  flock 9
  if [[ ! -f $WINEPREFIX/.nextyear-ready ]]; then
    wineboot --init >/dev/null 2>&1
    # The key's names are read in the locale's encoding, so UTF-8 here.
    for face in "ＭＳ Ｐゴシック" "MS PGothic" "MS UI Gothic"; do
      LC_ALL=C.UTF-8 wine reg add 'HKCU\Software\Wine\Fonts\Replacements' \
        /v "$face" /t REG_SZ /d "VL PGothic" /f >/dev/null 2>&1
    done
    touch "$WINEPREFIX/.nextyear-ready"
  fi
  flock -u 9
fi

# Keeps one server for a series of runs; it ends by itself when idle. The
# server's own processes (services, the desktop) inherit the descriptors of
# the program that starts them and would hold a caller's output open after
# the program has ended, so a new server is started with a run of its own
# that has none.
exec 8>"$WINEPREFIX.server.lock"
flock 8
if wineserver -p10 </dev/null >/dev/null 2>&1; then
  wine cmd /c exit </dev/null >/dev/null 2>&1 || true
fi
flock -u 8
exec 8>&-

exec wine "$@"
