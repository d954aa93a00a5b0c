#!/usr/bin/env bash
# The native program (Qt) end to end under Xvfb with a window manager (openbox): a game against
# the engine, Back, Forward and New Game, two players, Save and Load through the file dialogs
# from the menu and with Ctrl+S and Ctrl+O, Alt+O, an XDND drop, a game named on the command
# line, closing writes vx.ini in the data folder, the About box closes with Escape and its close
# button, and the start size shows the whole status line of a search.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
cmake -S "$root" -B "$root/build/release" -DCMAKE_BUILD_TYPE=Release
cmake --build "$root/build/release" -j2 --target brantic
PYTHONDONTWRITEBYTECODE=1 python3 "$root/tests/e2e/native_run_all.py" "$root/build/release/brantic"
