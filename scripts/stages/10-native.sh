#!/usr/bin/env bash
# Release build and every native test.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
cmake -S "$root" -B "$root/build/release" -DCMAKE_BUILD_TYPE=Release
cmake --build "$root/build/release" -j2
ctest --test-dir "$root/build/release" --output-on-failure -j2
