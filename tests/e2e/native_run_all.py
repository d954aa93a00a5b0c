#!/usr/bin/env python3
"""End-to-end scenarios of the native program (brantic on Qt) under Xvfb, driven with xdotool.

Usage: native_run_all.py <folder holding brantic and bmp/> [name...]

Every scenario starts the program in a fresh folder, with a data folder of its own
(XDG_DATA_HOME), reads the board back from screenshots and the files the program leaves.
With names, only the scenarios whose names contain one of them run.
"""

import os
import sys

import runner
from base import (EMPTY_BOARD, EXIT_TIMEOUT, WINDOW_TIMEOUT, TestFailure, game_file_text,
                  read_text, stays_for, stones, wait_for, xdotool)
from end_of_game_test import WIN_AT_ONCE, WIN_POSITION, see_engine_win
from menus import FILE_MENU, OPTIONS_MENU, SAVE_GAME_ITEM, TWO_PLAYERS_ITEM
from native_runner import NativeSession, step_forward
from play_test import board_with
from program import drop_file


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


SCENARIOS = [("engine wins", check_engine_wins),
             ("back forward new", check_back_forward_new),
             ("two players save and load", check_two_players_save_and_load),
             ("overwrite asks", check_overwrite_asks),
             ("dropped file loads", check_dropped_file_loads),
             ("command line file and closing", check_command_line_file_and_closing)]



if __name__ == "__main__":
    sys.exit(runner.main(__doc__, 1, SCENARIOS, NativeSession))
