"""Settings: what "vx.ini" holds after a run, by the way the run starts and ends."""

import os

from base import TestFailure, read_text
from menus import OPTIONS_MENU, RANDOMIZE_ITEM


def randomize(game):
    game.menu(OPTIONS_MENU, RANDOMIZE_ITEM)


def key_b(game):
    game.key("b")


def nothing(game):
    pass


# Settings to start with (None: no file), what the user does, and the file after closing.
CASES = [
    ("fresh start", None, [], "1 1 0"),
    ("Search Win and Dumb", "6 1 2", [], "6 1 2"),
    ("a level out of range", "9 1 0", [], "9 1 0"),
    ("Randomize from the menu", None, [randomize], "1 0 0"),
    ("Randomize flips the option back on", "2 0 1", [randomize], "2 1 1"),
    ("key B", None, [key_b], "1 0 0"),
    ("key B twice", "6 1 2", [key_b, key_b], "6 1 2"),
]


def check_settings_on_close(session):
    """Closing the window writes the settings as they stand at that moment."""
    wrong = []
    for name, settings, actions, expected in CASES:
        game = session.start(settings)
        for action in actions:
            action(game)
        written = game.settings_after_close()
        if written != expected:
            wrong.append(f"{name}: vx.ini holds {written!r}, expected {expected!r}")
        session.end_games()
    if wrong:
        raise TestFailure("; ".join(wrong))


def check_quit_keeps_settings(session):
    """Key Q ends the program and leaves the settings file as it was, even after a change."""
    original = "6 1 2\n"
    game = session.start(original)
    game.key("b")
    game.key("q")
    game.wait_for_exit()
    settings = read_text(game.file("vx.ini"))
    if settings != original:
        raise TestFailure(f"Quit changed vx.ini to {settings!r}")


def check_unwritable_settings_are_said(session):
    """A folder where vx.ini belongs: closing says so in the box "Error !" while the main window
    is still there, and the program ends once the box is closed."""
    game = session.start()
    os.makedirs(game.own_file("vx.ini"))
    game.ask_to_close()
    box = game.wait_for_window("^Error !$")
    if game.window_gone(game.window):
        raise TestFailure("the main window went before the box was closed")
    game.key("Return", window=box)
    game.wait_for_exit()


SCENARIOS = [("unwritable settings are said", check_unwritable_settings_are_said)]
# Run by the Windows runner only.
WINDOWS_ONLY = [("settings written on close", check_settings_on_close),
                ("quit keeps the settings", check_quit_keeps_settings)]
