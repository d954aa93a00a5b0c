"""Review Game in the Windows program: the panel below the board at the start size, the window
grown by it and the board as it was; every row of a loaded game judged as brantic-cli --mode
review judges it, and the first turning point; each verdict's contrast on the shown row and the
others; a row clicked, the list's own keys and a bar of the graph stepping the board, the game's
Left still Back; the least size with the panel; beside the board in a maximised window, laid out
again at once as the panel goes and comes. And by keys alone: Tab, Shift+Tab and Escape into the
list and out of it. The rows, the summary and where the keyboard is are read from the controls
(window_probe review), the board and the verdicts' colours from screenshots."""

import os
import re
import subprocess

from base import (EMPTY_BOARD, ENGINE_TIMEOUT, TestFailure, board_box, game_file_text, wait_for,
                  xdotool)
from menus import COMMAND_MENU
from native_desktop_test import board_band
from native_runner import WindowManager
from show_analysis_test import keep_screenshot, parse_solve_line, seven_marks
from verdict_contrast import VERDICTS, low_contrast_rows
from window_test import board_shape, check_least_layout, expected_board

# A game of sixteen moves that ends in a four, with every verdict in it; its first move is the
# first turning point.
GAME = "1212117551566314"
MOVES = [int(m) - 1 for m in GAME]

# The panel as the program lays it out (frontend/board/review_panel_layout.h,
# frontend/win32/review_place.h).
PANEL_WIDTH = 300
PANEL_HEIGHT = 260
GRAPH_HEIGHT = 96
PADDING = 4
# Command: New Game, Back, Forward, To the Start, To the End, Play, Review Game.
REVIEW_GAME_ITEM = 6

NATIVE_CLI = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "build",
                          "release", "cli", "brantic-cli")


def native_cli(session, *arguments):
    """The native brantic-cli's answer; it writes its search log into the session's folder."""
    result = subprocess.run([NATIVE_CLI, "--quiet", *arguments], cwd=session.root,
                            stdin=subprocess.DEVNULL, capture_output=True, text=True, timeout=300,
                            check=False)
    if result.returncode != 0:
        raise TestFailure(f"brantic-cli {' '.join(arguments)} failed: {result.stderr.strip()}")
    return result.stdout


def value_words(fields):
    """brantic-cli's "win 33", "loss 12" or "draw" as the panel writes it; the rest of fields."""
    if fields[0] == "draw":
        return "draw", fields[1:]
    return f"{fields[0]} in {fields[1]}", fields[2:]


def expected_rows(session):
    """(number, colour, column, verdict, played, best) for every move, from --mode review."""
    rows = []
    for line in native_cli(session, "--mode", "review", GAME).splitlines():
        number, column, verdict, *rest = line.split()
        played, rest = value_words(rest)
        best, _ = value_words(rest)
        colour = "yellow" if int(number) % 2 else "red"
        rows.append((int(number), colour, int(column), verdict, played, best))
    return rows


ROW = re.compile(r"move (\d+), (yellow|red), column (\d): (\w+), (.+); best column (\d), (.+)$")


class Panel:
    """What window_probe review reads: the list's screen rectangle, row height, top row,
    selected row and whether it has the keyboard, the rows' words and the summary's lines."""

    def __init__(self, text):
        lines = text.splitlines()
        fields = [int(f) for f in lines[0].split()[1:]]
        self.x, self.y, self.width, self.height, self.row_height, self.top = fields[:6]
        self.selected = fields[7]
        self.has_keyboard = fields[8] == 1
        self.rows = [line[4:] for line in lines if line.startswith("row ")]
        self.summary = [line[8:] for line in lines if line.startswith("summary ")]

    def known(self):
        return bool(self.rows) and all(ROW.match(row) for row in self.rows)

    def parsed_rows(self):
        return [ROW.match(row).groups() for row in self.rows]

    def row_point(self, index):
        """The screen point in the middle of a row the list shows (inside its 2-pixel edge)."""
        if not self.top <= index < self.top + self.height // self.row_height:
            raise TestFailure(f"row {index} is not in view: the list shows from row {self.top}")
        return self.x + self.width // 3, self.y + 2 + (index - self.top) * self.row_height + 10

    def shown_rows(self):
        """The rows the list shows whole."""
        return range(self.top, min(len(self.rows), self.top + (self.height - 4) // self.row_height))

    def row_box(self, index, origin):
        """A row's box (left, top, right, bottom) in a screenshot of the window whose top left
        corner lies at origin on the screen, inside the list's 2-pixel edge."""
        left = self.x + 2 - origin[0]
        top = self.y + 2 + (index - self.top) * self.row_height - origin[1]
        return left, top, left + self.width - 4, top + self.row_height

    def bar_point(self, index):
        """The screen point on the middle line of the graph above the list, in the bar's column."""
        left, top = self.x, self.y - PADDING - GRAPH_HEIGHT
        return left + (2 * index + 1) * self.width // (2 * len(self.rows)), top + GRAPH_HEIGHT // 2


def read_panel(session):
    return Panel(session.run_windows_tool("window_probe", "review"))


def panel_gone(session):
    try:
        session.run_windows_tool("window_probe", "review")
    except TestFailure:
        return True
    return False


def wait_for_every_row(session, timeout=ENGINE_TIMEOUT):
    last = []

    def known():
        last[:] = [read_panel(session)]
        return last[0] if last[0].known() else None
    try:
        return wait_for("every row of the review", timeout, known, interval=1)
    except TestFailure:
        raise TestFailure(f"the rows are still {last[0].rows}") from None


def check_rows(session, panel):
    """The rows as brantic-cli gives them, and the first turning point with the best column's
    value checked by --mode solve."""
    shown = [(int(n), colour, int(c), verdict, played, best)
             for n, colour, c, verdict, played, _, best in panel.parsed_rows()]
    expected = expected_rows(session)
    if shown != expected:
        raise TestFailure(f"the panel's rows {shown} are not brantic-cli's {expected}")
    number, _, column, _, _, best = next(row for row in expected
                                         if row[3] in ("mistake", "blunder"))
    best_column = int(panel.parsed_rows()[number - 1][5])
    outcome = best.split()[0]
    turning_point = (f"Move {number}: column {column} gave up the {outcome}; "
                     f"column {best_column} kept it ({best}).")
    if panel.summary[2:] != [turning_point]:
        raise TestFailure(f"the summary ends with {panel.summary[2:]}, not {turning_point!r}")
    before = GAME[:number - 1]
    cells = parse_solve_line(native_cli(session, "--mode", "solve", before).strip(), before)
    kind, distance = cells[best_column - 1]
    if (f"{kind} in {distance}" if kind in ("win", "loss") else kind) != best:
        raise TestFailure(f"column {best_column} is {kind} {distance} before move {number}, "
                          f"not {best}")


def click_screen(game, point):
    """A click at a point of the screen, with the main window in front."""
    xdotool(game.env, "windowfocus", "--sync", game.window)
    xdotool(game.env, "mousemove", str(point[0]), str(point[1]), "click", "1")


def wait_for_moves(game, moves, what):
    board = expected_board(MOVES[:moves]) if moves else EMPTY_BOARD
    game.wait_for_board(f"{what}: the board after {moves} moves", board, timeout=30)


def wait_for_keyboard(session, in_list, what):
    wait_for(what, 30, lambda: read_panel(session).has_keyboard == in_list)


def check_verdict_contrast(session, game):
    """Each verdict keeps its contrast against what lies right behind it, on the shown row's
    highlight as on the other rows: the first row of each verdict is shown in turn, by keys (Tab
    into the list, Home, Down), and every row in view is read back; Escape leaves the list, and
    To the Start scrolls it back to its first row."""
    verdicts = [row[3] for row in read_panel(session).parsed_rows()]
    game.key("Tab")
    wait_for_keyboard(session, True, "the list to take the keyboard")
    game.key("Home")
    shown = 0
    for index in sorted(verdicts.index(verdict) for verdict in VERDICTS):
        game.key(*["Down"] * (index - shown))
        shown = index
        wait_for_moves(game, index + 1, f"the first {verdicts[index]} shown")
        panel = read_panel(session)
        image = game.screenshot()
        origin = window_origin(game)
        faults = low_contrast_rows(image, [(verdicts[row], panel.row_box(row, origin))
                                           for row in panel.shown_rows()])
        if faults:
            keep_screenshot(game, f"{session.NAME}-review-low-contrast")
            raise TestFailure(f"with row {index + 1} shown, the verdicts read {faults}")
        if verdicts[index] == "mistake":
            keep_screenshot(game, f"{session.NAME}-review-mistake-shown")
    game.key("Escape")
    wait_for_keyboard(session, False, "Escape to give the keyboard back to the main window")
    game.key("Home")
    wait_for_moves(game, 0, "To the Start")


def check_steps(session, game):
    """A row clicked; Down, Home (the list's, not To the Start), End and Left (still Back) in the
    list; a bar of the graph clicked."""
    panel = read_panel(session)
    click_screen(game, panel.row_point(2))
    wait_for_moves(game, 3, "the third row clicked")
    for key, moves in (("Down", 4), ("Home", 1), ("End", len(MOVES)), ("Left", len(MOVES) - 1)):
        game.key(key, window=game.window)
        wait_for_moves(game, moves, f"{key} in the list")
    click_screen(game, read_panel(session).bar_point(8))
    wait_for_moves(game, 9, "the ninth bar clicked")
    selected = read_panel(session).selected
    if selected != 8:
        raise TestFailure(f"after the ninth bar the list selects row {selected}")


def check_least_size(session, game):
    """At the least size the panel lies below a whole board of the least size."""
    session.run_windows_tool("window_probe", "size", "20", "20")
    check_least_layout(session, "with the review panel", PANEL_HEIGHT)
    panel = read_panel(session)
    if panel.width < PANEL_WIDTH - 2 * PADDING or panel.height < panel.row_height:
        raise TestFailure(f"the least size leaves the list {panel.width} x {panel.height}")

    def whole():
        shape = board_shape(game.screenshot())
        return shape and not shape[0] and shape[1] == expected_board(MOVES[:9])
    try:
        wait_for("the board whole at the least size", 30, whole, interval=0.5)
    finally:
        keep_screenshot(game, f"{session.NAME}-review-small")


def window_origin(game):
    """Where the X window's top left corner lies on the screen, as Windows' screen coordinates
    count it too."""
    shell = xdotool(game.env, "getwindowgeometry", "--shell", game.window)
    place = dict(line.split("=", 1) for line in shell.splitlines() if "=" in line)
    return int(place["X"]), int(place["Y"])


def board_width_beside(game, panel):
    """The board's width, once it lies wholly left of the panel's list; else None."""
    box = board_box(game.screenshot())
    return box[1] if box and box[0] + box[1] <= panel.x - window_origin(game)[0] else None


def check_maximised(session, game):
    """Maximised (by a window manager, which Wine needs to resize its X window), the panel lies
    beside the board; off and on again, the board takes back its room and gives it up at once, and
    the window stays as it is; so it does for the analysis strip, whose marks come over the board
    beside the panel. The window is closed while the manager still gives it the keyboard."""
    manager = WindowManager(game.env)
    try:
        session.run_windows_tool("window_probe", "maximise")
        wait_for("the maximised window", 30, lambda: game.geometry()[0] > 1000)
        size = game.geometry()
        panel = wait_for_every_row(session)
        if panel.x < size[0] // 2:
            raise TestFailure(f"the panel's list starts at {panel.x} in a window {size[0]} wide")
        beside = wait_for("the board left of the panel", 30,
                          lambda: board_width_beside(game, panel))
        keep_screenshot(game, f"{session.NAME}-review-maximised")

        game.menu(COMMAND_MENU, REVIEW_GAME_ITEM)
        wait_for("the panel to go", 30, lambda: panel_gone(session))
        wait_for("the board to take back the panel's room", 30,
                 lambda: (board_box(game.screenshot()) or (0, 0))[1] > beside)
        game.key("r")
        panel = wait_for_every_row(session)
        wait_for("the board beside the panel again", 30,
                 lambda: board_width_beside(game, panel) == beside)
        game.key("v")
        wait_for("the seven marks over the board beside the panel", 60,
                 lambda: seven_marks(board_band(game.screenshot())))
        keep_screenshot(game, f"{session.NAME}-review-maximised-with-the-strip")
        if game.geometry() != size:
            raise TestFailure(f"the maximised window went from {size} to {game.geometry()}")
        game.close()
    finally:
        manager.stop()


def check_review_panel(session):
    game = session.start(files={"review.vx": game_file_text(MOVES)})
    game.calibrate()
    cells = game.cells
    width, height = game.geometry()
    game.key("r")
    wait_for("the window to grow by the panel", 30,
             lambda: game.geometry() == (width, height + PANEL_HEIGHT))
    game.calibrate()
    if game.cells != cells:
        raise TestFailure("the board moved or changed its size when the panel came")

    game.load_game("review.vx")
    panel = wait_for_every_row(session)
    check_rows(session, panel)
    check_verdict_contrast(session, game)
    check_steps(session, game)
    keep_screenshot(game, f"{session.NAME}-review-default")
    check_least_size(session, game)
    check_maximised(session, game)


def check_review_by_keyboard(session):
    """Keys alone: R shows the panel, Tab and Shift+Tab take the keyboard into the list, where
    Down, End and Up step the board (from the start the first key goes to the first move), and
    out again, as Escape does; back on the main window, Home is To the Start and a digit drops a
    stone."""
    game = session.start(files={"review.vx": game_file_text(MOVES)})
    game.calibrate()
    game.key("r")
    wait_for("the panel", 30, lambda: not panel_gone(session))
    game.load_game("review.vx")
    wait_for("the loaded game's rows", 30, lambda: len(read_panel(session).rows) == len(MOVES))
    wait_for_moves(game, 0, "the game loaded")
    for into, out in (("Tab", "Tab"), ("shift+Tab", "shift+Tab"), ("Tab", "Escape")):
        game.key(into)
        wait_for_keyboard(session, True, f"{into} to give the list the keyboard")
        for key, moves in (("Down", 1), ("End", len(MOVES)), ("Up", len(MOVES) - 1)):
            game.key(key)
            wait_for_moves(game, moves, f"{key} in the list")
        if into == "shift+Tab":
            keep_screenshot(game, f"{session.NAME}-review-list-has-the-keyboard")
        game.key(out)
        wait_for_keyboard(session, False, f"{out} to give the main window the keyboard")
        game.key("Home")
        wait_for_moves(game, 0, f"Home on the main window after {out}")
    game.key("4")
    game.wait_for_board("the stone dropped by 4", lambda board: board[3].startswith("Y"),
                        timeout=30)


WINDOWS_ONLY = [("review panel", check_review_panel),
                ("review panel by keyboard", check_review_by_keyboard)]
SCENARIOS = []
