"""Review Game in the Linux program: the panel below the board at the start size, whole at the
least size and beside the board when maximised; its rows and graph read back from screenshots
and compared with brantic-cli's review of the same game, and each verdict's contrast on the shown
row and the others; a click on a row and the list's keys step the board."""

import os
import subprocess
import tempfile

from base import TestFailure, TestSkipped, _blue, game_file_text, wait_for
from native_desktop_test import maximise
from play_test import board_with
from show_analysis_test import REPOSITORY_BOOK, keep_screenshot, near
from verdict_contrast import VERDICTS, low_contrast_rows

# A game of every verdict, with a draw at its end.
GAME = "233113233632"

# The panel as the Linux program lays it out: the graph right above the list, a spacing between
# them, and rows of one height (frontend/board/review_panel_layout.h).
GRAPH_HEIGHT = 96
PANEL_SPACING = 4
ROW_HEIGHT = 20
PANEL_BACKGROUND = (248, 248, 248)
BOARD_AREA = (64, 64, 64)
MIDDLE_LINE = (128, 128, 128)
# Narrower than the list at the least window, wider than any other line over the background.
LEAST_LIST_WIDTH = 100
YELLOW_BAR = (196, 160, 0)
RED_BAR = (200, 40, 40)
# A verdict's symbol and word are drawn in its colour; the mover's red disc lies near the
# blunder's colour, but farther than this.
VERDICT_TOLERANCE = 12
LEAST_SYMBOL_PIXELS = 3


class Panel:
    """Where the list and the graph lie in a screenshot: the list's frame is the first long line
    of one colour with the panel's background right under it; the graph ends a spacing above."""

    def __init__(self, image, left, right, frame):
        self.image, self.left, self.right = image, left, right
        self.rows_top = frame + 1
        self.middle = frame - PANEL_SPACING - GRAPH_HEIGHT // 2

    def row_centre(self, index):
        return self.left + 40, self.rows_top + ROW_HEIGHT * index + ROW_HEIGHT // 2

    def row_box(self, index):
        """A row's box (left, top, right, bottom) in the screenshot."""
        top = self.rows_top + ROW_HEIGHT * index
        return self.left, top, self.right, top + ROW_HEIGHT

    def verdict(self, index):
        """The verdict whose colour the row's symbol and word show, or None (waiting, or no
        row)."""
        top = self.rows_top + ROW_HEIGHT * index
        counts = dict.fromkeys(VERDICTS, 0)
        for y in range(top, min(top + ROW_HEIGHT, self.image.height)):
            for x in range(self.left, self.right):
                colour = self.image.pixel(x, y)
                for word, reference in VERDICTS.items():
                    if near(colour, reference, VERDICT_TOLERANCE):
                        counts[word] += 1
        word = max(counts, key=counts.get)
        return word if counts[word] >= LEAST_SYMBOL_PIXELS else None

    def bar(self, index, count):
        """The bar of the move: its side ('above', 'below' or None) and height."""
        width = self.right - self.left
        x = self.left + (2 * index + 1) * width // (2 * count)

        def run(start, step, colour):
            y = start
            while 0 <= y < self.image.height and near(self.image.pixel(x, y), colour, 4):
                y += step
            return abs(y - start)
        above, below = run(self.middle - 1, -1, YELLOW_BAR), run(self.middle, 1, RED_BAR)
        if above:
            return "above", above
        return ("below", below) if below else (None, 0)


def central_top(image):
    """The first row of the board's area, under the menu bar and the toolbar: at its left edge,
    the dark grey around the board or the board's blue."""
    return next((y for y in range(image.height)
                 if image.pixel(2, y) == BOARD_AREA or _blue(image.pixel(2, y))), image.height)


def find_panel(image):
    """The panel read from a screenshot, or None."""
    for y in range(central_top(image), image.height - 1):
        x = 0
        while x < image.width:
            colour = image.pixel(x, y)
            end = x
            while (end < image.width and image.pixel(end, y) == colour != PANEL_BACKGROUND
                   and colour != MIDDLE_LINE and image.pixel(end, y + 1) == PANEL_BACKGROUND):
                end += 1
            if end - x >= LEAST_LIST_WIDTH:
                return Panel(image, x, end, y)
            x = max(end, x + 1)
    return None


def cli_review(session):
    """brantic-cli's lines for the game: (verdict, played kind, played distance) per move."""
    command, env = session.cli_command()
    with tempfile.TemporaryFile("w+") as out:
        result = subprocess.run([*command, "--mode", "review", "--quiet", GAME], env=env,
                                stdin=subprocess.DEVNULL, stdout=out, stderr=subprocess.DEVNULL,
                                timeout=300, check=False)
        out.seek(0)
        lines = out.read().split("\n")
    rows = []
    for line in filter(None, lines):
        fields = line.split()
        distance = int(fields[4]) if fields[3] != "draw" else 0
        rows.append((fields[2], fields[3], distance))
    if result.returncode != 0 or len(rows) != len(GAME):
        raise TestFailure(f"brantic-cli answered {lines!r}")
    return rows


def expected_bar(number, kind):
    """Above where yellow wins after the move, below where red wins, none for a draw."""
    if kind == "draw":
        return None
    yellow_moved = number % 2 == 1
    return "above" if (kind == "win") == yellow_moved else "below"


def board_after(moves):
    columns = {}
    for i, column in enumerate(GAME[:moves]):
        c = int(column) - 1
        columns[c] = columns.get(c, "") + ("Y" if i % 2 == 0 else "R")
    return board_with(columns)


def check_verdict_contrast(game, panel, verdicts):
    """Each verdict keeps its contrast against what lies right behind it, on the shown row's
    highlight as on the other rows: the first row of each verdict clicked in turn, and every row
    read back where the panel lay before (the first row's highlight hides the list's top edge
    from find_panel)."""
    for index in sorted(verdicts.index(verdict) for verdict in VERDICTS):
        game.click(game.window, *panel.row_centre(index))
        game.wait_for_board(f"the first {verdicts[index]} shown", board_after(index + 1),
                            timeout=30)
        image = game.screenshot()
        faults = low_contrast_rows(image, [(verdict, panel.row_box(row))
                                           for row, verdict in enumerate(verdicts)])
        if faults:
            keep_screenshot(game, f"{game.session.NAME}-review-low-contrast")
            raise TestFailure(f"with row {index + 1} shown, the verdicts read {faults}")


def check_review_game(session):
    """A saved game loaded, R: the window grows by the panel below the board; at the least size
    the panel is still there; maximised, the panel goes beside the board, and once every row is
    known its verdicts and bars are brantic-cli's, each verdict in its colour keeping its
    contrast; a click on a row, then Down, Home and End in the list step the board, and Left is
    still Back."""
    if not os.path.exists(REPOSITORY_BOOK):
        raise TestSkipped("no opening book in resources/book")
    expected = cli_review(session)
    game = session.start(files={"reviewed.vx": game_file_text([int(c) - 1 for c in GAME])},
                         arguments=["reviewed.vx"])
    game.calibrate()
    _, height = game.geometry()
    game.key("r")
    wait_for("the window to grow by the panel", 30, lambda: game.geometry()[1] > height)
    panel = wait_for("the panel below the board", 30, lambda: find_panel(game.screenshot()))
    if panel.rows_top < game.cells[0][-1][1]:
        raise TestFailure("the panel's list is not below the board")
    keep_screenshot(game, f"{session.NAME}-review-start-size")

    grown_width, _ = game.geometry()
    game.resize_to_least((100, 60))
    wait_for("the least window", 30, lambda: game.geometry()[0] < grown_width)
    wait_for("the panel in the least window", 30, lambda: find_panel(game.screenshot()))
    keep_screenshot(game, f"{session.NAME}-review-least-size")

    maximise(game)
    game.calibrate()
    last = []

    def all_rows_known():
        image = game.screenshot()
        found = find_panel(image)
        if found is None or found.left < game.cells[-1][0][0]:
            return None
        last[:] = [found.verdict(i) for i in range(len(GAME) + 1)]
        return found if None not in last[:len(GAME)] else None
    try:
        panel = wait_for("every row known", 60, all_rows_known, interval=0.5)
    except TestFailure:
        keep_screenshot(game, f"{session.NAME}-review-rows-unknown")
        raise TestFailure(f"the rows show {last}") from None
    keep_screenshot(game, f"{session.NAME}-review-maximised")
    verdicts = [verdict for verdict, _, _ in expected]
    if last != verdicts + [None]:
        raise TestFailure(f"the rows show {last}, brantic-cli {verdicts}")
    bars = [panel.bar(i, len(GAME)) for i in range(len(GAME))]
    sides = [side for side, _ in bars]
    wanted = [expected_bar(i + 1, kind) for i, (_, kind, _) in enumerate(expected)]
    if sides != wanted:
        raise TestFailure(f"the bars lie {sides}, brantic-cli's values ask for {wanted}")
    # Taller the sooner the win.
    for (side_a, height_a), (_, _, distance_a) in zip(bars, expected):
        for (side_b, height_b), (_, _, distance_b) in zip(bars, expected):
            if side_a and side_b and distance_a + 2 < distance_b and height_a < height_b:
                raise TestFailure(f"a win in {distance_a} has a shorter bar ({height_a}) than "
                                  f"one in {distance_b} ({height_b})")

    check_verdict_contrast(game, panel, verdicts)
    game.click(game.window, *panel.row_centre(4))
    game.wait_for_board("the position after move 5", board_after(5), timeout=30)
    for key, moves in (("Down", 6), ("Home", 1), ("End", len(GAME)), ("Left", len(GAME) - 1)):
        game.key(key)
        game.wait_for_board(f"the position after {key}", board_after(moves), timeout=30)
    keep_screenshot(game, f"{session.NAME}-review-stepped")
    game.close()


SCENARIOS = [("review game", check_review_game)]
