"""The program's own files stay in the folder it was started in, wherever the file dialogs go."""

import os

from base import TestFailure
from menus import FILE_MENU, SAVE_GAME_ITEM
from play_test import search_over


def check_files_stay_in_program_folder(session):
    """Save Game, into the subfolder sub in the dialog, a click on the board while the dialog is
    up, Cancel, another move, then closing: the search log and the settings are in the program's
    folder and nothing is in sub."""
    game = session.start()
    sub = game.file("sub")
    os.makedirs(sub)
    game.menu(FILE_MENU, SAVE_GAME_ITEM)
    dialog = game.wait_for_window("^Save As$")
    # A folder's path typed into the dialog opens that folder in it.
    game.type_text(dialog, game.windows_path("sub"))
    game.key("Return", window=dialog)
    game.click_column(3)
    game.cancel_file_dialog(dialog)
    # A search after the dialog too, in case the click under it was refused.
    game.click_column(2)
    search_over(game)
    settings = game.settings_after_close()
    if settings is None:
        raise TestFailure("vx.ini is not in the program's folder")
    if os.listdir(sub):
        raise TestFailure(f"the program wrote {sorted(os.listdir(sub))} into sub")


def check_non_latin_program_folder(session):
    """Started in a folder whose name is outside the Windows code page, the program plays, and
    its search log and settings land in that folder."""
    game = session.start(folder_suffix="-Ωmega-игра-日本")
    game.click_column(3)
    search_over(game)  # the search log is read from the program's folder
    settings = game.settings_after_close()
    if settings != "1 1 0":
        raise TestFailure(f"vx.ini in the program's folder holds {settings!r}")


SCENARIOS = [("files stay in the program's folder", check_files_stay_in_program_folder),
             ("non-latin program folder", check_non_latin_program_folder)]
