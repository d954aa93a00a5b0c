#!/usr/bin/env bash
# The threaded tests (CTest label "tsan") under ThreadSanitizer: the status text read while the
# engine writes it, the CLI's abort timer, and the front end's threaded tests.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
if command -v clang++ >/dev/null; then cxx=clang++; else cxx=g++; fi
flags="-fsanitize=thread -fno-omit-frame-pointer -g"
cmake -S "$root" -B "$root/build/tsan" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRANTIC_BENCH=OFF \
  -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags"
cmake --build "$root/build/tsan" -j2
export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 ${TSAN_OPTIONS:-}"
# ThreadSanitizer cannot map its shadow memory under the kernel's largest address-space
# randomisation; run without randomisation where setarch allows it.
run=()
if setarch "$(uname -m)" -R true 2>/dev/null; then run=(setarch "$(uname -m)" -R); fi
"${run[@]}" ctest --test-dir "$root/build/tsan" --output-on-failure -j2 -L tsan --no-tests=error
