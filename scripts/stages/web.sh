#!/usr/bin/env bash
# The browser program: every scenario in a headless Chromium (Debian's, driven by playwright-core
# from tests/web/package-lock.json), the analysis the page shows checked against the native
# brantic-cli, and brantic-cli bench run in the browser for its signature.
set -euo pipefail
source "$(dirname "$0")/common.sh"
needs "$root/build/web/site/index.html" "$root/build/release/cli/brantic-cli"
(cd "$root/tests/web" && npm ci --no-audit --no-fund --loglevel=error)
node "$root/tests/web/run_all.mjs" "$root/build/web" "$root/build/release/cli/brantic-cli"
