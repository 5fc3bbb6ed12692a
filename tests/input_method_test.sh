#!/usr/bin/env bash
# SPDX-License-Identifier: MIT

# Types Japanese into the built program through a real input method, as a
# Japanese user does: ibus or fcitx5, each with Mozc, on a jp106 keyboard.
# Run it inside x11_session.sh; input_method_check.sh makes the checks.
#
# Mozc refuses to run as root, so under root the input method, the program
# and the keys all come from the unprivileged user nobody, whose home is a
# fresh folder here. Everything runs in a PID namespace of its own with its
# own D-Bus session: the daemons that the input method starts end with the
# test, and nothing of the user's own session takes part. The namespace
# mounts its own /proc, where Mozc looks its server up by process id.
#
# Usage: input_method_test.sh ibus|fcitx5 PROGRAM OUTPUT_FOLDER
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
framework=$1
program=$2
output=$3

# The layout of a Japanese keyboard, whose 半角/全角 key switches the input
# method on and off. Xvfb keeps it only because x11_session.sh starts it
# with -noreset: the server otherwise resets its layout whenever its last
# client leaves.
setxkbmap -model jp106 -layout jp

# The user may not be able to reach the build tree or the sources (a home
# folder, say), so the program and the checks are copied to a folder that
# it can read, whatever the caller's umask. The program keeps its name,
# which is its title.
umask 022
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
mkdir -p "$work/tests" "$work/home" "$work/runtime" "$work/screenshots"
cp "$program" "$work/Nextyear"
cp "$here/input_method_check.sh" "$here/checks.sh" "$here/window_checks.sh" \
  "$here/lsan.supp" "$work/tests/"
chmod 700 "$work/runtime"
if [[ -n ${LSAN_OPTIONS:-} ]]; then
  export LSAN_OPTIONS=${LSAN_OPTIONS//$here\/lsan.supp/$work/tests/lsan.supp}
fi

if [[ $(id -u) -eq 0 ]]; then
  chown -R nobody:nogroup "$work/home" "$work/runtime" "$work/screenshots"
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  namespace=(unshare --pid --fork --kill-child --mount-proc)
else
  as_user=()
  namespace=(unshare --map-current-user --pid --fork --kill-child --mount-proc)
fi

# A shell comes first in the namespace, where it reaps the processes that
# are left without a parent (xclip's, among others) as the D-Bus session
# would not do quietly.
status=0
"${namespace[@]}" "${as_user[@]}" \
  env -u DBUS_SESSION_BUS_ADDRESS -u QT_IM_MODULE -u QT_IM_MODULES \
  -u GTK_IM_MODULE -u XMODIFIERS -u IBUS_ADDRESS \
  -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_DATA_HOME \
  HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" \
  bash -c 'status=0; "$@" || status=$?; exit "$status"' init \
  dbus-run-session -- bash "$work/tests/input_method_check.sh" \
  "$framework" "$work/Nextyear" "$work/screenshots" || status=$?

mkdir -p "$output"
cp "$work"/screenshots/*.png "$output/" 2>/dev/null || true
exit "$status"
