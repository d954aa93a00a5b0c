#!/usr/bin/env bash
# Fuzzes the settings and game-file readers with libFuzzer for about a minute.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${BRANTIC_FUZZ_BUILD:-$root/build/fuzz}
mkdir -p "$build/corpus"
sources=()
for name in number_reader settings_file game_file replace_file file_steps_posix small_file_posix \
  move_list board_grid; do
  sources+=("$root/frontend/$name.cpp")
done
# The readers' path rules come from the engine's folder code.
sources+=("$root/engine/data_folder.cpp")
clang++ -std=c++20 -O1 -g -fno-omit-frame-pointer -Wall -Wextra \
  -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all -I"$root" \
  "$root/fuzz/file_readers_fuzz.cpp" "${sources[@]}" -o "$build/file_readers_fuzz"
# New inputs go to the build's corpus; the seeds in the tree stay untouched.
"$build/file_readers_fuzz" -max_total_time=60 -timeout=10 -rss_limit_mb=2048 \
  "$build/corpus" "$root/fuzz/corpus"
