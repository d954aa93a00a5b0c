#!/usr/bin/env bash
# The one MinGW-w64 cross-build: brantic.exe (tools/build-windows), brantic-cli.exe and the
# portable test programs, for the Windows end-to-end run and the suites under Wine.
set -euo pipefail
source "$(dirname "$0")/common.sh"
BRANTIC_WINDOWS_TESTS=ON "$root/tools/build-windows"
cmake --build "$root/build/windows" -j2 --target brantic-cli engine_tests frontend_tests \
  frontend_flow_tests frontend_thread_tests win32_shell_tests cli_tests
