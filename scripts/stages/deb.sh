#!/usr/bin/env bash
# The Debian package of the Release build: built with cpack, lintian clean, installed with
# apt-get, started from the PATH under Xvfb with a fresh HOME; its window appears, closing writes
# the settings in the data folder, the desktop entry and the AppStream metainfo validate, the
# manual pages render, the desktop entry is the default for the game type, and gio open and
# xdg-open of a game file start the program with the game.
set -euo pipefail
source "$(dirname "$0")/common.sh"
build="$root/build/release"
needs "$build/brantic/brantic" "$build/cli/brantic-cli"
rm -f "$build"/brantic_*_amd64.deb
(cd "$build" && cpack -G DEB)
deb=$(ls "$build"/brantic_*_amd64.deb)
echo "package: $(basename "$deb")"
dpkg-deb --field "$deb" Depends
# Every remaining tag would be overridden in resources/linux/lintian-overrides, with its reason.
lintian --fail-on error,warning "$deb"

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --reinstall "$deb"
desktop-file-validate /usr/share/applications/brantic.desktop
# No network here: the screenshot's address is checked for its form only.
appstreamcli validate --no-net /usr/share/metainfo/example.brantic.Brantic.metainfo.xml
test -f /usr/share/icons/hicolor/48x48/apps/brantic.png
test -f /usr/share/brantic/bmp/background.bmp
# The opening book goes with the program once the repository holds one.
[ ! -f "$root/resources/book/brantic.book" ] || cmp "$root/resources/book/brantic.book" /usr/share/brantic/brantic.book
for page in brantic brantic-cli; do
  MANWIDTH=80 man --warnings 6 "$page" 2>&1 >/dev/null | { ! grep .; }
  MANWIDTH=80 man 6 "$page" | grep -q "^NAME"
done
# Games are in /usr/games, which not every PATH holds.
export PATH="$PATH:/usr/games"
command -v brantic-cli >/dev/null

scratch=$(mktemp -d)
xvfb=
cleanup() {
  [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
  [ -z "${game:-}" ] || kill "$game" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT
export HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/runtime"
unset XDG_DATA_HOME XDG_CONFIG_HOME
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"

default=$(xdg-mime query default application/x-brantic-game)
echo "default for application/x-brantic-game: $default"
[ "$default" = brantic.desktop ]

# -noreset: a client that connects while the server resets after the last one left is refused.
exec 3< <(Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp -noreset 2>/dev/null & echo "pid $!")
read -r _ xvfb <&3
read -r display <&3 || true
export DISPLAY=":$display"
brantic --help | grep -q "$HOME/.local/share/brantic"
brantic --version | grep -qx "brantic [0-9.]*"
(cd "$scratch" && exec brantic) &
game=$!
for _ in $(seq 120); do
  window=$(xdotool search --onlyvisible --name '^Brantic$' 2>/dev/null | head -n 1 || true)
  [ -n "$window" ] && break
  sleep 0.5
done
[ -n "$window" ] || { echo "the window of the installed brantic did not appear"; exit 1; }
[ -d "$HOME/.local/share/brantic" ] || { echo "no data folder at start"; exit 1; }
cc -O2 -o "$scratch/wm_close" "$root/tests/e2e/wm_close.c" -lX11
"$scratch/wm_close" "$window"
wait "$game"
game=
settings=$(cat "$HOME/.local/share/brantic/vx.ini")
echo "vx.ini after closing: $settings"
[ "$settings" = "1 1 0" ]

for opener in "gio open" xdg-open; do
  # shellcheck disable=SC2086
  PYTHONDONTWRITEBYTECODE=1 python3 "$root/tests/e2e/desktop_open.py" $opener
done
