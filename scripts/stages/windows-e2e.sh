#!/usr/bin/env bash
# The Windows program end to end under Xvfb and Wine: settings, play, the end of a game, analysis,
# the analysis marks (past the book, every outcome before the distances; checked against
# brantic-cli.exe), game files, help, the release zip, the review panel (checked against the
# native brantic-cli of the Release build), and the window below its least size, resized by a
# window manager and large.
# Two runs, each with its own X server and Wine prefix, share the scenarios side by side.
set -euo pipefail
source "$(dirname "$0")/common.sh"
build="$root/build/windows"
needs "$build/brantic/brantic.exe" "$build/cli/brantic-cli.exe" "$root/build/release/cli/brantic-cli"
# The scenario modules import each other; keep their byte code out of the source tree.
export PYTHONDONTWRITEBYTECODE=1
source "$root/scripts/stages/two_runs.sh"
two_runs python3 "$root/tests/e2e/run_all.py" "$build/brantic" "$build"
