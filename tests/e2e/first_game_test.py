#!/usr/bin/env python3
"""End-to-end test of brantic.exe under Xvfb and Wine, driven with xdotool.

Usage: first_game_test.py <folder holding brantic.exe and bmp/>

Each scenario starts the program in a fresh folder holding only bmp/, drives it from outside
and reads back the files it leaves. Windows and files are awaited by bounded polling. The
test starts its own X server and Wine prefix and ends both.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

WINDOW_TITLE = "^Brantic for Windows$"
BOOT_TIMEOUT = 600
WINDOW_TIMEOUT = 120
ENGINE_TIMEOUT = 120
EXIT_TIMEOUT = 60


class TestFailure(Exception):
    pass


def wait_for(what, timeout, probe, interval=0.25):
    """Polls probe until it returns something true; fails after timeout seconds."""
    deadline = time.monotonic() + timeout
    while True:
        result = probe()
        if result:
            return result
        if time.monotonic() > deadline:
            raise TestFailure(f"timed out after {timeout} s waiting for {what}")
        time.sleep(interval)


def read_text(path):
    try:
        with open(path, encoding="latin-1") as f:
            return f.read()
    except FileNotFoundError:
        return None


class XServer:
    """An Xvfb of its own on a free display number."""

    def __init__(self):
        read_end, write_end = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24",
             "-nolisten", "tcp"],
            pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as f:
            number = f.readline().strip()
        if not number:
            self.stop()
            raise TestFailure("Xvfb did not start")
        self.display = ":" + number

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()


class Wine:
    """A fresh Wine prefix; without Mono and Gecko, which would ask to be installed."""

    def __init__(self, prefix, display):
        self.env = dict(os.environ, WINEPREFIX=prefix, WINEDEBUG="-all",
                        WINEDLLOVERRIDES="mscoree,mshtml=", DISPLAY=display)
        subprocess.run(["wineboot", "-i"], env=self.env, timeout=BOOT_TIMEOUT,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
        subprocess.run(["wineserver", "-w"], env=self.env, timeout=BOOT_TIMEOUT, check=False)

    def start(self, program, folder):
        return subprocess.Popen(["wine", program], cwd=folder, env=self.env,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def stop(self):
        subprocess.run(["wineserver", "-k"], env=self.env, timeout=60, check=False,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def xdotool(env, *args):
    result = subprocess.run(["xdotool", *args], env=env, capture_output=True, text=True,
                            timeout=30, check=False)
    return result.stdout.strip() if result.returncode == 0 else ""


class Game:
    """One run of the program in a folder of its own."""

    def __init__(self, wine, program, bmp, root, name, settings=None):
        self.wine = wine
        self.folder = os.path.join(root, name)
        os.makedirs(self.folder)
        shutil.copytree(bmp, os.path.join(self.folder, "bmp"))
        if settings is not None:
            with open(self.file("vx.ini"), "w") as f:
                f.write(settings)
        # A window of the previous run must not be mistaken for this one's.
        wait_for("earlier windows to close", EXIT_TIMEOUT,
                 lambda: not xdotool(wine.env, "search", "--onlyvisible", "--name", WINDOW_TITLE))
        self.process = wine.start(program, self.folder)
        self.window = self.wait_for_window(WINDOW_TITLE)

    def wait_for_window(self, title):
        """The first visible window with this title."""
        ids = wait_for(f"the window {title}", WINDOW_TIMEOUT,
                       lambda: xdotool(self.wine.env, "search", "--onlyvisible", "--name", title))
        return ids.split()[0]

    def window_gone(self, window):
        ids = xdotool(self.wine.env, "search", "--onlyvisible", "--name", ".").split()
        return window not in ids

    def file(self, name):
        return os.path.join(self.folder, name)

    def geometry(self):
        shell = xdotool(self.wine.env, "getwindowgeometry", "--shell", self.window)
        values = dict(line.split("=", 1) for line in shell.splitlines() if "=" in line)
        return int(values["WIDTH"]), int(values["HEIGHT"])

    def click(self, window, x, y):
        xdotool(self.wine.env, "mousemove", "--window", window, str(x), str(y), "click", "1")

    def click_column(self, column):
        width, height = self.geometry()
        x = width * (2 * column + 1) // 14
        xdotool(self.wine.env, "mousemove", "--window", self.window, str(x),
                str(height * 2 // 3), "click", "1")

    def key(self, name, window=None):
        """Types the key into the focused window through the X server's test extension, as a
        user would; keys sent as synthetic events to one window can reach the next program."""
        xdotool(self.wine.env, "windowfocus", "--sync", window or self.window)
        xdotool(self.wine.env, "key", name)

    def type_text(self, window, text):
        xdotool(self.wine.env, "windowfocus", "--sync", window)
        xdotool(self.wine.env, "type", "--delay", "60", text)

    def close(self):
        """Closes the main window the way its close box does, and waits for the settings."""
        self.key("alt+F4")
        wait_for("the main window to close", EXIT_TIMEOUT, lambda: self.window_gone(self.window))

    def wait_for_exit(self):
        wait_for("the program to end", EXIT_TIMEOUT, lambda: self.process.poll() is not None)

    def end(self):
        """Ends whatever this run left running: every program of the test's Wine prefix."""
        still_shown = xdotool(self.wine.env, "search", "--onlyvisible", "--name", WINDOW_TITLE)
        if self.process.poll() is None or still_shown:
            self.wine.stop()
        if self.process.poll() is None:
            self.process.kill()
        self.process.wait()


def stays_for(seconds, probe, interval=0.25):
    """True if probe holds at every poll for the given number of seconds, else False."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if not probe():
            return False
        time.sleep(interval)
    return True


def unchanged_for(path, seconds):
    """True when the file's size stays the same for the given number of seconds."""
    before = os.path.getsize(path)
    time.sleep(seconds)
    return os.path.getsize(path) == before


def first_position_block(log):
    """The six board rows of the first position in the search log, top row first."""
    rows = re.findall(r"^((?: +\S){7}) *$", log, re.MULTILINE)
    return [row.split() for row in rows[:6]]


def check_first_game(game):
    """A click on column 3, the engine's answer in the log, then closing writes the settings."""
    game.click_column(3)
    log_path = game.file("brantic.txt")

    def answered():
        log = read_text(log_path)
        return log if log and "depth" in log and len(first_position_block(log)) == 6 else None

    log = wait_for("the engine's search log", ENGINE_TIMEOUT, answered)
    board = first_position_block(log)
    empty_above = all(cell == "." for row in board[:5] for cell in row)
    bottom = board[5]
    if not (empty_above and bottom[3] != "." and bottom.count(".") == 6):
        raise TestFailure("the log's first position does not show one stone in column 4:\n"
                          + "\n".join(" ".join(row) for row in board))
    # The log has no end marker: the search is over once it stops growing.
    wait_for("the search to end", ENGINE_TIMEOUT, lambda: unchanged_for(log_path, 3))

    if os.path.exists(game.file("vx.ini")):
        raise TestFailure("vx.ini was written before the window was closed")
    game.key("alt+F4")
    settings = wait_for("vx.ini", EXIT_TIMEOUT, lambda: read_text(game.file("vx.ini")))
    if settings != "1 1 0":
        raise TestFailure(f"vx.ini holds {settings!r}, expected '1 1 0'")
    game.wait_for_exit()


def check_quit_keeps_settings(game):
    """Key Q ends the program and leaves the settings file as it was."""
    game.key("q")
    game.wait_for_exit()
    settings = read_text(game.file("vx.ini"))
    if settings != QUIT_SETTINGS:
        raise TestFailure(f"Quit changed vx.ini to {settings!r}")


def check_save_into_another_folder(game):
    """Saving a game elsewhere writes it there; the settings still go to the program's folder."""
    os.makedirs(game.file("games"))
    game.click_column(3)
    wait_for("the engine's search log", ENGINE_TIMEOUT,
             lambda: os.path.exists(game.file("brantic.txt")))
    wait_for("the search to end", ENGINE_TIMEOUT,
             lambda: unchanged_for(game.file("brantic.txt"), 3))
    # The Save Game button is the toolbar's second (buttons are 23 pixels wide); the toolbar
    # lies below the menu bar.
    game.click(game.window, 33, 31)
    dialog = game.wait_for_window("^Save As$")
    game.type_text(dialog, "games\\first.vx")
    game.key("Return", dialog)
    saved = wait_for("the saved game", EXIT_TIMEOUT,
                     lambda: read_text(os.path.join(game.folder, "games", "first.vx")))
    numbers = saved.split()
    # The human's column, the engine's reply, and 40 empty entries.
    expected_shape = len(numbers) == 42 and numbers[0] == "3" and numbers[2:] == ["-1"] * 40
    if not expected_shape or numbers[1] not in list("0123456"):
        raise TestFailure(f"the saved game holds {saved!r}")
    game.close()
    settings = wait_for("vx.ini", EXIT_TIMEOUT, lambda: read_text(game.file("vx.ini")))
    if settings != "1 1 0":
        raise TestFailure(f"vx.ini holds {settings!r}, expected '1 1 0'")
    if os.path.exists(os.path.join(game.folder, "games", "vx.ini")):
        raise TestFailure("the settings were written into the folder of the saved game")


def check_about_box(game):
    """Key A opens the About box; Escape leaves it open, Enter closes it."""
    game.key("a")
    dialog = game.wait_for_window("^About Brantic$")
    game.key("Escape", dialog)
    if not stays_for(3, lambda: not game.window_gone(dialog)):
        raise TestFailure("Escape closed the About box")
    game.key("Return", dialog)
    wait_for("the About box to close", EXIT_TIMEOUT, lambda: game.window_gone(dialog))
    game.close()


# Search Win and Dumb, written by hand: Quit must not rewrite them.
QUIT_SETTINGS = "6 1 2\n"

# Name, check, and the settings file to start with (None: no file).
SCENARIOS = [("first game", check_first_game, None),
             ("quit", check_quit_keeps_settings, QUIT_SETTINGS),
             ("save into another folder", check_save_into_another_folder, None),
             ("about box", check_about_box, None)]


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    run_folder = os.path.abspath(sys.argv[1])
    program = os.path.join(run_folder, "brantic.exe")
    bmp = os.path.join(run_folder, "bmp")
    passes = failures = 0
    with tempfile.TemporaryDirectory(prefix="brantic-e2e-") as root:
        x = XServer()
        wine = None
        try:
            wine = Wine(os.path.join(root, "prefix"), x.display)
            for number, (name, check, settings) in enumerate(SCENARIOS):
                game = None
                try:
                    game = Game(wine, program, bmp, root, f"game{number}", settings)
                    check(game)
                    passes += 1
                    print(f"PASS {name}")
                except TestFailure as failure:
                    failures += 1
                    print(f"FAIL {name}: {failure}")
                finally:
                    if game:
                        game.end()
        except TestFailure as failure:
            failures += 1
            print(f"FAIL setup: {failure}")
        finally:
            if wine:
                wine.stop()
            x.stop()
    print(f"{passes} passed, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
