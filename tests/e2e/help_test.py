"""Help: the help link without its page, and the About box."""

from base import EXIT_TIMEOUT, TestFailure, stays_for, wait_for


def check_missing_help_page(session):
    """Key H with no "help.htm" beside the program reports the failure in a message box."""
    game = session.start()
    game.key("h")
    box = game.wait_for_window("^Error !$")
    game.key("Return", window=box)
    wait_for("the message box to close", EXIT_TIMEOUT, lambda: game.window_gone(box))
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


SCENARIOS = [("help page missing", check_missing_help_page),
             ("about box", check_about_box)]
