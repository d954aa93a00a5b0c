#!/usr/bin/env bash
# The Release build: the engine, brantic-cli, the Qt program, the asset generator with its tests,
# every native test program and the benchmarks. The native tests, the native end-to-end run, the
# Debian package and the other builds' asset generator all use this one build.
set -euo pipefail
source "$(dirname "$0")/common.sh"
configure release -S "$root" -DCMAKE_BUILD_TYPE=Release
cmake --build "$root/build/release" -j2
