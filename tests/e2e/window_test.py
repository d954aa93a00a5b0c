"""The main window's size: the least size it keeps, the band under the toolbar, the board drawn
at any size, and laid out again for the strip where the window cannot grow."""

import time

from base import (COLUMNS, ROWS, TestFailure, _blue_run, board_box, board_top, game_file_text,
                  stone_at, stones, wait_for, xdotool)
from show_analysis_test import board_band, seven_marks

# The start size, and the least size: the board's proportion at the least height, 90 + 6 * 24.
START_SIZE = (352, 392)
LEAST_SIZE = (168, 234)
LEAST_BOARD_HEIGHT = 6 * 24
STRIP_HEIGHT = 48


def band_rows(game):
    """The two rows of the band just above the board, each as the set of its colours."""
    image = game.screenshot()
    top = board_top(image)
    if top is None:
        return None
    return [frozenset(image.pixel(x, y) for x in range(image.width)) for y in (top - 2, top - 1)]


def band_as_before(game, before, change):
    """Waits for the window to be drawn again after the change, with the band as before it."""
    last = []

    def same():
        last[:] = [band_rows(game)]
        return last[0] == before
    try:
        wait_for(f"the band drawn as before {change}", 30, same, interval=0.5)
    except TestFailure:
        raise TestFailure(f"the band shows {last[0]} after {change}, {before} before") from None


def check_size_set_by_programs(session):
    """A size set by another program keeps the least size, and after 20 x 20 and back the band
    under the toolbar shows what it showed before; a size set through the X server too."""
    game = session.start()
    game.calibrate()
    game.click_column(3)
    # Stones too, drawn at the sizes the window passes through.
    game.wait_for_board("the engine's answer", lambda board: stones(board) == 2)
    before = band_rows(game)
    if before is None or any(len(row) != 1 for row in before):
        raise TestFailure(f"the band is not plain at start: {before}")

    kept = tuple(map(int, session.run_windows_tool("window_probe", "size", "20", "20").split()))
    if kept[0] < LEAST_SIZE[0] or kept[1] < LEAST_SIZE[1]:
        raise TestFailure(f"a program made the window {kept}, below the least size {LEAST_SIZE}")
    check_least_layout(session, "without the strip")
    session.run_windows_tool("window_probe", "size", *map(str, START_SIZE))
    band_as_before(game, before, "the resize")

    width, height = game.geometry()
    xdotool(game.env, "windowsize", game.window, "20", "20")
    wait_for("the X window to shrink", 30, lambda: game.geometry() != (width, height))
    xdotool(game.env, "windowsize", game.window, str(width), str(height))
    wait_for("the X window to grow back", 30, lambda: game.geometry() == (width, height))
    band_as_before(game, before, "the X resize")
    game.close()


# A game whose stones reach the top row of two columns: column 0 and 6 full, a few elsewhere.
SIZE_GAME = [0, 6, 0, 6, 0, 6, 6, 0, 6, 0, 6, 0, 3, 2, 4]


def expected_board(moves):
    """The columns as board() reads them, from the bottom: yellow moves first."""
    columns = [""] * COLUMNS
    for i, column in enumerate(moves):
        columns[column] += "YR"[i % 2]
    return [c.ljust(ROWS, ".") for c in columns]


def board_shape(image):
    """What a screenshot shows of the board: None while no board is found, else the problems
    found, empty when the board is whole, centred and in its proportion with every stone in its
    hole, and the board read at the cells' centres."""
    box = board_box(image)
    if box is None:
        return None
    left, width, top = box
    cell = width / COLUMNS
    problems = []
    margin_right = image.width - (left + width)
    if abs(left - margin_right) > 2:
        problems.append(f"not centred: {left} px on the left, {margin_right} on the right")
    # The bottom row whole above the bottom of the window, where the status bar is.
    if top + ROWS * cell > image.height - 12:
        problems.append(f"the bottom row is cut: rows end at {top + ROWS * cell:.0f} "
                        f"of {image.height}")
    board = []
    for c in range(COLUMNS):
        column = ""
        for r in range(ROWS):
            x = int(left + (c + 0.5) * cell)
            y = int(top + (ROWS - 1 - r + 0.5) * cell)
            seen = stone_at(image.average(x, y))
            # A stone is round and centred on its hole: a quarter cell either way is the stone's
            # too; an empty hole is light there.
            quarter = int(cell / 4)
            around = {stone_at(image.average(x + dx, y + dy, 1))
                      for dx, dy in ((quarter, 0), (-quarter, 0), (0, quarter), (0, -quarter))}
            if seen != "." and around != {seen}:
                problems.append(f"the stone of column {c} row {r} is off its hole: {around}")
            if seen == "." and min(image.average(x, y)) < 150:
                problems.append(f"no hole under column {c} row {r}: {image.average(x, y)}")
            column += seen
        board.append(column)
    return problems, board


def check_board_at_any_size(session):
    """Resized through the X server, as a window manager resizes it, to shapes far from the
    board's, the window shows the board whole, centred and in its proportion, every stone in its
    hole. (Maximizing is not driven here: without a window manager Wine leaves the X window at
    its size while the program's window takes the screen.)"""
    game = session.start(files={"sizes.vx": game_file_text(SIZE_GAME)})
    game.calibrate()
    game.load_game("sizes.vx")
    game.key(*["Right"] * len(SIZE_GAME))
    expected = expected_board(SIZE_GAME)
    game.wait_for_board("the loaded game stepped through", expected)

    def shown_at(change):
        last = []

        def whole():
            last[:] = [board_shape(game.screenshot())]
            return last[0] is not None and not last[0][0] and last[0][1] == expected
        try:
            wait_for(f"the board {change}", 30, whole, interval=0.5)
        except TestFailure:
            raise TestFailure(f"{change}: {last[0]}") from None

    # At the screen's corner, so that the window's shots hold all of it.
    xdotool(game.env, "windowmove", game.window, "0", "0")
    for size in ((944, 415), (400, 700), (1000, 300)):
        before = game.geometry()
        xdotool(game.env, "windowsize", game.window, *map(str, size))
        wait_for(f"the X window resized to {size}", 30, lambda: game.geometry() != before)
        shown_at(f"after the window manager's resize to {size}")
    game.close()


def check_least_layout(session, case, strip=0):
    """At the least size the menu bar keeps one line, and the board's six rows fit between the
    toolbar band and the status bar (with the strip above the board when it is shown)."""
    frame, one_line, room = map(int, session.run_windows_tool("window_probe", "layout").split())
    if frame > one_line + 2 or room - strip < LEAST_BOARD_HEIGHT:
        raise TestFailure(f"{case}, the least size has a frame {frame} high (with a menu bar of "
                          f"one line: {one_line}) and {room - strip} pixels for the board")


def check_least_size_with_the_strip(session):
    """With Show Analysis on, the least size still holds the board under the strip."""
    game = session.start()
    game.calibrate()
    game.key("v")
    wait_for("the strip", 30, lambda: game.geometry()[1] > START_SIZE[1])
    session.run_windows_tool("window_probe", "size", "700", "100")
    check_least_layout(session, "with the strip", STRIP_HEIGHT)
    game.close()


def board_rows(image):
    """The board's left edge, width, first and last row, or None: its first and last rows are
    blue through the middle of the window, where a column of holes lies between them."""
    box = board_box(image)
    if box is None:
        return None
    left, width, top = box
    bottom = next(y for y in range(image.height - 1, top - 1, -1)
                  if (run := _blue_run(image, y)) and run[1] - run[0] >= width // 2)
    return left, width, top, bottom


def stays_drawn(game):
    """The board's rows once two screenshots a moment apart agree on them, or None."""
    first = board_rows(game.screenshot())
    time.sleep(0.5)
    return first if first and board_rows(game.screenshot()) == first else None


# A window as tall as the screen, wider than its board: the board fills the height.
TALL_SIZE = (1000, 768)


def check_show_analysis_where_the_window_cannot_grow(session):
    """Show Analysis in a window as tall as the screen, which cannot grow by the strip: the board
    makes room at once, smaller, under the seven marks, ending where it did above the status
    bar; turned off, the strip goes at once and the board takes its room back."""
    game = session.start()
    game.calibrate()
    kept = tuple(map(int, session.run_windows_tool("window_probe", "size", *map(str, TALL_SIZE))
                     .split()))
    # At the screen's corner, so that the window's shots hold all of it.
    xdotool(game.env, "windowmove", game.window, "0", "0")
    wait_for("the tall window in the corner", 30,
             lambda: "Position: 0,0 " in xdotool(game.env, "getwindowgeometry", game.window))
    without = wait_for("the board in the tall window", 30, lambda: stays_drawn(game))

    def laid_out_for_the_strip():
        image = game.screenshot()
        rows = board_rows(image)
        if rows is None or not seven_marks(board_band(image)):
            return None
        _, width, top, bottom = rows
        # The strip's room, taken from the board's height and width in its proportion.
        return (top >= without[2] + STRIP_HEIGHT - 2 and abs(bottom - without[3]) <= 2
                and without[1] - width >= STRIP_HEIGHT) and rows
    game.key("v")
    try:
        wait_for("the board laid out under the strip", 30, laid_out_for_the_strip)
    except TestFailure:
        raise TestFailure(f"with the strip the board is {board_rows(game.screenshot())}, "
                          f"{without} without it, in a window of {kept}") from None
    game.key("v")
    try:
        wait_for("the board back in its room", 30, lambda: board_rows(game.screenshot()) == without)
    except TestFailure:
        raise TestFailure(f"without the strip the board is {board_rows(game.screenshot())}, "
                          f"{without} before") from None
    game.close()


SCENARIOS = [("size set by programs", check_size_set_by_programs),
             ("board at any size", check_board_at_any_size),
             ("least size with the strip", check_least_size_with_the_strip),
             ("show analysis where the window cannot grow",
              check_show_analysis_where_the_window_cannot_grow)]
