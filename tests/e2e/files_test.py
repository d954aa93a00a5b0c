"""Game files through the Save and Load dialogs."""

import os

from base import (EMPTY_BOARD, EXIT_TIMEOUT, WINDOW_TIMEOUT, TestFailure, game_file_text, read_text,
                  stays_for, wait_for, xdotool)
from menus import FILE_MENU, SAVE_GAME_ITEM
from play_test import board_with, search_over
from program import close_error_box, drop_file
from wine_runner import TOOLBAR_BUTTON_Y, toolbar_button_x


def check_save_into_another_folder(session):
    """Saving a game elsewhere writes it there; the settings still go to the program's folder."""
    game = session.start()
    os.makedirs(game.file("games"))
    game.click_column(3)
    search_over(game)
    # The Save Game button is the toolbar's second.
    game.click(game.window, toolbar_button_x(1, 0), TOOLBAR_BUTTON_Y)
    dialog = game.wait_for_window("^Save As$")
    game.type_text(dialog, game.windows_path("games/first.vx"))
    game.key("Return", window=dialog)
    saved = wait_for("the saved game", EXIT_TIMEOUT,
                     lambda: read_text(os.path.join(game.folder, "games", "first.vx")))
    numbers = saved.split()
    # The human's column, the engine's reply, and 40 empty entries.
    expected_shape = len(numbers) == 42 and numbers[0] == "3" and numbers[2:] == ["-1"] * 40
    if not expected_shape or numbers[1] not in list("0123456"):
        raise TestFailure(f"the saved game holds {saved!r}")
    settings = game.settings_after_close()
    if settings != "1 1 0":
        raise TestFailure(f"vx.ini holds {settings!r}, expected '1 1 0'")
    if os.path.exists(os.path.join(game.folder, "games", "vx.ini")):
        raise TestFailure("the settings were written into the folder of the saved game")


def check_save_and_load(session):
    """Two players take turns without the engine; a name typed without an extension is saved
    under the name the program gives it, and no other; loading it replays the game."""
    game = session.start()
    game.calibrate()
    game.play_two_player_moves([3, 3, 4])
    position = board_with({3: "YR", 4: "Y"})
    if not stays_for(2, lambda: game.board() == position):
        raise TestFailure("the engine moved in two-player mode")
    game.save_game("plain")
    name = game.saved_name("plain")
    saved = wait_for("the saved game", EXIT_TIMEOUT, lambda: game.read(name))
    if saved != game_file_text([3, 3, 4]):
        raise TestFailure(f"the game was saved as {saved!r}")
    for other in {"plain", "plain.vx"} - {name}:
        if os.path.exists(game.file(other)):
            raise TestFailure(f"the game was saved as {other} too")
    game.key("n")
    game.wait_for_board("the empty board after New Game", EMPTY_BOARD, timeout=30)
    game.load_game(name)
    game.step_forward(3)
    game.wait_for_board("the loaded game replayed", position, timeout=30)
    game.close()


def save_over(game, name):
    """File > Save Game, the name of an existing file and Enter: the dialog and the question
    whether to replace the file."""
    game.menu(FILE_MENU, SAVE_GAME_ITEM)
    dialog = game.wait_for_window("^Save As$")
    game.enter_file_name(dialog, name)
    game.key("Return", window=dialog)
    return dialog, game.question_over(dialog)


def check_overwrite_asks(session):
    """Saving over an existing file asks first and replaces nothing before the answer: No keeps
    the file, and Escape then closes the dialog; Yes replaces it."""
    old = game_file_text([6, 6, 6])
    game = session.start(files={"old.vx": old})
    game.calibrate()
    game.play_two_player_moves([1])
    dialog, asked = save_over(game, "old.vx")
    if game.read("old.vx") != old:
        raise TestFailure("the file was replaced before the question was answered")
    game.key("n", window=asked)
    wait_for("the question to close", EXIT_TIMEOUT, lambda: game.window_gone(asked))
    game.key("Escape", window=dialog)
    wait_for("the Save dialog to close", EXIT_TIMEOUT, lambda: game.window_gone(dialog))
    if game.read("old.vx") != old:
        raise TestFailure("the refused save replaced the file")
    dialog, asked = save_over(game, "old.vx")
    game.key("y", window=asked)
    wait_for("the file to be replaced", EXIT_TIMEOUT,
             lambda: game.read("old.vx") == game_file_text([1]))
    wait_for("the Save dialog to close", EXIT_TIMEOUT, lambda: game.window_gone(dialog))
    game.close()


def check_dropped_file_loads(session):
    """A game file dropped on the board empties it and loads the game for replaying."""
    game = session.start(files={"dropped.vx": game_file_text([3, 3, 4])})
    game.calibrate()
    # Two stones, so that the drop has a board to empty and yellow is to move again.
    game.play_two_player_moves([0, 0])
    drop_file(game, "dropped.vx")
    game.wait_for_board("the empty board after the drop", EMPTY_BOARD, timeout=30)
    game.step_forward(3)
    game.wait_for_board("the dropped game replayed", board_with({3: "YR", 4: "Y"}), timeout=30)
    game.close()


def check_non_latin_name_loads_and_drops(session):
    """A game file whose name is outside the Windows code page loads through the Open dialog and
    through a drop."""
    name = "игра.vx"
    game = session.start(files={name: game_file_text([3, 3, 4])})
    game.calibrate()
    position = board_with({3: "YR", 4: "Y"})
    game.load_game(name)
    game.step_forward(3)
    game.wait_for_board("the loaded game replayed", position, timeout=30)
    game.key("n")
    game.wait_for_board("the empty board after New Game", EMPTY_BOARD, timeout=30)
    drop_file(game, name)
    game.step_forward(3)
    game.wait_for_board("the dropped game replayed", position, timeout=30)
    game.close()


def long_name(game, length):
    """A file name in nested folders of the run's folder whose full path as Wine shows it has
    the given length; the folders are made."""
    base = len(game.windows_path("")) + len("long.vx")
    folders, left = [], length - base
    while left > 0:
        part = min(left - 1, 100) if left > 1 else 0
        if part <= 0:
            raise TestFailure(f"the run's folder is too deep for a path of {length} characters")
        folders.append("d" * part)
        left -= part + 1
    name = "/".join(folders + ["long.vx"])
    os.makedirs(game.file(os.path.dirname(name)))
    if len(game.windows_path(name)) != length:
        raise TestFailure(f"the long path has {len(game.windows_path(name))} characters")
    return name


def check_unusual_names_round_trip(session):
    """A game saved under names with accented, Greek, Cyrillic and Japanese letters, and one at
    a full path of 250 characters, is written as it was played and loads back into the same
    game."""
    game = session.start()
    game.calibrate()
    game.play_two_player_moves([3, 3, 4])
    position = board_with({3: "YR", 4: "Y"})
    game.wait_for_board("three stones", position, timeout=30)
    for name in ["partie-été.vx", "Ωmega-игра.vx", "日本.vx", long_name(game, 250)]:
        game.save_game(name)
        saved = wait_for(f"the game saved as {name}", EXIT_TIMEOUT, lambda: game.read(name))
        if saved != game_file_text([3, 3, 4]):
            raise TestFailure(f"{name} holds {saved!r}")
        game.key("n")
        game.wait_for_board("the empty board after New Game", EMPTY_BOARD, timeout=30)
        game.load_game(name)
        game.step_forward(3)
        game.wait_for_board(f"{name} replayed", position, timeout=30)
    game.close()


def check_failed_save_says_so(session):
    """Saving over a read-only game file: the error box "Error !" comes, the file stays as it
    was, and the status bar no longer claims the earlier save."""
    kept = game_file_text([6])
    game = session.start(files={"locked.vx": kept})
    os.chmod(game.file("locked.vx"), 0o444)
    game.play_two_player_moves([1])
    game.save_game("first.vx")
    wait_for("the first save", EXIT_TIMEOUT, lambda: game.status_text() == "Game saved!")
    dialog = game.save_game("locked.vx")
    game.key("Return", window=game.question_over(dialog))
    box = game.wait_for_window("^Error !$")
    if game.read("locked.vx") != kept:
        raise TestFailure(f"the read-only file was replaced by {game.read('locked.vx')!r}")
    # The status bar follows the program's status line at its next timer tick.
    wait_for("the status bar to drop its claim of the earlier save", WINDOW_TIMEOUT,
             lambda: game.status_text() != "Game saved!")
    game.key("Return", window=box)
    wait_for("the error box to close", EXIT_TIMEOUT, lambda: game.window_gone(box))
    game.close()


# A binary file at a path of about 200 characters, in two folders: far wider than the screen
# on one line.
LONG_BINARY = "d" * 100 + "/" + "e" * 60 + "/binary.vx"


def check_refused_files_keep_the_game(session):
    """A binary file chosen in the Open dialog, one dropped from a long path, a dropped folder
    and a dropped named pipe are refused in the box "Error !", the window not waiting on the
    pipe; the long path's box fits on the screen; the game on the board stays as it was and
    goes on."""
    binary = "\x7fELF\x02\x01\x00\xff"
    game = session.start(files={"binary.vx": binary, LONG_BINARY: binary})
    os.mkdir(game.file("folder.vx"))
    game.calibrate()
    game.play_two_player_moves([0, 0])
    position = board_with({0: "YR"})
    game.load_game("binary.vx")
    close_error_box(game)
    drop_file(game, LONG_BINARY)
    box = game.wait_for_window("^Error !$")
    screen_width = int(xdotool(game.env, "getdisplaygeometry").split()[0])
    if game.geometry(box)[0] > screen_width:
        raise TestFailure(f"the box of the long path is {game.geometry(box)[0]} px wide, "
                          f"the screen {screen_width}")
    close_error_box(game)
    drop_file(game, "folder.vx")
    close_error_box(game)
    if session.can("a named pipe"):
        os.mkfifo(game.file("pipe.vx"))
        drop_file(game, "pipe.vx")
        close_error_box(game)
    game.wait_for_board("the game as it was", position, timeout=30)
    game.click_column(1)
    game.wait_for_board("the game going on", board_with({0: "YR", 1: "Y"}), timeout=30)
    game.close()


def check_long_dropped_path_is_answered(session):
    """A game file dropped from a path of 302 characters is loaded, or refused in the box
    "Error !" where the system cannot open so long a path; never ignored without a word."""
    game = session.start()
    name = long_name(game, 302)
    with open(game.file(name), "w", encoding="latin-1", newline="") as f:
        f.write(game_file_text([3, 3, 4]))
    game.calibrate()
    drop_file(game, name)
    loaded = "Game loaded, use the arrow keys to move through it."
    answer = wait_for("the drop to be loaded or refused", WINDOW_TIMEOUT,
                      lambda: game.find_window("^Error !$")
                      or game.status_text() == loaded and "loaded")
    if answer == "loaded":
        game.step_forward(3)
        game.wait_for_board("the dropped game replayed", board_with({3: "YR", 4: "Y"}),
                            timeout=30)
    else:
        close_error_box(game)
    game.close()


SCENARIOS = [("save and load", check_save_and_load),
             ("overwrite asks", check_overwrite_asks),
             ("dropped file loads", check_dropped_file_loads),
             ("refused files keep the game", check_refused_files_keep_the_game)]
# The paths as Windows writes them and its status bar, read from the Windows program.
WINDOWS_ONLY = [("save into another folder", check_save_into_another_folder),
                ("non-latin name loads and drops", check_non_latin_name_loads_and_drops),
                ("unusual names round trip", check_unusual_names_round_trip),
                ("failed save says so", check_failed_save_says_so),
                ("long dropped path is answered", check_long_dropped_path_is_answered)]
