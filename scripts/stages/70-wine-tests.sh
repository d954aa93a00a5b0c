#!/usr/bin/env bash
# The portable test suites cross-built for Windows and run under Wine, so that text files, format
# strings and the learn file's bytes are checked on the target platform too; and the command-line
# bench gives the same node signature there as natively.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build="$root/build/win-tests"
export WINEPREFIX="$build/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

cmake -S "$root/tools" -B "$root/build/assets" -DCMAKE_BUILD_TYPE=Release
cmake --build "$root/build/assets" -j2

# One wineserver for the whole stage: the prefix's server ends a few seconds after its last client
# and a client starting then can race it ("recvmsg: Connection reset by peer"). Up before the
# first client, it ends with the stage.
mkdir -p "$build"
wineboot --init >/dev/null 2>&1 || true
wineserver -w
wineserver -p
trap 'wineserver -k; wineserver -w' EXIT

cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DBRANTIC_BENCH=OFF -DCMAKE_CROSSCOMPILING_EMULATOR=wine \
  -DBRANTIC_ASSET_TOOL="$root/build/assets/make_assets"
cmake --build "$build" -j2 --target engine_tests frontend_tests frontend_flow_tests frontend_thread_tests \
  win32_shell_tests cli_tests brantic-cli

status=0
for suite in tests/engine/engine_tests tests/frontend/frontend_tests tests/frontend/frontend_flow_tests \
  tests/frontend/frontend_thread_tests tests/win32/win32_shell_tests tests/cli/cli_tests; do
  echo "--- $suite.exe under Wine"
  (cd "$build" && wine "$build/$suite.exe" --gtest_brief=1) || status=1
done

native="$root/build/release/cli/brantic-cli"
if [ ! -x "$native" ]; then
  cmake -S "$root" -B "$root/build/release" -DCMAKE_BUILD_TYPE=Release
  cmake --build "$root/build/release" -j2 --target brantic-cli
fi
scratch=$(mktemp -d)
native_line=$(cd "$scratch" && "$native" bench 2>/dev/null | tail -n 1)
windows_line=$(cd "$scratch" && wine "$build/cli/brantic-cli.exe" bench 2>/dev/null | tr -d '\r' | tail -n 1)
rm -rf "$scratch"
echo "native:  $native_line"
echo "windows: $windows_line"
signature() { sed -E 's/^bench: ([0-9]+) nodes.*/\1/' <<<"$1"; }
if [ -z "$(signature "$native_line")" ] || [ "$(signature "$native_line")" != "$(signature "$windows_line")" ]; then
  echo "bench signatures differ"
  status=1
fi
exit $status
