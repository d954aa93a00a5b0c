"""The main window's size: the least size it keeps and the band under the toolbar."""

from base import TestFailure, board_top, stones, wait_for, xdotool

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


SCENARIOS = [("size set by programs", check_size_set_by_programs),
             ("least size with the strip", check_least_size_with_the_strip)]
