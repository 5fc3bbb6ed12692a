#!/usr/bin/env bash
# SPDX-License-Identifier: MIT

# Builds and runs every benchmark, printing the figures and their ratios:
# the next-year computation, one activation of the window, start-up under
# Xvfb with openbox, and the wake-ups of the idle, minimised program.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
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
