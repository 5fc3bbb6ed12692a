# SPDX-License-Identifier: MIT

# Shell functions for running Windows programs under Wine in a prefix of the
# build's own: nothing is read from or written to the user's ~/.wine, and
# the prefix is made the same way on every machine.

# The prefix's font replacements: the window's design font and the faces
# the message box asks for, none of which Debian ships, drawn with the
# Japanese proportional gothic that it does. Without them Japanese text in
# the message box comes out as empty boxes.
wine_font_faces=("ＭＳ Ｐゴシック" "MS PGothic" "MS UI Gothic")
wine_font_replacement="VL PGothic"
wine_font_key='HKCU\Software\Wine\Fonts\Replacements'

# wine_environment PREFIX: exports what every Wine command here runs with. A
# 64-bit prefix only (Debian's wine64 has no 32-bit half), no debugging
# output, and neither the .NET nor the HTML engine, which Wine would offer to
# download; nor menu entries on the host for the prefix's programs.
wine_environment() {
  WINEPREFIX=$(realpath -m "$1")
  export WINEPREFIX
  export WINEARCH=win64
  export WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
}

# wine_log: the file that the prefix's own programs write their output to.
wine_log() {
  echo "$WINEPREFIX.log"
}

# wine_prefix_ready: creates the prefix of wine_environment unless it is
# there already. Several commands may ask at once; one creates it and the
# others wait for it.
wine_prefix_ready() {
  [[ -f $WINEPREFIX/.nextyear-ready ]] && return 0
  mkdir -p "$(dirname "$WINEPREFIX")"
  (
    flock 9
    [[ -f $WINEPREFIX/.nextyear-ready ]] && exit 0
    wine_prefix_create
  ) 9>"$WINEPREFIX.lock"
}

# wine_prefix_create: makes the prefix afresh and checks its font
# replacements; prints how long it took.
wine_prefix_create() {
  local start=${EPOCHREALTIME//[.,]/} log
  log=$(wine_log)
  wineserver -k 2>/dev/null || true
  rm -rf "$WINEPREFIX"
  echo "wine: creating the prefix $WINEPREFIX" >&2
  wineboot --init >"$log" 2>&1
  # reg reads its arguments in the locale's encoding: the full-width name
  # survives only a UTF-8 one.
  local face
  for face in "${wine_font_faces[@]}"; do
    LC_ALL=C.UTF-8 wine reg add "$wine_font_key" /v "$face" /t REG_SZ \
      /d "$wine_font_replacement" /f >>"$log" 2>&1
  done
  # reg prints in the OEM code page, which is 932 in a Japanese locale.
  local listed
  listed=$(LC_ALL=ja_JP.UTF-8 wine reg query "$wine_font_key" 2>>"$log" |
    iconv -f CP932 -t UTF-8 | tr -d '\r')
  for face in "${wine_font_faces[@]}"; do
    if ! grep -qxF "    $face    REG_SZ    $wine_font_replacement" <<<"$listed"; then
      echo "wine: the font replacement for $face did not read back (is the ja_JP.UTF-8 locale installed?):" >&2
      echo "$listed" >&2
      return 1
    fi
  done
  # Ending the server that the creation started writes the registry to disk
  # at once, where waiting for it to end of itself takes seconds.
  wineserver -k
  wineserver -w
  touch "$WINEPREFIX/.nextyear-ready"
  local tenths=$(((${EPOCHREALTIME//[.,]/} - start) / 100000))
  echo "wine: created the prefix in $((tenths / 10)).$((tenths % 10)) s" >&2
}

# windows_path PATH: the Windows name of an absolute file name, through the
# drive Z: that a prefix maps to the root.
windows_path() {
  local path
  path=$(realpath "$1")
  echo "Z:${path//\//\\}"
}
