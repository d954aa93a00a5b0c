#!/usr/bin/env bash
# Fuzzes the settings and game-file readers with libFuzzer for about a minute.
set -euo pipefail
source "$(dirname "$0")/common.sh"
build="$root/build/fuzz"
flags="-O1 -g -fno-omit-frame-pointer -fsanitize=fuzzer-no-link,address,undefined"
flags+=" -fno-sanitize-recover=all"
CC=clang CXX=clang++ configure fuzz -S "$root" -DCMAKE_BUILD_TYPE=None -DBRANTIC_FUZZ=ON \
  -DBRANTIC_TESTS=OFF -DBRANTIC_BENCH=OFF "-DCMAKE_CXX_FLAGS=$flags" \
  "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined"
cmake --build "$build" -j2 --target file_readers_fuzz
mkdir -p "$build/corpus"
# New inputs go to the build's corpus; the seeds in the tree stay untouched.
"$build/fuzz/file_readers_fuzz" -max_total_time=60 -timeout=10 -rss_limit_mb=2048 \
  "$build/corpus" "$root/fuzz/corpus"
