#!/usr/bin/env bash
# SPDX-License-Identifier: MIT

# The installer under Wine, as a Windows user meets it: silently for every
# user, then again from an older version and, over a newer one, refused
# when silent and asking first otherwise; into
# a folder of one's own, which the next run remembers and a later choice
# moves; for the current user alone; and through its pages, in the
# session's language, to the finish page that starts the program. Each
# uninstall runs the command that the list of installed programs holds and
# leaves nothing behind once that command has returned. Screenshots of the
# pages go to OUTPUT_FOLDER/installer/.
#
# Wine runs every program with administrator rights, so "the current user"
# is asked for with /CurrentUser, as a user without them would get it; the
# checks then see that nothing went to HKLM, Program Files or the Start menu
# of all users.
#
# Usage: installer_test.sh PREFIX INSTALLER PROBE OUTPUT_FOLDER
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../checks.sh"
source "$here/probe.sh" "$1" "$3"
installer=$(realpath "$2")
output=$4/installer${NEXTYEAR_WINE_CODE_PAGE:+.$NEXTYEAR_WINE_CODE_PAGE}
mkdir -p "$output"

drive=$prefix/drive_c
machine_folder="$drive/Program Files/Nextyear"
# Wine names the Windows user after the Unix one.
user_home="$drive/users/$(id -un)"
user_folder="$user_home/AppData/Local/Programs/Nextyear"
machine_entry="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/$caption.lnk"
user_entry="$user_home/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/$caption.lnk"
uninstall_key='Software\Microsoft\Windows\CurrentVersion\Uninstall\Nextyear'

# registered ROOT VALUE: a value of the uninstall entry under HKLM or HKCU,
# or nothing when there is none.
registered() {
  wine_run reg query "$1\\$uninstall_key" /v "$2" 2>/dev/null | tr -d '\r' |
    sed -n "s/^ *$2 *REG_[A-Z_]* *//p"
}
listed() { wine_run reg query "$1\\$uninstall_key" >/dev/null 2>&1; }
unlisted() { ! listed "$1"; }

# uninstall ROOT: runs the entry's QuietUninstallString as the list of
# installed programs would, and waits for it.
uninstall() {
  local command
  command=$(registered "$1" QuietUninstallString)
  [[ -n $command ]] || return 1
  probe run "$command" >/dev/null 2>&1
}

# A failed run leaves nothing installed in the prefix that later runs share.
program=
trap 'kill $program 2>/dev/null
      for root in HKLM HKCU; do listed $root && uninstall $root; done
      rm -rf "$drive/Custom Place" "$drive/Elsewhere"' EXIT

# install ARGUMENTS: runs the installer with this command line, as typed
# at a Windows prompt (/D= takes the rest of the line, spaces and all), and
# prints its exit status.
installer_path="Z:${installer//\//\\}"
install() {
  local status=0
  probe run "\"$installer_path\" $*" >/dev/null 2>&1 || status=$?
  echo "$status"
}

# Only the program, its Windows README and its licence, and the uninstaller.
contents() { (cd "$1" 2>/dev/null && ls | tr '\n' ' '); }
installed_files="LICENSE.txt Nextyear.exe README.txt Uninstall.exe "

echo "== for every user, silently"
check "the installer runs silently" equals "$(install /S)" 0
check "Program Files holds the program, its README and licence, and the uninstaller" \
  equals "$(contents "$machine_folder")" "$installed_files"
check "the Start menu of all users has its entry, named $caption" test -f "$machine_entry"
check "the entry is under HKLM and names the folder" \
  equals "$(registered HKLM InstallLocation)" 'C:\Program Files\Nextyear'
check "it gives the installed size in KiB" \
  test "$(($(registered HKLM EstimatedSize)))" -gt 100
check "its uninstall strings run the uninstaller in place, so that they wait" \
  equals "$(registered HKLM QuietUninstallString)" \
  '"C:\Program Files\Nextyear\Uninstall.exe" /AllUsers /S _?=C:\Program Files\Nextyear'
check "and without /S" equals "$(registered HKLM UninstallString)" \
  '"C:\Program Files\Nextyear\Uninstall.exe" /AllUsers _?=C:\Program Files\Nextyear'
check "it has no web addresses, there being none" \
  equals "$(registered HKLM URLInfoAbout)$(registered HKLM HelpLink)" ""
check "nothing is registered for the current user" unlisted HKCU

wine_start 'C:\Program Files\Nextyear\Nextyear.exe'
program=$started_pid
check "the installed program starts with the focus in the upper box" \
  eventually EditThisYear get focus
check "in the foreground" eventually 1 get foreground
xdotool key alt+F4
check "and ends with 0" exits_with 0 "$program"

echo "== over a newer version, and from an older one"
wine_run reg add "HKLM\\$uninstall_key" /v DisplayVersion /d 99.0.0 /f >/dev/null 2>&1
touch -d @1 "$machine_folder/Nextyear.exe"
check "a silent install over a newer version refuses, failing" \
  test "$(install /S)" -ne 0
check "and leaves it as it was" \
  equals "$(registered HKLM DisplayVersion) $(stat -c %Y "$machine_folder/Nextyear.exe")" "99.0.0 1"
# names_newer: prints yes while a message box names the installed version.
names_newer() { probe messagebox 2>/dev/null | grep -q '^text=.*99\.0\.0' && echo yes; }
wine_start "$installer"
asking=$started_pid
check "through its pages, it asks first, naming the installed version" \
  eventually yes names_newer
import -window root "$output/0-newer-installed.png"
# No is the default: Return keeps the newer version.
xdotool key Return
check "answering with the default, No, ends it with 2" exits_with 2 "$asking"
check "leaving the newer version" equals "$(registered HKLM DisplayVersion)" 99.0.0
wine_run reg add "HKLM\\$uninstall_key" /v DisplayVersion /d 0.0.1 /f >/dev/null 2>&1
check "over an older version it installs, /AllUsers asking for every user" \
  equals "$(install /S /AllUsers)" 0
check "in its place: the program is replaced and registered at this version" \
  test "$(stat -c %Y "$machine_folder/Nextyear.exe")" != 1 -a \
  "$(registered HKLM DisplayVersion)" != 0.0.1

echo "== uninstalling"
check "the registered silent uninstaller succeeds" uninstall HKLM
check "and when it returns, the folder and the Start-menu entry are gone" \
  test ! -e "$machine_folder" -a ! -e "$machine_entry"
check "and so is the entry in the list of installed programs" unlisted HKLM

echo "== into a folder of one's own"
custom="$drive/Custom Place/Nextyear"
check "the installer takes a folder with /D" \
  equals "$(install /S '/D=C:\Custom Place\Nextyear')" 0
check "and installs there" equals "$(contents "$custom")" "$installed_files"
check "the next install, without /D, goes to the same folder" \
  equals "$(install /S)" 0
check "leaving Program Files alone" test ! -e "$machine_folder"
check "choosing another folder moves the program there" \
  equals "$(install /S '/D=C:\Elsewhere\Nextyear')" 0
check "leaving one copy, registered there, with one Start-menu entry" \
  equals "$(contents "$custom")|$(contents "$drive/Elsewhere/Nextyear")|$(registered HKLM InstallLocation)" \
  "|$installed_files|C:\\Elsewhere\\Nextyear"
check "which is the entry's" test -f "$machine_entry"
uninstall HKLM
check "uninstalling it leaves nothing" \
  test ! -e "$drive/Elsewhere/Nextyear" -a ! -e "$machine_entry"

echo "== for the current user only"
check "the installer runs silently with /CurrentUser" equals "$(install /S /CurrentUser)" 0
check "into %LOCALAPPDATA%\\Programs" equals "$(contents "$user_folder")" "$installed_files"
check "with an entry in the user's own Start menu" test -f "$user_entry"
check "registered under HKCU" listed HKCU
check "and nothing for every user: not in Program Files, the Start menu or HKLM" \
  test ! -e "$machine_folder" -a ! -e "$machine_entry"
check "nor under HKLM" unlisted HKLM
check "the user's uninstall string names the kind" \
  bash -c '[[ $1 == *"Uninstall.exe\" /CurrentUser /S _?=C:\\users\\"* ]]' - \
  "$(registered HKCU QuietUninstallString)"
check "the registered silent uninstaller succeeds" uninstall HKCU
check "and when it returns, the folder and the entry are gone" \
  test ! -e "$user_folder" -a ! -e "$user_entry"
check "and the user's list no longer has it" unlisted HKCU

echo "== through its pages"
# What the buttons of each page say, in the session's language.
if [[ $NEXTYEAR_WINE_CODE_PAGE == 932 ]]; then
  setup="$caption セットアップ" next="次へ(&N) >" install_button="インストール(&I)" finish="完了(&F)"
  removal="$caption アンインストール" uninstall_button="ｱﾝｲﾝｽﾄｰﾙ(&U)" close="閉じる(&C)"
else
  setup="$caption Setup" next="&Next >" install_button="&Install" finish="&Finish"
  removal="$caption Uninstall" uninstall_button="&Uninstall" close="&Close"
fi
# The installer's window is a dialog; each page adds its own title to the
# caption.
button() { probe text '#32770' 1 2>/dev/null; }
# page WHAT BUTTON CAPTION SCREENSHOT: the page shown has the button and the
# caption in the session's language.
page() {
  check "$1: the button says $2" eventually "$2" button
  check "and the caption begins with $3" \
    bash -c '[[ $(xdotool getwindowname "$1") == "$2"* ]]' - "$window" "$3"
  sleep 0.5
  import -window root "$output/$4.png"
}
# shown CAPTION: waits for a window whose caption begins so, activates it
# and sets window to it.
shown() {
  window=$(wait_for_window_beginning "$1") || return 1
  xdotool windowactivate --sync "$window" 2>/dev/null
  return 0
}
wine_start "$installer"
installer_pid=$started_pid
check "the installer shows its window" shown "$setup"
page "the page that asks for whom" "$next" "$setup" 1-mode
xdotool key Return
page "the folder page" "$install_button" "$setup" 2-folder
xdotool key Return
page "the finish page, offering to start the program" "$finish" "$setup" 3-finish
xdotool key Return
check "the installer ends with 0" exits_with 0 "$installer_pid"
check "and the program starts" eventually 1 get foreground
xdotool key alt+F4
check "and closes" wait_until_gone "$caption"
check "the install was for every user, an administrator's default" listed HKLM

wine_start "$probe_program" run "$(registered HKLM UninstallString)"
uninstaller_pid=$started_pid
check "the uninstaller shows its window" shown "$removal"
page "the uninstaller's first page" "$uninstall_button" "$removal" 4-uninstall
xdotool key Return
page "its last page" "$close" "$removal" 5-uninstalled
xdotool key Return
check "the uninstaller ends with 0" exits_with 0 "$uninstaller_pid"
check "leaving nothing" test ! -e "$machine_folder" -a ! -e "$machine_entry"
finish_checks
