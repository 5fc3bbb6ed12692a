#!/usr/bin/env bash
# SPDX-License-Identifier: MIT

# Builds and runs every benchmark, printing the figures and their ratios:
# the next-year computation, one activation of the window, start-up under
# Xvfb with openbox, the wake-ups of the idle, minimised program, for the
# Windows build start-up under Wine and the stripped sizes, and for the
# browser edition what its page transfers, its start-up in Chromium and one
# activation in the page.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh test
cmake --preset default >/dev/null
cmake --build --preset default >/dev/null
bench=build/default/bench

echo "== the next-year computation"
"$bench/next_year_benchmark"

echo
echo "== start-up"
tests/x11_session.sh "$bench/startup_benchmark" "${STARTUP_RUNS:-15}" \
  program=build/default/ui/Nextyear controls="$bench/bare_qt_controls" \
  bare-qt="$bench/bare_qt_window" \
  bare-x11="$bench/bare_x11_window"

echo
echo "== one activation"
"$bench/activation_benchmark" --benchmark_repetitions=9 \
  --benchmark_report_aggregates_only=true

echo
echo "== idle"
tests/x11_session.sh bench/idle_wakeups.sh program=build/default/ui/Nextyear \
  bare-qt="$bench/bare_qt_window"

echo
echo "== start-up under Wine"
cmake --preset windows >/dev/null
cmake --build --preset windows >/dev/null
windows=build/windows
prefix=$windows/wine-prefix
# The Windows programs compared, the program first.
win32_programs=(
  program="$windows/ui/Nextyear.exe"
  bare-win32="$windows/bench/bare_win32_window.exe"
  controls="$windows/bench/bare_win32_controls.exe"
  controls-v6="$windows/bench/bare_win32_controls_v6.exe"
)
# One wineserver for all the runs, so that each start is a warm one.
tests/windows/server.sh start "$prefix" >/dev/null
trap 'tests/windows/server.sh stop "$prefix" >/dev/null' EXIT
tests/x11_session.sh "$bench/startup_benchmark" \
  --launcher "tests/windows/run.sh $prefix" "${STARTUP_RUNS:-15}" \
  "${win32_programs[@]}"

cmake --preset web >/dev/null
cmake --build --preset web >/dev/null
export NEXTYEAR_DIST=build/web/dist NEXTYEAR_SERVE=$PWD/web/serve.mjs \
  NEXTYEAR_SCREENSHOTS=build/web/screenshots

echo
echo "== a very long text"
tests/x11_session.sh bench/long_text.sh build/default/ui/Nextyear "$prefix" \
  "$windows/ui/Nextyear.exe" "$windows/tests/windows/probe.exe"

echo
echo "== the size of the executables"
bench/stripped_size.sh "${win32_programs[@]}" qt-program=build/default/ui/Nextyear
echo
echo "the browser edition, everything its page loads on a first visit:"
node bench/web_benchmark.mjs transfer

echo
echo "== start-up in the browser (Chromium, headless)"
node bench/web_benchmark.mjs startup "${STARTUP_RUNS:-21}"

echo
echo "== one activation in the page"
node bench/web_benchmark.mjs activation
