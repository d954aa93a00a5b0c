"""Help: the help link without its page, and the About box."""

from base import EXIT_TIMEOUT, TestFailure, stays_for, wait_for
from program import close_error_box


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
    dialog = game.wait_for_window("^About Brantic$")
    game.key("Escape", window=dialog)
    if not stays_for(3, lambda: not game.window_gone(dialog)):
        raise TestFailure("Escape closed the About box")
    game.key("Return", window=dialog)
    wait_for("the About box to close", EXIT_TIMEOUT, lambda: game.window_gone(dialog))
    game.close()


SCENARIOS = [("help that cannot open", check_help_that_cannot_open)]
# The Linux program's About box closes with Escape, as its desktop's boxes do.
WINDOWS_ONLY = [("about box", check_about_box)]
