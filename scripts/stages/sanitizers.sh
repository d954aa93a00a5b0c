#!/usr/bin/env bash
# The native tests again under AddressSanitizer and UndefinedBehaviorSanitizer (all but the two
# long ones, which the Release build runs).
set -euo pipefail
source "$(dirname "$0")/common.sh"
flags="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all"
# Line tables are all a sanitizer's report needs, and much quicker to build than full debug data.
configure asan -S "$root" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRANTIC_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
  -DCMAKE_EXE_LINKER_FLAGS="$flags"
cmake --build "$root/build/asan" -j2
ctest --test-dir "$root/build/asan" --output-on-failure -j2 -LE slow
