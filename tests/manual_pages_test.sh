#!/usr/bin/env bash
# SPDX-License-Identifier: MIT

# The manual pages say what the program shows: the error box of each page's
# example, typed into the real program on the X server that x11_session.sh
# provides, shows the page's text, copied from the box with Ctrl+C; and
# wherever a page words the error, it ends the message as the box does.
#
# Usage: manual_pages_test.sh PROGRAM PAGE...
set -uo pipefail
source "$(dirname "$0")/checks.sh"
source "$(dirname "$0")/window_checks.sh"
program=$1
shift
caption="来年を求めるプログラム"
title="Nextyear"
failure_words="は整数ではありません"

# The page as man shows it, each paragraph on one line.
rendered() { preconv -e UTF-8 "$1" | groff -man -Tutf8 -rLL=5000n -P-cbou 2>/dev/null; }

# What the error box shows for TEXT: its message line, copied from the box.
shown_for() {
  local window box
  "$program" &
  local pid=$!
  window=$(wait_for_window "$caption") &&
    xdotool windowactivate --sync "$window" 2>/dev/null &&
    set_clipboard "$1" &&
    xdotool key ctrl+v Tab Tab Return &&
    box=$(wait_for_window "$title") &&
    sleep 0.3 && set_clipboard "" && xdotool key ctrl+c &&
    sleep 0.3 && clipboard | sed -n 4p
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
}

for page in "$@"; do
  name=$(basename "$page")
  text=$(rendered "$page")
  # The example: a line of its own that is the whole message.
  example=$(grep -E "^ *'[^']*' $failure_words" <<<"$text" | head -n 1 | sed 's/^ *//; s/ *$//')
  check "$name has an example of the error box" test -n "$example"
  typed=$(sed -E "s/^'([^']*)'.*/\1/" <<<"$example")
  shown=$(shown_for "$typed")
  check "$name: typing $typed shows what its example says" equals "$example" "$shown"
  # After the words, the box has its full stop; the page has the same
  # wherever it words the error.
  ending=${shown##*"$failure_words"}
  check "$name ends the message with \"$ending\" wherever it words it" \
    equals "$(grep -o "$failure_words." <<<"$text" | sort -u)" "$failure_words$ending"
done
finish_checks
