#!/usr/bin/env bash
# The threaded tests (CTest label "tsan") under ThreadSanitizer: the status text read while the
# engine writes it, the CLI's abort timer, and the front end's and the Qt shell's threaded tests.
# Only the test programs that hold them are built.
set -euo pipefail
source "$(dirname "$0")/common.sh"
if command -v clang++ >/dev/null; then cxx=clang++; else cxx=g++; fi
flags="-fsanitize=thread -fno-omit-frame-pointer"
configure tsan -S "$root" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRANTIC_BENCH=OFF \
  -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DCMAKE_EXE_LINKER_FLAGS="$flags"
targets=(engine_tests cli_tests frontend_flow_tests frontend_thread_tests)
# The Qt shell's threaded test, where Qt is found.
if grep -q '^Qt6_DIR:PATH=/' "$root/build/tsan/CMakeCache.txt"; then targets+=(qt_engine_reply_tests); fi
cmake --build "$root/build/tsan" -j2 --target "${targets[@]}"
export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 ${TSAN_OPTIONS:-}"
# ThreadSanitizer cannot map its shadow memory under the kernel's largest address-space
# randomisation; run without randomisation where setarch allows it.
run=()
if setarch "$(uname -m)" -R true 2>/dev/null; then run=(setarch "$(uname -m)" -R); fi
"${run[@]}" ctest --test-dir "$root/build/tsan" --output-on-failure -j2 -L tsan --no-tests=error
