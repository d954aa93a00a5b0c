"""The end of a game: the engine's winning move, the message, the emptied board, and saving
the finished game."""

from base import (EMPTY_BOARD, EXIT_TIMEOUT, ENGINE_TIMEOUT, TestFailure, game_file_text,
                  read_text, wait_for)

# Yellow and red three high in columns 1 and 7; yellow to move wins in column 1.
WIN_AT_ONCE = [0, 6, 0, 6, 0, 6]
WIN_POSITION = ["YYY...", "......", "......", "......", "......", "......", "RRR..."]


def replay(game, moves, position):
    """Loads a game file through the Open dialog and steps through it with the right arrow."""
    game.write("position.vx", game_file_text(moves))
    game.load_game("position.vx")
    game.wait_for_board("the empty board after loading", EMPTY_BOARD, timeout=30)
    game.step_forward(len(moves))
    game.wait_for_board("the loaded position", position, timeout=30)


def see_engine_win(game):
    """Play in WIN_POSITION: the engine's winning stone under "game over", then, once the
    message is dismissed, the empty board."""
    game.key("p")
    box = game.wait_for_window("^game over$", ENGINE_TIMEOUT)
    # The board is emptied only once the message has been dismissed.
    board = game.board()
    if board[0] != "YYYY..":
        raise TestFailure(f"the winning stone is not shown under the message: {board}")
    game.key("Return", window=box)
    wait_for("the message box to close", EXIT_TIMEOUT, lambda: game.window_gone(box))
    game.wait_for_board("the empty board after the game", EMPTY_BOARD, timeout=30)


def check_engine_wins(session):
    """Play in a won position: "I win" under "game over", then an empty board, and Save Game
    still writes the finished game."""
    game = session.start()
    game.calibrate()
    replay(game, WIN_AT_ONCE, WIN_POSITION)
    see_engine_win(game)
    game.save_game("finished.vx")
    saved = wait_for("the saved game", EXIT_TIMEOUT, lambda: read_text(game.file("finished.vx")))
    if saved != game_file_text(WIN_AT_ONCE + [0]):
        raise TestFailure(f"the finished game was saved as {saved!r}")
    game.close()


SCENARIOS = [("engine wins", check_engine_wins)]
