#!/usr/bin/env bash
# Every native test of the Release build: the engine, the solver and its book, the front-end core
# against its fake window system, the Qt shell offscreen, the asset generator, brantic-cli and its
# oracles, the bench signature and the include rules.
set -euo pipefail
source "$(dirname "$0")/common.sh"
needs "$root/build/release/CTestTestfile.cmake"
ctest --test-dir "$root/build/release" --output-on-failure -j2
