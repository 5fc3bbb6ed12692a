#!/usr/bin/env bash
# SPDX-License-Identifier: MIT

# Builds the browser edition into build/web/dist/ and serves it on this
# machine only (127.0.0.1), printing the page's address; Ctrl+C ends it.
# The files are static and any web server serves them as well. PORT picks
# the port (8631 unless set; 0 for any free one): the page works offline
# after one visit from the same address.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh web
cmake --preset web >/dev/null
cmake --build --preset web >/dev/null
exec node web/serve.mjs build/web/dist "${PORT:-8631}"
