#!/usr/bin/env bash
# The portable test suites cross-built for Windows and run under Wine, so that text files, format
# strings and the learn file's bytes are checked on the target platform too; and the command-line
# bench gives the same node signature there as natively.
set -euo pipefail
source "$(dirname "$0")/common.sh"
build="$root/build/windows"
native="$root/build/release/cli/brantic-cli"
needs "$build/cli/brantic-cli.exe" "$build/tests/cli/cli_tests.exe" "$native"
export WINEPREFIX="$build/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

# One wineserver for the whole stage: the prefix's server ends a few seconds after its last client
# and a client starting then can race it ("recvmsg: Connection reset by peer"). Up before the
# first client, it ends with the stage.
wineboot --init >/dev/null 2>&1 || true
wineserver -w
wineserver -p
trap 'wineserver -k; wineserver -w' EXIT

status=0
for suite in tests/engine/engine_tests tests/frontend/frontend_tests tests/frontend/frontend_flow_tests \
  tests/frontend/frontend_thread_tests tests/win32/win32_shell_tests tests/cli/cli_tests; do
  echo "--- $suite.exe under Wine"
  (cd "$build" && wine "$build/$suite.exe" --gtest_brief=1) || status=1
done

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
