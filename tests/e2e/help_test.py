"""Help: the help link without its page, and the About box."""

import os
import subprocess

from base import EXIT_TIMEOUT, TestFailure, stays_for, wait_for
from program import close_error_box

ABOUT = "^About Brantic$"
# A book file that is no book, and what the program says of it.
NOT_A_BOOK = "this text is not a book, though it is long enough"
BOOK_NOTE = "The opening book could not be read (not a book file): analysis of the opening is slow."


def check_help_that_cannot_open(session):
    """Key H where the help page cannot be opened (no "help.htm" beside the Windows program;
    nothing on a Linux system that opens a page) says so in the box "Error !", as any other
    failure to open a page does."""
    game = session.start(help_unavailable=True)
    game.key("h")
    close_error_box(game)
    game.close()


def check_about_box(session):
    """Key A opens the About box; Escape leaves it open, Enter closes it."""
    game = session.start()
    game.key("a")
    dialog = game.wait_for_window(ABOUT)
    game.key("Escape", window=dialog)
    if not stays_for(3, lambda: not game.window_gone(dialog)):
        raise TestFailure("Escape closed the About box")
    game.key("Return", window=dialog)
    wait_for("the About box to close", EXIT_TIMEOUT, lambda: game.window_gone(dialog))
    game.close()


def about_box_height(game, name):
    """Key A: the About box's height, the box kept as a picture where BRANTIC_E2E_SCREENS says;
    Enter closes it."""
    game.key("a")
    dialog = game.wait_for_window(ABOUT)
    height = game.geometry(dialog)[1]
    folder = os.environ.get("BRANTIC_E2E_SCREENS")
    if folder:
        os.makedirs(folder, exist_ok=True)
        subprocess.run(["import", "-window", dialog, os.path.join(folder, name + ".png")],
                       env=game.env, timeout=60, check=False)
    game.key("Return", window=dialog)
    wait_for("the About box to close", EXIT_TIMEOUT, lambda: game.window_gone(dialog))
    return height


def check_refused_book_named(session):
    """A book that cannot be read is named on the status line when Show Analysis is turned on,
    and in the About box, which grows by the note's lines."""
    plain = session.start()
    plain_height = about_box_height(plain, f"{session.NAME}-about")
    plain.close()
    game = session.start(files={"brantic.book": NOT_A_BOOK})
    game.key("v")
    wait_for("the book's note on the status line", EXIT_TIMEOUT,
             lambda: game.status_text() == BOOK_NOTE)
    height = about_box_height(game, f"{session.NAME}-about-refused-book")
    if height <= plain_height:
        raise TestFailure(f"the About box is {height} px high with the book's note, "
                          f"{plain_height} px without it")
    game.close()


SCENARIOS = [("help that cannot open", check_help_that_cannot_open)]
# The Linux program's About box closes with Escape, as its desktop's boxes do; only the Windows
# program's status line is read from outside.
WINDOWS_ONLY = [("about box", check_about_box), ("refused book named", check_refused_book_named)]
