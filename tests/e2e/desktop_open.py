#!/usr/bin/env python3
"""A game file opened the way a desktop opens it starts the installed program with the game.

Usage: desktop_open.py OPENER...   (for example: gio open, or xdg-open)

On an X server of its own with a fresh HOME, the opener is given a game file; the program's
window must appear with the game loaded, shown by stepping forward through it.
"""

import os
import subprocess
import sys
import tempfile

from base import EXIT_TIMEOUT, WINDOW_TIMEOUT, TestFailure, XServer, game_file_text, wait_for
from play_test import board_with
from program import Game

MOVES = [3, 3, 4]


class OpenedGame(Game):
    """The program as the opener started it, in no folder of the test's own."""

    def __init__(self, env, opener, path):
        super().__init__(None, os.path.dirname(path), env)
        self.opener = subprocess.Popen([*opener, path], env=env, stdout=subprocess.DEVNULL,
                                       stderr=subprocess.DEVNULL)
        self.window = self.wait_for_window("^Brantic$", WINDOW_TIMEOUT)

    def end(self):
        # Ctrl+Q closes the window as its close button does.
        self.key("ctrl+q")
        wait_for("the window to close", EXIT_TIMEOUT, lambda: self.window_gone(self.window))
        try:
            self.opener.wait(timeout=EXIT_TIMEOUT)
        except subprocess.TimeoutExpired:
            self.opener.kill()
            self.opener.wait()


def main():
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    with tempfile.TemporaryDirectory(prefix="brantic-desktop-open-") as root:
        path = os.path.join(root, "opened.vx")
        with open(path, "w", encoding="latin-1") as f:
            f.write(game_file_text(MOVES))
        x = XServer()
        runtime = os.path.join(root, "runtime")
        os.makedirs(runtime, mode=0o700)
        env = dict(os.environ, DISPLAY=x.display, HOME=os.path.join(root, "home"),
                   XDG_RUNTIME_DIR=runtime)
        env.pop("XDG_DATA_HOME", None)
        game = None
        try:
            game = OpenedGame(env, sys.argv[1:], path)
            game.calibrate()
            game.step_forward(len(MOVES))
            game.wait_for_board("the opened game", board_with({3: "YR", 4: "Y"}), timeout=30)
        except TestFailure as failure:
            print(f"FAIL {' '.join(sys.argv[1:])}: {failure}")
            return 1
        finally:
            if game:
                game.end()
            x.stop()
    print(f"PASS {' '.join(sys.argv[1:])} opens the game")
    return 0


if __name__ == "__main__":
    sys.exit(main())
