#!/usr/bin/env bash
# Cross-builds the Windows program and drives it end to end under Xvfb and Wine: settings, play,
# the end of a game, analysis, the analysis marks, game files, help and the release zip.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
"$root/tools/build-windows"
# The command-line program gives the values the analysis marks are checked against.
cmake --build "$root/build-win" -j2 --target brantic-cli
ctest --test-dir "$root/build-assets" --output-on-failure -j2
# The scenario modules import each other; keep their byte code out of the source tree.
PYTHONDONTWRITEBYTECODE=1 python3 "$root/tests/e2e/run_all.py" "$root/build-win/brantic" "$root/build-win"
