#!/usr/bin/env python3
"""End-to-end scenarios of the native program (brantic on Qt) under Xvfb, driven with xdotool.

Usage: native_run_all.py <folder holding brantic and bmp/> [name...]

Every scenario starts the program in a fresh folder, with a data folder of its own
(XDG_DATA_HOME), reads the board back from screenshots and the files the program leaves.
With names, only the scenarios whose names contain one of them run.
"""

import os
import subprocess
import sys
import tempfile
import time
import types

import harness
from end_of_game_test import WIN_AT_ONCE, WIN_POSITION, see_engine_win
from harness import (EMPTY_BOARD, EXIT_TIMEOUT, WINDOW_TIMEOUT, TestFailure, close_error_box,
                     drop_file, game_file_text, read_text, run_scenarios, wait_for, xdotool)
from play_test import board_with

WINDOW_TITLE = "^Brantic$"

# The menu bar: File, Command, Options, Help; items counted from 0.
FILE_MENU, OPTIONS_MENU = 0, 2
SAVE_GAME_ITEM, LOAD_GAME_ITEM = 0, 1
TWO_PLAYERS_ITEM = 2
# The File menu's title lies at the left end of the menu bar.
FILE_TITLE = (12, 10)


def step_forward(game, moves):
    """Forward once per move, each awaited on the screen before the next key."""
    for count in range(harness.stones(game.board()) + 1, moves + 1):
        game.key("Right")
        game.wait_for_board(f"{count} stones", lambda b, n=count: harness.stones(b) == n,
                            timeout=30)


class NativeGame(harness.Game):
    """One run of the native program in a folder of its own; the screen and input methods are
    the Wine harness's."""

    def __init__(self, session, folder, arguments=(), environment=None):
        self.session = session
        self.folder = folder
        self.data = os.path.join(folder, "data", "brantic")
        os.makedirs(folder, exist_ok=True)
        env = dict(session.env, XDG_DATA_HOME=os.path.join(folder, "data"), **(environment or {}))
        self.wine = types.SimpleNamespace(env=env)
        self.cells = None
        wait_for("earlier windows to close", EXIT_TIMEOUT,
                 lambda: not xdotool(env, "search", "--onlyvisible", "--name", WINDOW_TITLE))
        self.log = os.path.join(folder, "brantic.log")
        with open(self.log, "w") as log:
            self.process = subprocess.Popen([session.program, *arguments], cwd=folder, env=env,
                                            stdout=log, stderr=subprocess.STDOUT)
        try:
            # A program that ended cannot show its window: no need to wait out the time.
            self.window = wait_for(f"the window {WINDOW_TITLE}", WINDOW_TIMEOUT,
                                   lambda: self.find_window(WINDOW_TITLE)
                                   or self.process.poll() is not None and self.fail_start())
        except TestFailure as failure:
            state = "running" if self.process.poll() is None else f"ended {self.process.returncode}"
            raise TestFailure(f"{failure}; the program is {state}, its output: "
                              + (read_text(self.log) or "")[-2000:]) from None

    def fail_start(self):
        raise TestFailure("the program ended before its window appeared")

    def menu(self, menu_index, item_index):
        """Opens File with a click on its title, moves right to the menu and down to the item.
        A menu opened with a click has no item selected; one reached with Right has its first."""
        self.click(self.window, *FILE_TITLE)
        downs = item_index if menu_index else item_index + 1
        self.key(*(["Right"] * menu_index), *(["Down"] * downs), "Return")

    def dialog_with_path(self, title, name):
        """Types the full path into the file dialog and accepts it; Enter may first take the
        completion that the dialog offers."""
        dialog = self.wait_for_window(title)
        self.type_text(dialog, self.file(name))
        for _ in range(3):
            self.key("Return", window=dialog)
            if harness.stays_for(1, lambda: not self.window_gone(dialog)) is False:
                return
        raise TestFailure(f"the dialog {title} does not close")

    def load_game(self, name):
        self.menu(FILE_MENU, LOAD_GAME_ITEM)
        self.dialog_with_path("^Open$", name)

    def save_game(self, name):
        self.menu(FILE_MENU, SAVE_GAME_ITEM)
        self.dialog_with_path("^Save As$", name)

    def close(self):
        """Closes the window as a window manager's close button does."""
        subprocess.run([self.session.tool("wm_close"), self.window], env=self.wine.env,
                       timeout=30, check=True)
        wait_for("the main window to close", EXIT_TIMEOUT, lambda: self.window_gone(self.window))

    def end(self):
        if self.process.poll() is None:
            self.process.kill()
        self.process.wait()


class NativeSession:
    def __init__(self, root, run_folder):
        self.root = root
        self.program = os.path.join(run_folder, "brantic")
        self.x = harness.XServer()
        runtime = os.path.join(root, "runtime")
        os.makedirs(runtime, mode=0o700)
        self.env = dict(os.environ, DISPLAY=self.x.display, QT_QPA_PLATFORM="xcb",
                        HOME=os.path.join(root, "home"), XDG_RUNTIME_DIR=runtime)
        self.games = []
        self.folders = 0

    tool = harness.Session.tool

    def start(self, files=None, arguments=(), environment=None, pipes=()):
        """A run in a new folder holding the given files and named pipes."""
        self.folders += 1
        folder = os.path.join(self.root, f"game{self.folders}")
        os.makedirs(folder)
        for name, text in (files or {}).items():
            with open(os.path.join(folder, name), "w", encoding="latin-1", newline="") as f:
                f.write(text)
        for name in pipes:
            os.mkfifo(os.path.join(folder, name))
        game = NativeGame(self, folder, [os.path.join(folder, a) for a in arguments], environment)
        self.games.append(game)
        return game

    end_games = harness.Session.end_games

    def stop(self):
        self.end_games()
        self.x.stop()


def check_engine_wins(session):
    """A loaded won position through the Open dialog, Play: the engine's win under "game over",
    then the empty board."""
    game = session.start(files={"position.vx": game_file_text(WIN_AT_ONCE)})
    game.calibrate()
    game.load_game("position.vx")
    step_forward(game, len(WIN_AT_ONCE))
    game.wait_for_board("the loaded position", WIN_POSITION, timeout=30)
    see_engine_win(game)


def check_back_forward_new(session):
    """A click and the engine's answer; Back, Forward and New Game with their keys."""
    game = session.start()
    game.click_column(3)
    answered = game.wait_for_board("the engine's answer", lambda b: harness.stones(b) == 2)
    game.key("Left")
    game.wait_for_board("one move taken back", lambda b: harness.stones(b) == 1, timeout=30)
    game.key("Right")
    game.wait_for_board("the move replayed", answered, timeout=30)
    game.key("n")
    game.wait_for_board("a new game", EMPTY_BOARD, timeout=30)


def play_two_players(game, columns):
    game.menu(OPTIONS_MENU, TWO_PLAYERS_ITEM)
    for column in columns:
        before = harness.stones(game.board())
        game.click_column(column)
        game.wait_for_board("the stone", lambda b: harness.stones(b) == before + 1, timeout=30)


def check_two_players_save_and_load(session):
    """Two players take turns without the engine; the game saved and loaded again through the
    file dialogs."""
    game = session.start()
    game.calibrate()
    play_two_players(game, [0, 0, 1])
    if harness.stays_for(2, lambda: harness.stones(game.board()) == 3) is False:
        raise TestFailure("the engine moved in two-player mode")
    game.wait_for_board("the two players' stones", board_with({0: "YR", 1: "Y"}), timeout=30)
    game.save_game("saved.vx")
    saved = wait_for("the saved game", EXIT_TIMEOUT, lambda: read_text(game.file("saved.vx")))
    if saved != game_file_text([0, 0, 1]):
        raise TestFailure(f"the game was saved as {saved!r}")
    game.key("n")
    game.wait_for_board("a new game", EMPTY_BOARD, timeout=30)
    game.load_game("saved.vx")
    step_forward(game, 3)
    game.wait_for_board("the loaded game", board_with({0: "YR", 1: "Y"}), timeout=30)


def check_overwrite_asks(session):
    """Saving over an existing game asks first; refusing keeps the file as it was."""
    game = session.start(files={"kept.vx": "kept"})
    game.calibrate()
    play_two_players(game, [2])
    game.menu(FILE_MENU, SAVE_GAME_ITEM)
    dialog = game.wait_for_window("^Save As$")
    game.type_text(dialog, game.file("kept.vx"))
    game.key("Return", window=dialog)

    def question():
        shown = xdotool(game.wine.env, "search", "--onlyvisible", "--name", "^Save As$").split()
        return next((w for w in shown if w != dialog), None)
    box = wait_for("the question before replacing the file", WINDOW_TIMEOUT, question)
    game.key("n", window=box)
    wait_for("the question to close", EXIT_TIMEOUT, lambda: game.window_gone(box))
    game.key("Escape", window=dialog)
    wait_for("the Save dialog to close", EXIT_TIMEOUT, lambda: game.window_gone(dialog))
    if game.read("kept.vx") != "kept":
        raise TestFailure("the refused save replaced the file")


def check_dropped_file_loads(session):
    """A game file dropped through XDND empties the board and loads the game for replaying."""
    game = session.start(files={"dropped.vx": game_file_text([3, 3, 4])})
    game.calibrate()
    play_two_players(game, [0, 0])
    drop_file(game, "dropped.vx")
    game.wait_for_board("the empty board after the drop", EMPTY_BOARD, timeout=30)
    step_forward(game, 3)
    game.wait_for_board("the dropped game replayed", board_with({3: "YR", 4: "Y"}), timeout=30)


def check_command_line_file_and_closing(session):
    """A game named on the command line is loaded; closing writes vx.ini in the data folder."""
    game = session.start(files={"start.vx": game_file_text([5, 5])}, arguments=["start.vx"])
    game.calibrate()
    step_forward(game, 2)
    game.wait_for_board("the game from the command line", board_with({5: "YR"}), timeout=30)
    if os.path.exists(os.path.join(game.data, "vx.ini")):
        raise TestFailure("vx.ini was written before the window was closed")
    game.close()
    wait_for("the program to end", EXIT_TIMEOUT, lambda: game.process.poll() is not None)
    settings = read_text(os.path.join(game.data, "vx.ini"))
    if settings != "1 1 0":
        raise TestFailure(f"closing wrote {settings!r} into the data folder's vx.ini")
    if os.path.exists(game.file("vx.ini")):
        raise TestFailure("vx.ini was written into the working folder")


def check_help_without_viewer(session):
    """With nothing on the system that opens a page (no browser, no application for HTML),
    Help (key H) says so in the box "Error !", as any other failure to open a page does."""
    nothing = os.path.join(session.root, "nothing")
    os.makedirs(nothing, exist_ok=True)
    game = session.start(environment={"BROWSER": "no-such-browser", "XDG_DATA_DIRS": nothing,
                                      "XDG_CONFIG_DIRS": nothing})
    game.key("h")
    box = game.wait_for_window("^Error !$")
    game.key("Return", window=box)
    wait_for("the message box to close", EXIT_TIMEOUT, lambda: game.window_gone(box))
    game.close()


def check_refused_files_keep_the_game(session):
    """A named pipe dropped on the board and a binary file chosen in the Open dialog are refused
    in the box "Error !" without the window waiting on the pipe; the game stays and goes on."""
    game = session.start(files={"binary.vx": "\x7fELF\x02\x01\x00\xff"}, pipes=["pipe.vx"])
    game.calibrate()
    play_two_players(game, [0, 0])
    position = board_with({0: "YR"})
    drop_file(game, "pipe.vx")
    close_error_box(game)
    game.load_game("binary.vx")
    close_error_box(game)
    game.wait_for_board("the game as it was", position, timeout=30)
    game.click_column(1)
    game.wait_for_board("the game going on", board_with({0: "YR", 1: "Y"}), timeout=30)


def check_command_line_pipe_is_refused(session):
    """A named pipe given on the command line is refused in a box; the empty board then plays."""
    game = session.start(arguments=["pipe.vx"], pipes=["pipe.vx"])
    close_error_box(game)
    game.calibrate()
    game.click_column(3)
    game.wait_for_board("a move on the empty board", lambda b: harness.stones(b) >= 1)


def check_unwritable_settings_are_said(session):
    """A folder where vx.ini belongs: closing says so in the box "Error !" while the main window
    is still there, and the program ends once the box is closed."""
    game = session.start()
    os.makedirs(os.path.join(game.data, "vx.ini"))
    subprocess.run([session.tool("wm_close"), game.window], env=game.wine.env, timeout=30,
                   check=True)
    box = game.wait_for_window("^Error !$")
    if game.window_gone(game.window):
        raise TestFailure("the main window went before the box was closed")
    game.key("Return", window=box)
    wait_for("the program to end", EXIT_TIMEOUT, lambda: game.process.poll() is not None)


SCENARIOS = [("engine wins", check_engine_wins),
             ("back forward new", check_back_forward_new),
             ("two players save and load", check_two_players_save_and_load),
             ("overwrite asks", check_overwrite_asks),
             ("dropped file loads", check_dropped_file_loads),
             ("command line file and closing", check_command_line_file_and_closing),
             ("help without viewer", check_help_without_viewer),
             ("refused files keep the game", check_refused_files_keep_the_game),
             ("command line pipe is refused", check_command_line_pipe_is_refused),
             ("unwritable settings are said", check_unwritable_settings_are_said)]


def main():
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    run_folder, wanted = os.path.abspath(sys.argv[1]), sys.argv[2:]
    scenarios = [s for s in SCENARIOS if not wanted or any(w in s[0] for w in wanted)]
    began = time.monotonic()
    with tempfile.TemporaryDirectory(prefix="brantic-native-e2e-") as root:
        session = NativeSession(root, run_folder)
        failures = run_scenarios(session, scenarios)
    print(f"{len(scenarios) - failures} passed, {failures} failed in "
          f"{time.monotonic() - began:.0f} s")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
