"""The native program as a Linux player uses it, under a window manager: Ctrl+S and Ctrl+O
through the real file dialogs, Alt+O, the focus back on the main window after the question
whether to replace a file, the About box's Escape and close button, and the whole status line of
a search at the start size; the boxes that belong to the main window, its first maximise, a drop
refused under the Open dialog, and Show Analysis in a maximised window."""

import subprocess
import time

from base import (EMPTY_BOARD, EXIT_TIMEOUT, ENGINE_TIMEOUT, TestFailure, game_file_text,
                  read_text, stays_for, stones, wait_for, xdotool)
from menus import OPTIONS_MENU, TWO_PLAYERS_ITEM
from end_of_game_test import WIN_AT_ONCE, WIN_POSITION
from play_test import board_with
from show_analysis_test import board_band, board_edges, seven_marks

ABOUT_TITLE = "^About Brantic$"
# A pixel of the status line's text is darker than this in every channel.
TEXT_DARKNESS = 100
# The status bar's text lies in this band above the window's bottom edge.
STATUS_BAND = (4, 20)


def two_players_with_alt_o(game):
    """Alt+O opens Options on its first item; Down moves to 2 Players."""
    game.key("alt+o", *(["Down"] * TWO_PLAYERS_ITEM), "Return")
    game.click_column(0)
    game.wait_for_board("the first stone", lambda b: stones(b) == 1, timeout=30)
    if stays_for(2, lambda: stones(game.board()) == 1) is False:
        raise TestFailure("the engine moved: Alt+O did not reach 2 Players")


def check_keys_save_and_load(session):
    """Ctrl+S saves through the Save dialog, ".vx" added to a name without it; Ctrl+N empties
    the board; Ctrl+O loads the game through the Open dialog."""
    game = session.start()
    game.calibrate()
    two_players_with_alt_o(game)
    game.click_column(1)
    game.wait_for_board("two stones", board_with({0: "Y", 1: "R"}), timeout=30)
    game.key("ctrl+s")
    game.accept_file_dialog("^Save As$", "keys")
    saved = wait_for("the saved game", EXIT_TIMEOUT, lambda: read_text(game.file("keys.vx")))
    if saved != game_file_text([0, 1]):
        raise TestFailure(f"Ctrl+S saved {saved!r}")
    game.key("ctrl+n")
    game.wait_for_board("a new game", EMPTY_BOARD, timeout=30)
    game.key("ctrl+o")
    game.accept_file_dialog("^Open$", "keys.vx")
    game.step_forward(2)
    game.wait_for_board("the loaded game", board_with({0: "Y", 1: "R"}), timeout=30)


def check_focus_returns_after_the_replace_question(session, attempts=20):
    """Ctrl+S, an existing name, Return, then Alt+Y on the question whether to replace it: once
    both have closed, the next key reaches the main window without a click, every time."""
    game = session.start(files={"kept.vx": "kept"})
    game.calibrate()
    game.menu(OPTIONS_MENU, TWO_PLAYERS_ITEM)
    for attempt in range(attempts):
        game.key("ctrl+s")
        dialog = game.wait_for_window("^Save As$")
        game.enter_file_name(dialog, "kept.vx")
        game.key("Return", window=dialog)
        box = game.question_over(dialog)
        game.key("alt+y", window=box)
        wait_for("the question and the dialog to close", EXIT_TIMEOUT,
                 lambda: game.window_gone(box) and game.window_gone(dialog))
        before = stones(game.board())
        wait_for("the game saved", EXIT_TIMEOUT, lambda: game.read("kept.vx") != "kept")
        # As a player does: a moment later, a key typed into whatever has the focus now.
        time.sleep(1)
        xdotool(game.env, "key", str(attempt % 7 + 1))
        try:
            game.wait_for_board("the stone of the key", lambda b: stones(b) == before + 1,
                                timeout=10)
        except TestFailure:
            raise TestFailure(f"after save {attempt + 1} the main window did not take the key; "
                              "focus: " + xdotool(game.env, "getwindowfocus")) from None
        game.write("kept.vx", "kept")
    game.close()


# Motif hints: the functions field is present, and its minimise and maximise bits.
MWM_FUNCTIONS_FLAG = 0x1
MWM_MINIMISE_MAXIMISE = 0x8 | 0x10


def offers_minimise_or_maximise(game, window):
    """Whether the window's Motif hints leave the window manager free to offer minimise or
    maximise (some window managers draw those buttons whatever the hints say)."""
    result = subprocess.run(["xprop", "-id", window, "_MOTIF_WM_HINTS"], env=game.env,
                            capture_output=True, text=True, timeout=30, check=False)
    fields = [int(v, 16) for v in result.stdout.split("=")[-1].split(",") if "0x" in v]
    if len(fields) < 2 or not fields[0] & MWM_FUNCTIONS_FLAG:
        return True
    return bool(fields[1] & MWM_MINIMISE_MAXIMISE)


def check_about_box_closes(session):
    """The About box asks for no minimise or maximise function and closes with Escape and
    with the window manager's close button."""
    game = session.start()
    for close in ("Escape", "close button"):
        game.key("a")
        box = game.wait_for_window(ABOUT_TITLE)
        if offers_minimise_or_maximise(game, box):
            raise TestFailure("the About box offers minimise or maximise")
        if close == "Escape":
            game.key("Escape", window=box)
        else:
            subprocess.run([session.tool("wm_close"), box], env=game.env, timeout=30,
                           check=True)
        wait_for(f"the About box to close with {close}", EXIT_TIMEOUT,
                 lambda: game.window_gone(box))


def transient_for(game, window):
    """The window that the window manager is told the window belongs to, in xdotool's decimal."""
    result = subprocess.run(["xprop", "-id", window, "WM_TRANSIENT_FOR"], env=game.env,
                            capture_output=True, text=True, timeout=30, check=False)
    words = result.stdout.split()
    return str(int(words[-1], 16)) if words and words[-1].startswith("0x") else None


def shown(game, window):
    return window in xdotool(game.env, "search", "--onlyvisible", "--name", ".").split()


def check_minimising_the_win_box_keeps_the_window(session):
    """The "I win" box belongs to the main window and cannot be minimised on its own: asked to
    minimise it, the window manager leaves both on screen or minimises them together, and
    brings them back together; after OK the next key reaches the main window."""
    game = session.start(files={"won.vx": game_file_text(WIN_AT_ONCE)}, arguments=["won.vx"])
    game.calibrate()
    game.step_forward(len(WIN_AT_ONCE))
    game.wait_for_board("the loaded position", WIN_POSITION, timeout=30)
    game.key("p")
    box = game.wait_for_window("^game over$", ENGINE_TIMEOUT)
    if stays_for(3, lambda: transient_for(game, box) != game.window) is True:
        raise TestFailure(f"the box is transient for {transient_for(game, box)}, "
                          f"not for the main window {game.window}")
    if offers_minimise_or_maximise(game, box):
        raise TestFailure("the box offers minimise or maximise")
    xdotool(game.env, "windowminimize", box)
    time.sleep(2)
    window_shown, box_shown = shown(game, game.window), shown(game, box)
    if window_shown != box_shown:
        raise TestFailure(f"minimising the box left the main window shown: {window_shown}, "
                          f"the box shown: {box_shown}")
    if not window_shown:
        # Minimised together, as one: brought back together.
        xdotool(game.env, "windowactivate", game.window)
        # Mapped again, the window is still drawn growing from its title bar for a moment.
        wait_for("the window and the box back", EXIT_TIMEOUT,
                 lambda: shown(game, game.window) and shown(game, box) and game.shown_whole())
    game.key("Return", window=box)
    wait_for("the box to close", EXIT_TIMEOUT, lambda: game.window_gone(box))
    game.wait_for_board("the empty board after the game", EMPTY_BOARD, timeout=30)
    time.sleep(1)
    xdotool(game.env, "key", "1")
    game.wait_for_board("the stone of the key", lambda b: b[0][0] != ".", timeout=30)
    game.close()


def check_drop_under_the_open_dialog_is_refused(session):
    """A file dropped on the window while the Open dialog is up is refused, so that its source
    knows; the game picked in the dialog is then loaded."""
    game = session.start(files={"dropped.vx": game_file_text([6, 6, 6]),
                                "chosen.vx": game_file_text([1, 2])})
    game.calibrate()
    game.key("ctrl+o")
    game.wait_for_window("^Open$")
    shell = xdotool(game.env, "getwindowgeometry", "--shell", game.window)
    place = dict(line.split("=", 1) for line in shell.splitlines() if "=" in line)
    # The drop goes to the main window itself, wherever the dialog lies over it.
    x = int(place["X"]) + int(place["WIDTH"]) // 2
    y = int(place["Y"]) + int(place["HEIGHT"]) // 2
    result = subprocess.run([session.tool("xdnd_drop"), game.window, str(x), str(y),
                             game.file("dropped.vx")], env=game.env, capture_output=True,
                            text=True, timeout=120, check=False)
    if result.returncode == 0 or "refused" not in result.stderr:
        raise TestFailure("the drop under the Open dialog was not refused: "
                          + (result.stderr.strip() or "taken"))
    game.accept_file_dialog("^Open$", "chosen.vx")
    game.step_forward(2)
    game.wait_for_board("the chosen game", board_with({1: "Y", 2: "R"}), timeout=30)
    if stays_for(2, lambda: stones(game.board()) == 2) is False:
        raise TestFailure(f"another game replaced the chosen one: {game.board()}")
    game.close()


def root_size(game):
    shell = xdotool(game.env, "getdisplaygeometry").split()
    return int(shell[0]), int(shell[1])


def net_wm_state(game):
    result = subprocess.run(["xprop", "-id", game.window, "_NET_WM_STATE"], env=game.env,
                            capture_output=True, text=True, timeout=30, check=False)
    return result.stdout


def check_first_maximise_holds(session):
    """Maximised from its start size at the first request, the window fills the screen's width
    and stays maximised."""
    game = session.start()
    game.calibrate()
    screen_width, _ = root_size(game)
    subprocess.run([session.tool("wm_maximise"), game.window], env=game.env, timeout=30,
                   check=True)
    wait_for("the window maximised", EXIT_TIMEOUT,
             lambda: "MAXIMIZED_HORZ" in net_wm_state(game)
             and game.geometry()[0] >= screen_width - 8)
    if stays_for(2, lambda: "MAXIMIZED_HORZ" in net_wm_state(game)
                 and game.geometry()[0] >= screen_width - 8) is False:
        raise TestFailure(f"the first maximise was undone: {game.geometry()}, "
                          + net_wm_state(game).strip())
    game.close()


def maximise(game):
    screen_width, _ = root_size(game)
    subprocess.run([game.session.tool("wm_maximise"), game.window], env=game.env, timeout=30,
                   check=True)
    wait_for("the window maximised", EXIT_TIMEOUT,
             lambda: "MAXIMIZED_HORZ" in net_wm_state(game)
             and game.geometry()[0] >= screen_width - 8)
    return game.geometry()


def check_show_analysis_in_a_maximised_window(session):
    """Show Analysis turned on in a maximised window: the window stays maximised, with the
    seven marks over the board; turned off, the strip goes at once and the board takes back its
    room, the window still maximised."""
    game = session.start()
    game.calibrate()
    game.key("4")
    game.wait_for_board("the stone and the reply", lambda b: stones(b) == 2,
                        timeout=ENGINE_TIMEOUT)
    size = maximise(game)
    top_without = board_edges(board_band(game.screenshot()))[0]
    for shown_now, what in ((True, "the seven marks"), (False, "the strip gone")):
        game.key("v")

        def as_asked():
            image = board_band(game.screenshot())
            if shown_now:
                return seven_marks(image)
            # The board takes back the strip's room: nothing is left above it.
            return board_edges(image)[0] == top_without
        wait_for(what, EXIT_TIMEOUT, as_asked)
        if stays_for(2, lambda: game.geometry() == size
                     and "MAXIMIZED_HORZ" in net_wm_state(game)) is False:
            raise TestFailure(f"the window left its maximised size {size}: {game.geometry()}, "
                              + net_wm_state(game).strip())
    game.close()


def strip_picture(game):
    """The rows above the board, within its columns, once two looks a moment apart agree."""
    last = None

    def settled():
        nonlocal last
        image = board_band(game.screenshot())
        edges = board_edges(image)
        if edges is None or not seven_marks(image):
            return None
        rows = image.pixels[:3 * image.width * edges[0]]
        same = rows == last
        last = rows
        return rows if same else None
    return wait_for("the strip at rest", EXIT_TIMEOUT, settled)


def check_strip_drawn_whole_after_growing(session):
    """The strip of a window made larger is the strip drawn afresh: every mark whole over its
    column, nothing left of the smaller window's marks."""
    game = session.start()
    game.calibrate()
    game.key("4")
    game.wait_for_board("the stone and the reply", lambda b: stones(b) == 2,
                        timeout=ENGINE_TIMEOUT)
    game.key("v")
    strip_picture(game)
    maximise(game)
    grown = strip_picture(game)
    # Back and Forward draw the same marks afresh; the board is not read, since the reading of
    # the cells is calibrated at the start size.
    game.key("Left")
    wait_for("the marks of one stone back", EXIT_TIMEOUT, lambda: strip_picture(game) != grown)
    game.key("Right")
    if stays_for(3, lambda: strip_picture(game) != grown):
        raise TestFailure("the strip after the window grew differs from the strip drawn afresh")
    game.close()


def rightmost_text(image):
    """The rightmost column of the status bar holding a dark text pixel, or None."""
    top, bottom = image.height - STATUS_BAND[1], image.height - STATUS_BAND[0]
    for x in range(image.width - 1, -1, -1):
        if any(max(image.pixel(x, y)) < TEXT_DARKNESS for y in range(top, bottom)):
            return x
    return None


def check_status_line_whole_at_start_size(session):
    """At the start size the engine's status line ends well inside the window."""
    game = session.start()
    game.calibrate()
    game.key("p")
    game.wait_for_board("the engine's stone", lambda b: stones(b) == 1,
                        timeout=ENGINE_TIMEOUT)

    def line_shown():
        image = game.screenshot()
        right = rightmost_text(image)
        return (image, right) if right and right > image.width // 2 else None
    image, right = wait_for("a long status line", ENGINE_TIMEOUT, line_shown)
    if right > image.width - 12:
        raise TestFailure(f"the status line reaches the window's edge ({right} of {image.width})")


SCENARIOS = [("keys save and load", check_keys_save_and_load),
             ("focus returns after the replace question",
              check_focus_returns_after_the_replace_question),
             ("about box closes", check_about_box_closes),
             ("minimising the win box keeps the window",
              check_minimising_the_win_box_keeps_the_window),
             ("first maximise holds", check_first_maximise_holds),
             ("drop under the open dialog is refused",
              check_drop_under_the_open_dialog_is_refused),
             ("show analysis in a maximised window",
              check_show_analysis_in_a_maximised_window),
             ("strip drawn whole after growing", check_strip_drawn_whole_after_growing),
             ("status line at start size", check_status_line_whole_at_start_size)]
