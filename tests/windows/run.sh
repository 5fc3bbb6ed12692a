#!/usr/bin/env bash
# SPDX-License-Identifier: MIT

# Runs a Windows program under Wine in the given prefix, creating the prefix
# first where there is none. The program replaces this script, so that its
# process id and exit status are the program's.
#
# Usage: run.sh PREFIX PROGRAM [ARGUMENT...]
set -euo pipefail
source "$(dirname "$0")/wine_env.sh"

wine_environment "$1"
shift
wine_prefix_ready
exec wine "$@"
