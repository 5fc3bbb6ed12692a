#!/usr/bin/env bash
# SPDX-License-Identifier: MIT

# Installs the Windows program silently under Wine, checks what the
# installer put in Program Files, the Start menu and the list of installed
# programs, starts the installed program from there, and uninstalls it
# silently again, leaving nothing behind.
#
# Usage: installer_test.sh PREFIX INSTALLER PROBE
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../checks.sh"
source "$here/probe.sh" "$1" "$3"
installer=$2
folder="$prefix/drive_c/Program Files/Nextyear"
entry="$prefix/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/$caption.lnk"
# A failed run leaves neither the program running nor it installed in the
# prefix that later runs share.
program=
trap 'kill $program 2>/dev/null
      [[ -e $folder/Uninstall.exe ]] &&
        wine_run "C:\\Program Files\\Nextyear\\Uninstall.exe" /S >/dev/null 2>&1' EXIT
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Nextyear'

listed() {
  wine_run reg query "$key" /v QuietUninstallString 2>/dev/null | grep -q 'Uninstall.exe" /S'
}
unlisted() { ! wine_run reg query "$key" >/dev/null 2>&1; }
gone() { [[ ! -e $folder && ! -e $entry ]] && echo gone; }

status=0
wine_run "$installer" /S >/dev/null 2>&1 || status=$?
check "the installer runs silently" equals "$status" 0
check "the program is in Program Files" test -f "$folder/Nextyear.exe"
check "with its README and licence" test -f "$folder/README.md" -a -f "$folder/LICENSE.txt"
check "the Start menu has its entry, named $caption" test -f "$entry"
check "the installed programs list it, with its silent uninstaller" listed

wine_start 'C:\Program Files\Nextyear\Nextyear.exe'
program=$started_pid
check "the installed program starts with the focus in the upper box" \
  eventually EditThisYear get focus
check "in the foreground" eventually 1 get foreground
xdotool key alt+F4
check "and ends with 0" exits_with 0 "$program"

status=0
wine_run 'C:\Program Files\Nextyear\Uninstall.exe' /S >/dev/null 2>&1 || status=$?
check "the uninstaller runs silently" equals "$status" 0
# It runs on from a copy of itself, so that it can remove its own file.
check "the program's folder and the Start-menu entry are gone" eventually gone gone
check "the installed programs no longer list it" unlisted
finish_checks
