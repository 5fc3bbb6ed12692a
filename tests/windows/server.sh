#!/usr/bin/env bash
# SPDX-License-Identifier: MIT

# Starts or ends the one wineserver that a whole run of tests or benchmarks
# shares. Started once, it keeps Wine's desktop and services warm between
# programs instead of starting them again for each.
#
# Usage: server.sh start|stop PREFIX
set -euo pipefail
source "$(dirname "$0")/wine_env.sh"

if [[ $# -ne 2 ]]; then
  echo "usage: server.sh start|stop PREFIX" >&2
  exit 2
fi
wine_environment "$2"
case $1 in
  start)
    wine_prefix_ready
    log=$(wine_log)
    # The prefix is this build's own, so whatever server it still has, one
    # lingering after the prefix's creation or one of an earlier run, ends
    # first: a persistent server can only start alone.
    wineserver -k 2>/dev/null || true
    wineserver -w
    if ! wineserver -p </dev/null >>"$log" 2>&1; then
      echo "wine: the wineserver did not start; see $log" >&2
      exit 1
    fi
    # Wine's services start with the first program and stay while the server
    # does. Starting them here, with their output going to the log, keeps
    # them from holding a test's output open.
    wine cmd.exe /c exit </dev/null >>"$log" 2>&1
    echo "wine: the wineserver is running"
    ;;
  stop)
    [[ -d $WINEPREFIX ]] || exit 0
    # Ends the server and every program still running in the prefix.
    if wineserver -k 2>/dev/null; then
      wineserver -w
      echo "wine: ended the wineserver"
    fi
    ;;
  *)
    echo "usage: server.sh start|stop PREFIX" >&2
    exit 2
    ;;
esac
