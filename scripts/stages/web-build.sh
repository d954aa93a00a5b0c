#!/usr/bin/env bash
# The browser program built with emscripten (tools/build-web): the site, the bench page and the
# release zip, which holds the site's front page.
set -euo pipefail
source "$(dirname "$0")/common.sh"
"$root/tools/build-web"
unzip -l "$root/build/web/brantic-4.0.0-web.zip" brantic-4.0.0-web/index.html >/dev/null
