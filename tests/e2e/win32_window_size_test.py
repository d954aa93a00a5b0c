"""The Windows program's window at sizes the system gives it past its own least size and large:
below the least size (set with SWP_NOSENDCHANGING, which skips the least size) the board is drawn
smaller and whole above the status bar, the toolbar and the strip where the board leaves room
for them; the window manager's resize to a few pixels, which Wine does not hand on below the
least size; and the strip and its marks taller over a large board, the board keeping its size as
the strip goes. The sizes come from window_probe, the drawing from screenshots."""

import time

from base import COLUMNS, ROWS, TestFailure, _blue_run, stone_at, wait_for, xdotool
from native_runner import WindowManager
from show_analysis_test import (FILLS, STRIP_HEIGHT, board_band, keep_screenshot, near,
                                seven_marks, start_with_strip)
from win32_review_test import PANEL_WIDTH
from window_test import LEAST_BOARD_HEIGHT, board_shape, check_least_layout

TOOLBAR_BAND = 30
MARK_MAX = 40  # the marks' side over narrow columns
EMPTY = ["......"] * COLUMNS
# A yellow stone and a red one on it in the first column.
TWO_STONES = ["YR....", *EMPTY[1:]]


class Place:
    """The main window as window_probe place gives it: the window's and its client area's size,
    the status bar's top in the client area and whether the toolbar is shown."""

    def __init__(self, line):
        fields = list(map(int, line.split()))
        self.window = tuple(fields[0:2])
        self.client = tuple(fields[2:4])
        self.status_top = fields[4]
        self.toolbar = bool(fields[5])

    def __repr__(self):
        toolbar = "shown" if self.toolbar else "hidden"
        return (f"window {self.window[0]}x{self.window[1]}, client area "
                f"{self.client[0]}x{self.client[1]}, toolbar {toolbar}")


def place(session, *command):
    return Place(session.run_windows_tool("window_probe", *(command or ["place"])))


def board_outline(image):
    """The board's left edge, width, top and bottom row, or None: the longest blue run through
    the middle of the window is the board's top row (a mark or a picture of the toolbar is
    narrower than a column), and its last row is the last that is blue for half that width."""
    runs = [(y, run) for y in range(image.height) if (run := _blue_run(image, y))]
    if not runs:
        return None
    widest = max(right - left for _, (left, right) in runs)
    top, (left, right) = next((y, run) for y, run in runs if run[1] - run[0] >= widest - 2)
    bottom = max(y for y, run in runs if run[1] - run[0] >= widest // 2)
    return left, right - left, top, bottom


def light(colour):
    return min(colour) >= 200


def small_board_problems(image, at, expected):
    """What is wrong with a board drawn smaller: every hole empty or holding its stone, the six
    rows whole above the status bar and below the client area's top (in the screenshot, which
    holds the menu bar above the client area), the status bar shown. Empty when all is well."""
    outline = board_outline(image)
    if outline is None:
        return ["no board"]
    left, width, top, _ = outline
    client_top = image.height - at.client[1]
    status_top = client_top + at.status_top
    cell = width / COLUMNS
    problems = []
    if width < COLUMNS * 4:
        problems.append(f"a board {width} wide")
    if top < client_top:
        problems.append(f"the board starts at {top}, above the client area at {client_top}")
    if top + ROWS * cell > status_top + 1:
        problems.append(f"the bottom row ends at {top + ROWS * cell:.0f}, under the status bar's "
                        f"top at {status_top}")
    radius = max(0, int(cell) // 8)
    board = []
    for c in range(COLUMNS):
        column = ""
        for r in range(ROWS):
            x, y = int(left + (c + 0.5) * cell), int(top + (ROWS - 1 - r + 0.5) * cell)
            colour = image.average(x, y, radius)
            seen = stone_at(colour)
            if seen == "." and not light(colour):
                problems.append(f"no hole under column {c} row {r}: {colour}")
            column += seen
        board.append(column)
    if board != expected:
        problems.append(f"the board shows {board}, expected {expected}")
    # The status bar: light from its top line down to the window's foot, left of its grip.
    middle = (status_top + image.height) // 2
    if status_top >= image.height - 4 or not all(
            light(image.pixel(x, middle)) for x in range(2, image.width // 2)):
        problems.append(f"no status bar between {status_top} and {image.height}")
    return problems


def marks_above(image, at, board_top):
    """The kinds of marks drawn between the toolbar's band and the board."""
    client_top = image.height - at.client[1]
    rows = range(client_top + TOOLBAR_BAND, board_top)
    return {kind for kind, fill in FILLS.items()
            if any(near(image.pixel(x, y), fill, 20) for y in rows for x in range(image.width))}


def drawn_at(game, at, expected):
    """Waits for the board drawn smaller and whole at the window's place; the screenshot."""
    last = []

    def whole():
        image = game.screenshot()
        last[:] = [small_board_problems(image, at, expected)]
        return image if not last[0] else None
    try:
        return wait_for(f"the board drawn whole in {at}", 30, whole, interval=0.5)
    except TestFailure:
        raise TestFailure(f"in {at}: {'; '.join(last[0])}") from None


def whole_at_start_size(game, expected):
    """The board whole, centred and in its proportion, with the seven marks over it."""
    last = []

    def whole():
        image = game.screenshot()
        last[:] = [board_shape(image)]
        return (last[0] is not None and not last[0][0] and last[0][1] == expected
                and seven_marks(image))
    try:
        wait_for("the board whole again with the strip", 30, whole, interval=0.5)
    except TestFailure:
        raise TestFailure(f"back at the start size: {last[0]}") from None


def check_below_the_least_size(session):
    """With the strip and two stones, the window set below its least size: 200 x 150 gives the
    board all of the low client area, the strip and the toolbar giving way; a narrow, tall window
    keeps the toolbar and the strip over a board that could not grow without them; at one pixel
    and with no client height the program goes on, and at the start size again the board is
    whole under the toolbar and the marks."""
    game, _, _ = start_with_strip(session, None)
    start = place(session).window
    game.play_two_player_moves([0, 0])

    low = place(session, "force-size", "200", "150")
    drawn_at(game, low, TWO_STONES)
    keep_screenshot(game, "windows-below-least-low")
    if low.toolbar:
        raise TestFailure(f"the toolbar stays over a board too small to play on in {low}")

    narrow = place(session, "force-size", "120", "500")
    image = drawn_at(game, narrow, TWO_STONES)
    keep_screenshot(game, "windows-below-least-narrow")
    kinds = marks_above(image, narrow, board_outline(image)[2])
    if not narrow.toolbar or kinds != set(FILLS):
        raise TestFailure(f"in {narrow} the toolbar is {'shown' if narrow.toolbar else 'hidden'} "
                          f"and the strip shows {sorted(kinds)}")

    for size in ((1, 1), (352, 40)):
        tiny = place(session, "force-size", *map(str, size))
        if tiny.window != size:
            raise TestFailure(f"the window set to {size} is {tiny}")
    time.sleep(0.5)
    if game.process.poll() is not None:
        raise TestFailure("the program ended in a window of no client height")
    session.run_windows_tool("window_probe", "size", *map(str, start))
    whole_at_start_size(game, TWO_STONES)
    keep_screenshot(game, "windows-below-least-back")
    game.close()


def check_window_manager_resize(session):
    """Under a window manager, the X window resized to 65 pixels high and to one pixel, as a drag
    of the bottom edge makes it: the program's window keeps its least size, or, where it is handed
    the small size, draws the board smaller and whole; grown back, the board is whole."""
    manager = WindowManager(session.wine.env)
    try:
        game, _, _ = start_with_strip(session, None)
        size = game.geometry()
        for shrunk in ((size[0], 65), (1, 1)):
            xdotool(game.env, "windowsize", game.window, *map(str, shrunk))
            wait_for(f"the X window at {shrunk}", 30, lambda s=shrunk: game.geometry() == s)
            # Wine hands the size on as it takes the X server's notice; a moment for it.
            time.sleep(0.5)
            at = place(session)
            print(f"  the window manager made the X window {shrunk[0]}x{shrunk[1]}: {at}",
                  flush=True)
            keep_screenshot(game, f"windows-window-manager-{shrunk[0]}x{shrunk[1]}")
            room = at.status_top - TOOLBAR_BAND - STRIP_HEIGHT
            if room >= LEAST_BOARD_HEIGHT:
                check_least_layout(session, f"made {shrunk} by the window manager", STRIP_HEIGHT)
            elif at.status_top >= ROWS * 4 and shrunk[1] > 1:
                drawn_at(game, at, EMPTY)
            elif game.process.poll() is not None:
                raise TestFailure(f"the program ended in {at}")
        xdotool(game.env, "windowsize", game.window, *map(str, size))
        wait_for("the X window grown back", 30, lambda: game.geometry() == size)
        whole_at_start_size(game, EMPTY)
        keep_screenshot(game, "windows-window-manager-back")
        game.close()
    finally:
        manager.stop()


def widest_run(image, xs, ys, fill):
    """The longest run of pixels of this fill along a row, in the given columns and rows."""
    best = 0
    for y in ys:
        run = 0
        for x in xs:
            run = run + 1 if near(image.pixel(x, y), fill, 20) else 0
            best = max(best, run)
    return best


def strip_read(session, game):
    """The strip's height, the side of a draw's square in it and the board's outline, once two
    screenshots agree on them, or None. The strip's height is read to the board's top, which
    its centring in the area under the strip may put up to two pixels lower; the square's fill
    leaves out the last column of its box."""
    at = place(session)

    def read():
        image = game.screenshot()
        outline = board_outline(image)
        if outline is None or not seven_marks(board_band(image)):
            return None
        left, width, top, _ = outline
        strip_top = image.height - at.client[1] + TOOLBAR_BAND
        column = width // COLUMNS
        # Column 3 (from 1) of the empty board draws; its square lies in the strip.
        square = widest_run(image, range(left + 2 * column, left + 3 * column),
                            range(strip_top, top), FILLS["draw"])
        return top - strip_top, square, outline
    first = read()
    time.sleep(0.5)
    return first if first and read() == first else None


def at_narrow_height(read):
    """Whether the strip read is as high as over narrow columns, with marks of their side."""
    strip, square, _ = read
    return STRIP_HEIGHT <= strip <= STRIP_HEIGHT + 2 and MARK_MAX - 1 <= square <= MARK_MAX


# A window as large as the screen leaves, at its corner.
LARGE_SIZE = (1000, 760)


def check_strip_over_a_large_board(session):
    """Show Analysis in the start window, then the window made large: the strip and its marks are
    taller, the board under it whole and the status bar shown; the strip turned off, the window
    gives back the taller strip and the board keeps its size, and on again it grows by it; at the
    start size again the strip is as high as at first."""
    game, _, _ = start_with_strip(session, None)
    start = place(session).window
    narrow = wait_for("the strip read at the start size", 30, lambda: strip_read(session, game))
    if not at_narrow_height(narrow):
        raise TestFailure(f"at the start size the strip is {narrow[0]} high with marks "
                          f"{narrow[1]} wide")
    session.run_windows_tool("window_probe", "size", *map(str, LARGE_SIZE))
    xdotool(game.env, "windowmove", game.window, "0", "0")
    wait_for("the large window in the corner", 30,
             lambda: "Position: 0,0 " in xdotool(game.env, "getwindowgeometry", game.window))
    strip, square, outline = wait_for("the strip read in the large window", 30,
                                      lambda: strip_read(session, game))
    image = game.screenshot()
    shape = board_shape(image)
    problems = small_board_problems(image, place(session), EMPTY)
    if (strip <= STRIP_HEIGHT + 2 or square <= MARK_MAX + 1 or square + 8 > strip or shape[0]
            or problems):
        raise TestFailure(f"in the large window the strip is {strip} high with marks {square} "
                          f"wide; the board {shape[0] or 'whole'}; "
                          f"{problems or 'the status bar shown'}")
    large = game.geometry()
    keep_screenshot(game, "windows-strip-large")

    game.key("v")
    wait_for("the window to give back the taller strip", 30,
             lambda: game.geometry()[0] == large[0]
             and abs(large[1] - game.geometry()[1] - strip) <= 2)
    without = wait_for("the board without the strip", 30, lambda: board_outline(game.screenshot()))
    if without[1] != outline[1] or without[3] - without[2] != outline[3] - outline[2]:
        raise TestFailure(f"the board was {outline} with the strip, {without} without it")
    keep_screenshot(game, "windows-strip-large-turned-off")
    game.key("v")
    wait_for("the window to grow by the strip again", 30, lambda: game.geometry() == large)

    session.run_windows_tool("window_probe", "size", *map(str, start))
    again = wait_for("the strip read at the start size again", 30,
                     lambda: strip_read(session, game))
    keep_screenshot(game, "windows-strip-start-size-again")
    if not at_narrow_height(again):
        raise TestFailure(f"at the start size again the strip is {again[0]} high with marks "
                          f"{again[1]} wide")
    game.close()


def check_review_panel_given_back_where_it_stands(session):
    """Review Game turned on in the start window puts the panel below the board; the window made
    large, the panel stands beside it; turned off, the window gives back the panel's width, where
    it stands now, and the board keeps its size."""
    game = session.start()
    game.calibrate()
    before = game.geometry()
    game.key("r")
    wait_for("the window to grow by the panel below", 30,
             lambda: game.geometry()[0] == before[0] and game.geometry()[1] > before[1])
    session.run_windows_tool("window_probe", "size", *map(str, LARGE_SIZE))
    xdotool(game.env, "windowmove", game.window, "0", "0")
    wait_for("the large window in the corner", 30,
             lambda: "Position: 0,0 " in xdotool(game.env, "getwindowgeometry", game.window))
    large = game.geometry()
    outline = wait_for("the board in the large window", 30,
                       lambda: board_outline(game.screenshot()))
    game.key("r")
    wait_for("the window to give back the panel's width", 30,
             lambda: game.geometry() == (large[0] - PANEL_WIDTH, large[1]))
    without = wait_for("the board without the panel", 30,
                       lambda: board_outline(game.screenshot()))
    if without[1] != outline[1] or without[3] - without[2] != outline[3] - outline[2]:
        raise TestFailure(f"the board was {outline} beside the panel, {without} without it")
    game.close()


WINDOWS_ONLY = [("below the least size", check_below_the_least_size),
                ("window manager resize", check_window_manager_resize),
                ("strip over a large board", check_strip_over_a_large_board),
                ("review panel given back where it stands",
                 check_review_panel_given_back_where_it_stands)]
SCENARIOS = []
