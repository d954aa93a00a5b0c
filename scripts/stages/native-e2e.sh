#!/usr/bin/env bash
# The native program (Qt) end to end under Xvfb with a window manager (openbox): a game against
# the engine, Back, Forward and New Game, two players, Save and Load through the file dialogs
# from the menu and with Ctrl+S and Ctrl+O, Alt+O, an XDND drop, a game named on the command
# line, closing writes vx.ini in the data folder, the About box closes with Escape and its close
# button, the start size shows the whole status line of a search, the analysis marks above the
# board (past the book, every outcome before the distances) and the review panel's rows and graph,
# both checked against brantic-cli. Two runs, each with its own X server, share the scenarios side
# by side.
set -euo pipefail
source "$(dirname "$0")/common.sh"
needs "$root/build/release/brantic/brantic" "$root/build/release/cli/brantic-cli"
export PYTHONDONTWRITEBYTECODE=1
source "$root/scripts/stages/two_runs.sh"
two_runs python3 "$root/tests/e2e/native_run_all.py" "$root/build/release/brantic"
