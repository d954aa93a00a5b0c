#!/usr/bin/env bash
# Cross-builds the Windows program and plays a first game with it under Xvfb and Wine.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
"$root/tools/build-windows"
ctest --test-dir "$root/build-assets" --output-on-failure -j2
python3 "$root/tests/e2e/first_game_test.py" "$root/build-win/brantic"
