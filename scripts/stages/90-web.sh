#!/usr/bin/env bash
# The browser program: the site built with emscripten, the release zip, then every scenario in a
# headless Chromium (Debian's, driven by playwright-core from tests/web/package-lock.json), with
# brantic-cli bench run in the browser for its signature.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
"$root/scripts/install-deps"
"$root/tools/build-web"
unzip -l "$root/build-web/brantic-4.0.0-web.zip" brantic-4.0.0-web/index.html >/dev/null
# The analysis the page shows is checked against the native brantic-cli.
cmake -S "$root" -B "$root/build/release" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build/release" -j2 --target brantic-cli
(cd "$root/tests/web" && npm ci --no-audit --no-fund --loglevel=error)
node "$root/tests/web/run_all.mjs" "$root/build-web" "$root/build/release/cli/brantic-cli"
