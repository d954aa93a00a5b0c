"""Input that reaches the main window while a message box or a file dialog is up: the game it
leaves behind is whole."""

from end_of_game_test import WIN_AT_ONCE, WIN_POSITION, replay
from base import (EMPTY_BOARD, ENGINE_TIMEOUT, EXIT_TIMEOUT, TestFailure, game_file_text,
                  read_text, stays_for, unchanged_for, wait_for)
from menus import FILE_MENU, LOAD_GAME_ITEM
from program import drop_file
from play_test import board_with

DROPPED = [3, 3, 4]
DROPPED_POSITION = board_with({3: "YR", 4: "Y"})


def check_drop_under_end_of_game_box(session):
    """A game dropped while "game over" is up is held and loaded once the box has closed: its
    moves step through afterwards."""
    game = session.start(files={"dropped.vx": game_file_text(DROPPED)})
    game.calibrate()
    replay(game, WIN_AT_ONCE, WIN_POSITION)
    game.key("p")
    box = game.wait_for_window("^game over$", ENGINE_TIMEOUT)
    drop_file(game, "dropped.vx")
    game.key("Return", window=box)
    wait_for("the message box to close", EXIT_TIMEOUT, lambda: game.window_gone(box))
    game.wait_for_board("the empty board after the game", EMPTY_BOARD, timeout=30)
    game.step_forward(len(DROPPED))
    game.wait_for_board("the dropped game replayed", DROPPED_POSITION, timeout=30)
    game.close()


def check_click_under_open_dialog(session):
    """A click on the board while the Open dialog is up, and the engine's reply to it, leave no
    trace: the game chosen loads into an empty board, steps through and back."""
    game = session.start(files={"chosen.vx": game_file_text([0, 1, 2])})
    game.calibrate()
    game.menu(FILE_MENU, LOAD_GAME_ITEM)
    dialog = game.wait_for_window("^Open$")
    game.click_column(3)
    # If the click was taken, let its search run out and post its reply while the dialog is up.
    log = game.own_file("brantic.txt")
    if not stays_for(5, lambda: "depth" not in (read_text(log) or "")):
        wait_for("the search to end", ENGINE_TIMEOUT, lambda: unchanged_for(log, 3))
    game.type_file_name(dialog, "chosen.vx")
    game.key("Return", window=dialog)
    wait_for("the Open dialog to close", EXIT_TIMEOUT, lambda: game.window_gone(dialog))
    game.wait_for_board("the empty board after loading", EMPTY_BOARD, timeout=30)
    game.key("Right", "Right", "Right")
    position = board_with({0: "Y", 1: "R", 2: "Y"})
    game.wait_for_board("the chosen game replayed", position, timeout=30)
    if not stays_for(3, lambda: game.board() == position):
        raise TestFailure(f"the replayed game changed to {game.board()}")
    game.key("Left", "Left", "Left")
    game.wait_for_board("the chosen game stepped back", EMPTY_BOARD, timeout=30)
    game.close()


SCENARIOS = [("drop under the end-of-game box", check_drop_under_end_of_game_box)]
# The Windows file dialog's name box is clicked into where it lies.
WINDOWS_ONLY = [("click under the Open dialog", check_click_under_open_dialog)]
