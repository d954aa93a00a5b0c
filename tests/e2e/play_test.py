"""Play: clicks, the engine's answers, Play, Back, Forward, New Game and two-player mode."""

import os
import re

from base import (EMPTY_BOARD, ENGINE_TIMEOUT, TestFailure, first_position_block, read_text,
                  stays_for, stones, unchanged_for, wait_for)
from wine_runner import TOOLBAR_BUTTON_Y, toolbar_button_x

# The toolbar's two-player button: after New, Save, Load, a separator, Back, Forward and Play.
TWO_PLAYERS_BUTTON_X = toolbar_button_x(6, 1)


def search_over(game):
    """Waits for the search log to appear and stop growing: it has no end marker."""
    log_path = game.own_file("brantic.txt")
    wait_for("the engine's search log", ENGINE_TIMEOUT,
             lambda: "depth" in (read_text(log_path) or ""))
    wait_for("the search to end", ENGINE_TIMEOUT, lambda: unchanged_for(log_path, 3))
    return read_text(log_path)


def board_with(stones_by_column):
    """An expected board from {column: 'YR'}, bottom stone first."""
    return [stones_by_column.get(c, "").ljust(6, ".") for c in range(7)]


def check_first_game(session):
    """A click on column 4, the engine's answer in the log, then closing writes the settings."""
    game = session.start()
    game.click_column(3)
    log = search_over(game)
    board = first_position_block(log)
    empty_above = all(cell == "." for row in board[:5] for cell in row)
    bottom = board[5] if len(board) == 6 else []
    if not (empty_above and len(bottom) == 7 and bottom[3] != "." and bottom.count(".") == 6):
        raise TestFailure("the log's first position does not show one stone in column 4:\n"
                          + "\n".join(" ".join(row) for row in board))
    if os.path.exists(game.file("vx.ini")):
        raise TestFailure("vx.ini was written before the window was closed")
    settings = game.settings_after_close()
    if settings != "1 1 0":
        raise TestFailure(f"vx.ini holds {settings!r}, expected '1 1 0'")


def check_engine_answer_on_screen(session):
    """The human's yellow stone and the engine's red answer show in the cells they went to."""
    game = session.start()
    game.calibrate()
    game.click_column(3)
    log = search_over(game)
    moves = re.findall(r"^depth \d+/\d+ move (\d+)", log, re.MULTILINE)
    if not moves:
        raise TestFailure("the search log names no move")
    answer = int(moves[-1]) - 1
    expected = board_with({3: "YR"} if answer == 3 else {3: "Y", answer: "R"})
    game.wait_for_board(f"yellow in column 4 and red in column {answer + 1}", expected)
    game.close()


def check_engine_opens(session):
    """Play on an empty board makes the engine drop the first stone, a yellow one."""
    game = session.start()
    game.calibrate()
    game.key("p")
    board = game.wait_for_board("the engine's first stone", lambda b: stones(b) == 1)
    if "Y....." not in board:
        raise TestFailure(f"the engine's first stone is not yellow: {board}")
    search_over(game)
    if game.board() != board:
        raise TestFailure("the board changed after the engine's first move")
    game.close()


def check_back_forward_new_game(session):
    """The arrow keys take the stones back and replay them; N empties the board."""
    game = session.start()
    game.calibrate()
    game.click_column(3)
    both = game.wait_for_board("the engine's answer", lambda b: stones(b) == 2)
    search_over(game)
    human_only = board_with({3: "Y"})
    steps = [("Left", human_only, "Back takes the engine's stone off"),
             ("Left", EMPTY_BOARD, "Back again takes the human's stone off"),
             ("Left", EMPTY_BOARD, "Back on an empty board does nothing"),
             ("Right", human_only, "Forward replays the human's stone"),
             ("Right", both, "Forward replays the engine's stone"),
             ("Right", both, "Forward at the end does nothing"),
             ("n", EMPTY_BOARD, "New Game empties the board")]
    for key, expected, what in steps:
        game.key(key)
        game.wait_for_board(what, expected, timeout=20)
    # After New Game the human plays yellow again.
    game.click_column(0)
    game.wait_for_board("a yellow stone in column 1 and an answer",
                        lambda b: b[0].startswith("Y") and stones(b) == 2)
    game.close()


def check_two_players_and_full_column(session):
    """In two-player mode (from the toolbar) clicks drop both colours and the engine stays
    silent; a click on a full column drops nothing and leaves the colour to move as it was."""
    game = session.start()
    game.calibrate()
    game.click(game.window, TWO_PLAYERS_BUTTON_X, TOOLBAR_BUTTON_Y)
    for _ in range(6):
        game.click_column(2)
    game.wait_for_board("a full column 3", board_with({2: "YRYRYR"}), timeout=30)
    game.click_column(2)
    game.click_column(4)
    game.wait_for_board("a yellow stone in column 5 and nothing more",
                        board_with({2: "YRYRYR", 4: "Y"}), timeout=30)
    game.click_column(4)
    game.wait_for_board("a red stone on it", board_with({2: "YRYRYR", 4: "YR"}), timeout=30)
    if not stays_for(3, lambda: not os.path.exists(game.own_file("brantic.txt"))):
        raise TestFailure("the engine searched in two-player mode")
    if game.board() != board_with({2: "YRYRYR", 4: "YR"}):
        raise TestFailure("the board changed without a click")
    game.close()


SCENARIOS = [("back, forward and new game", check_back_forward_new_game)]
# Run by the Windows runner only.
WINDOWS_ONLY = [("first game", check_first_game),
                ("engine answer on screen", check_engine_answer_on_screen),
                ("engine opens with Play", check_engine_opens),
                ("two players and a full column", check_two_players_and_full_column)]
