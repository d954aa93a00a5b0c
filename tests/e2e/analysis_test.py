"""The analysis levels: Game Theoretic Values drops no stone; Play stops a long search."""

from end_of_game_test import WIN_AT_ONCE, WIN_POSITION, replay
from base import TestFailure, stones, wait_for
from play_test import search_over

GAME_THEORETIC_VALUES = "5 1 0"
INFINITE = "4 1 0"


def check_game_theoretic_values(session):
    """Play analyses the position, writing the search to the log, and drops no stone."""
    game = session.start(GAME_THEORETIC_VALUES)
    game.calibrate()
    replay(game, WIN_AT_ONCE, WIN_POSITION)
    game.key("p")
    log = search_over(game)
    if "depth" not in log:
        raise TestFailure("the analysis wrote no depth line to the log")
    board = game.board()
    if board != WIN_POSITION:
        raise TestFailure(f"the analysis changed the board: {board}")
    game.close()


def check_play_stops_search(session):
    """Without a time limit the engine thinks until Play, and then moves at once."""
    game = session.start(INFINITE)
    game.calibrate()
    game.click_column(3)
    wait_for("the search to reach the log", 60,
             lambda: "depth" in (game.read_own("brantic.txt") or ""))
    board = game.board()
    if stones(board) != 1:
        raise TestFailure(f"the engine moved without a time limit: {board}")
    game.key("p")
    game.wait_for_board("the engine's move after Play", lambda b: stones(b) == 2, timeout=30)
    game.close()


SCENARIOS = [("game theoretic values", check_game_theoretic_values),
             ("play stops a long search", check_play_stops_search)]
