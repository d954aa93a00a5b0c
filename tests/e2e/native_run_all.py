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
import time

import modal_test
import native_desktop_test
import runner
from base import (EMPTY_BOARD, EXIT_TIMEOUT, WINDOW_TIMEOUT, TestFailure, game_file_text,
                  read_text, stays_for, stones, wait_for, xdotool)
from end_of_game_test import WIN_AT_ONCE, WIN_POSITION, see_engine_win
from menus import FILE_MENU, OPTIONS_MENU, SAVE_GAME_ITEM, TWO_PLAYERS_ITEM
from native_runner import NativeSession, step_forward
from play_test import board_with
from program import close_error_box, drop_file
from show_analysis_test import check_empty_board_decided_at_once, check_marks_on_a_known_position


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
    answered = game.wait_for_board("the engine's answer", lambda b: stones(b) == 2)
    game.key("Left")
    game.wait_for_board("one move taken back", lambda b: stones(b) == 1, timeout=30)
    game.key("Right")
    game.wait_for_board("the move replayed", answered, timeout=30)
    game.key("n")
    game.wait_for_board("a new game", EMPTY_BOARD, timeout=30)


def play_two_players(game, columns):
    game.menu(OPTIONS_MENU, TWO_PLAYERS_ITEM)
    for column in columns:
        before = stones(game.board())
        game.click_column(column)
        game.wait_for_board("the stone", lambda b: stones(b) == before + 1, timeout=30)


def check_two_players_save_and_load(session):
    """Two players take turns without the engine; the game saved and loaded again through the
    file dialogs."""
    game = session.start()
    game.calibrate()
    play_two_players(game, [0, 0, 1])
    if stays_for(2, lambda: stones(game.board()) == 3) is False:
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
        shown = xdotool(game.env, "search", "--onlyvisible", "--name", "^Save As$").split()
        return next((w for w in shown if w != dialog), None)
    box = wait_for("the question before replacing the file", WINDOW_TIMEOUT, question)
    game.key("n", window=box)
    wait_for("the question to close", EXIT_TIMEOUT, lambda: game.window_gone(box))
    game.key("Escape", window=dialog)
    wait_for("the Save dialog to close", EXIT_TIMEOUT, lambda: game.window_gone(dialog))
    if game.read("kept.vx") != "kept":
        raise TestFailure("the refused save replaced the file")


def check_focus_returns_after_the_replace_question(session, attempts=20):
    """Ctrl+S, an existing name, Return, then Alt+Y on the question whether to replace it: once
    both have closed, the next key reaches the main window without a click, every time."""
    game = session.start(files={"kept.vx": "kept"})
    game.calibrate()
    game.menu(OPTIONS_MENU, TWO_PLAYERS_ITEM)
    for attempt in range(attempts):
        game.key("ctrl+s")
        dialog = game.wait_for_window("^Save As$")
        game.type_text(dialog, game.file("kept.vx"))
        game.key("Return", window=dialog)

        def question():
            shown = xdotool(game.env, "search", "--onlyvisible", "--name", "^Save As$").split()
            return next((w for w in shown if w != dialog), None)
        box = wait_for("the question before replacing the file", WINDOW_TIMEOUT, question)
        game.key("alt+y", window=box)
        wait_for("the question and the dialog to close", EXIT_TIMEOUT,
                 lambda: game.window_gone(box) and game.window_gone(dialog))
        before = stones(game.board())
        wait_for("the game saved", EXIT_TIMEOUT, lambda: game.read("kept.vx") != "kept")
        # As a player does: a moment later, a key typed into whatever has the focus now.
        time.sleep(1)
        xdotool(game.env, "key", str(attempt % 7 + 1))
        try:
            game.wait_for_board("the stone of the key", lambda b: stones(b) == before + 1,
                                timeout=10)
        except TestFailure:
            raise TestFailure(f"after save {attempt + 1} the main window did not take the key; "
                              "focus: " + xdotool(game.env, "getwindowfocus")) from None
        game.write("kept.vx", "kept")
    game.close()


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
    close_error_box(game)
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
    game.wait_for_board("a move on the empty board", lambda b: stones(b) >= 1)


def check_unwritable_settings_are_said(session):
    """A folder where vx.ini belongs: closing says so in the box "Error !" while the main window
    is still there, and the program ends once the box is closed."""
    game = session.start()
    os.makedirs(os.path.join(game.data, "vx.ini"))
    subprocess.run([session.tool("wm_close"), game.window], env=game.env, timeout=30,
                   check=True)
    box = game.wait_for_window("^Error !$")
    if game.window_gone(game.window):
        raise TestFailure("the main window went before the box was closed")
    game.key("Return", window=box)
    wait_for("the program to end", EXIT_TIMEOUT, lambda: game.process.poll() is not None)


def check_no_display_is_said_in_one_line(session):
    """Without a display to open, the program says so in one line and exits with status 1."""
    folder = session.new_folder()
    os.makedirs(folder)
    for display, line in ((None, "brantic: cannot open the display (DISPLAY is not set)"),
                          (":65530", "brantic: cannot open the display :65530")):
        env = {k: v for k, v in session.env.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
        if display:
            env["DISPLAY"] = display
        result = subprocess.run([session.program], cwd=folder, env=env, capture_output=True,
                                text=True, timeout=60, check=False)
        if (result.returncode, result.stdout, result.stderr) != (1, "", line + "\n"):
            raise TestFailure(f"with DISPLAY {display}: status {result.returncode}, output "
                              f"{result.stdout!r}, errors {result.stderr!r}")


SCENARIOS = [("engine wins", check_engine_wins),
             ("back forward new", check_back_forward_new),
             ("two players save and load", check_two_players_save_and_load),
             ("overwrite asks", check_overwrite_asks),
             ("dropped file loads", check_dropped_file_loads),
             ("command line file and closing", check_command_line_file_and_closing),
             ("help without viewer", check_help_without_viewer),
             ("refused files keep the game", check_refused_files_keep_the_game),
             ("command line pipe is refused", check_command_line_pipe_is_refused),
             ("unwritable settings are said", check_unwritable_settings_are_said),
             ("no display is said in one line", check_no_display_is_said_in_one_line),
             ("focus returns after the replace question",
              check_focus_returns_after_the_replace_question),
             ("drop under the end-of-game box", modal_test.check_drop_under_end_of_game_box),
             *native_desktop_test.SCENARIOS,
             ("show analysis", lambda session: check_marks_on_a_known_position(session, "qt")),
             ("empty board decided at once",
              lambda session: check_empty_board_decided_at_once(session, "qt"))]



if __name__ == "__main__":
    sys.exit(runner.main(__doc__, 1, SCENARIOS, NativeSession))
