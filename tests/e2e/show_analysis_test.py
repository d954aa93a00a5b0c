"""Show Analysis: the marks above the board, read back from screenshots and compared with the
command-line program's exact values for the same position; the empty board's marks decided at
once; a move played with the keyboard; past the book, the outcomes shown before the distances,
watched picture by picture."""

import os
import subprocess
import tempfile

from base import (EMPTY_BOARD, ENGINE_TIMEOUT, Image, TestFailure, TestSkipped, _blue_run,
                  game_file_text, stone_at, stones, wait_for)

# The strip as the program lays it out (frontend/board/strip_layout.h).
STRIP_HEIGHT = 48
MARK_TOP = 4
MARK_MAX = 40
MARK_LARGEST = 96
MARK_SHARE = 50
HINT_GAP = 2

BACKGROUND = (64, 64, 64)
HINT_FRAME = (240, 228, 66)
FILLS = {"win": (0, 114, 178), "draw": (220, 220, 220), "loss": (230, 159, 0)}
RING = (170, 170, 170)

# Yellow to move has a win in column 4, a draw in column 6 and losses in columns 2, 3 and 7;
# columns 1 and 5 are full. The winning column is the hint.
KNOWN_POSITION = "4571732513143615714355572263174"
# The win, played with the key on the main row.
KEY_MOVE = 3


def near(colour, reference, tolerance=40):
    return all(abs(a - b) <= tolerance for a, b in zip(colour, reference))


def is_blue(colour):
    return colour[2] > 120 and colour[0] < 100 and colour[1] < 140


def board_edges(image):
    """The board's top row and its left and right ends: the first row that is blue almost from
    one side to the other (a win's disc in the strip is blue too, but narrow)."""
    for y in range(image.height):
        blue = [x for x in range(image.width) if is_blue(image.pixel(x, y))]
        if len(blue) > image.width * 4 // 5:
            return y, blue[0], blue[-1] + 1
    return None


def read_mark(image, box_x, box_y, size):
    """The mark in this box: its kind from the colour below its text (and inside a ring's line),
    the shape checked at the box's corner (only a square fills it) and at its left edge (where a
    ring's line runs); the hint's frame above it."""
    cx, cy = box_x + size // 2, box_y + size // 2
    low = image.average(cx, box_y + size * 7 // 8 - 1, 1)
    corner = image.pixel(box_x + 2, box_y + size - 3)
    side = image.average(box_x + 1, cy, 0)
    # The strip's top is found to a row: the frame is looked for in the rows above the box.
    hint = any(near(image.pixel(cx, box_y - gap), HINT_FRAME)
               for gap in range(1, 2 * HINT_GAP + 1))
    for kind, fill in FILLS.items():
        if near(low, fill):
            square = near(corner, fill)
            if square != (kind == "draw"):
                return f"{kind}-with-the-wrong-shape", hint
            return kind, hint
    if near(low, BACKGROUND) and near(side, RING) and near(corner, BACKGROUND):
        return "?", hint
    if near(low, BACKGROUND) and near(side, BACKGROUND):
        return "none", hint
    return f"unknown{low}", hint


def mark_size(column_width):
    """The side of a column's mark: the column less a margin over narrow columns, a share of it
    over wide ones."""
    if column_width - 4 < MARK_MAX:
        return max(1, column_width - 4)
    return max(MARK_MAX, min(column_width * MARK_SHARE // 100, MARK_LARGEST))


def marks_top(image, board_top, size):
    """The marks' top row. The strip lies under the toolbar, and the board is centred in the area
    below it, so a band of background may lie between strip and board: the strip's first row is
    the first from the top that is mostly background (the hint's frame takes at most a column
    of it); without one above the board, the strip is taken to end at the board."""
    for y in range(board_top):
        row = [image.pixel(x, y) for x in range(image.width)]
        if sum(near(colour, BACKGROUND) for colour in row) >= len(row) * 3 // 4:
            return y + MARK_TOP
    return board_top - max(STRIP_HEIGHT, size + 2 * MARK_TOP) + MARK_TOP


def mark_boxes(image):
    """The seven marks' boxes as (left, top, size), or None without a board."""
    edges = board_edges(image)
    if edges is None:
        return None
    top, left, right = edges
    column_width = (right - left) // 7
    size = mark_size(column_width)
    mark_top = marks_top(image, top, size)
    return [(left + c * column_width + (column_width - size) // 2, mark_top, size)
            for c in range(7)]


def read_marks(image, boxes=None):
    """The seven marks ('win', 'draw', 'loss', '?', 'none') and the hint's column (or None);
    in the boxes given, else in those this picture's board has."""
    boxes = boxes or mark_boxes(image)
    if boxes is None:
        return None
    marks, hints = [], []
    for c, box in enumerate(boxes):
        kind, hint = read_mark(image, *box)
        marks.append(kind)
        if hint:
            hints.append(c)
    return marks, hints[0] if len(hints) == 1 else (hints or None)


def board_band(image):
    """The screenshot cut to the board's columns: a maximised window has room beside the board,
    which the strip's reading does not expect."""
    runs = [_blue_run(image, y) for y in range(0, image.height, 4)]
    left, right = max((run for run in runs if run), key=lambda run: run[1] - run[0])
    rows = [image.pixels[3 * (y * image.width + left):3 * (y * image.width + right)]
            for y in range(image.height)]
    return Image(b"P6 %d %d 255\n" % (right - left, image.height) + b"".join(rows))


def seven_marks(image):
    """True when the strip shows a mark, decided or not, over every column."""
    read = read_marks(image)
    return read is not None and all(mark in ("win", "draw", "loss", "?") for mark in read[0])


class Solved:
    """The exact values of a position's columns: each column's mark ('none' for a full one) and
    distance, and the hint the marks must carry."""

    def __init__(self, cells):
        self.marks = ["none" if kind == "full" else kind for kind, _ in cells]
        self.distances = [distance for _, distance in cells]
        self.hint = best_column(cells)


# The centre first, as the hint goes to the column nearest the centre among equals.
CENTRE_FIRST = [3, 2, 4, 1, 5, 0, 6]


def best_column(cells):
    """The quickest win, else a draw, else the loss that lasts longest; None with no open column."""
    def merit(cell):
        kind, distance = cell
        return {"win": 2000 - distance, "draw": 1000, "loss": distance}[kind]
    open_columns = [c for c in CENTRE_FIRST if cells[c][0] != "full"]
    return max(open_columns, key=lambda c: merit(cells[c])) if open_columns else None


def parse_solve_line(line, moves):
    """brantic-cli --mode solve's line: the moves (nothing for the empty board), then per column
    "win N", "loss N", "draw" or "full"."""
    fields = line.split()
    if moves:
        if not fields or fields[0] != moves:
            return None
        fields = fields[1:]
    cells, rest = [], fields
    while rest:
        kind = rest.pop(0)
        if kind in ("win", "loss") and rest and rest[0].isdigit():
            cells.append((kind, int(rest.pop(0))))
        elif kind in ("draw", "full"):
            cells.append((kind, 0))
        else:
            return None
    return cells if len(cells) == 7 else None


def oracle_marks(session, moves):
    """The exact values brantic-cli --mode solve gives for the position."""
    command, env = session.cli_command()
    # The answer goes through files: a Wine server started by this run keeps the pipes it was
    # handed open, and reading a pipe would wait for it to end. Standard input stays empty, so
    # that a program that misses the position ends at once.
    with tempfile.TemporaryFile("w+") as out, tempfile.TemporaryFile("w+") as err:
        result = subprocess.run([*command, "--mode", "solve", "--quiet",
                                 *session.cli_book_arguments(), moves], env=env,
                                stdin=subprocess.DEVNULL, stdout=out, stderr=err, timeout=300,
                                check=False)
        out.seek(0)
        err.seek(0)
        answer, complaint = out.read(), err.read()
    cells = parse_solve_line(answer, moves) if result.returncode == 0 else None
    if cells is None:
        raise TestFailure(f"brantic-cli answered {answer!r} {complaint!r}")
    return Solved(cells)


def marks_match(image, expected):
    """True when the screenshot shows the expected marks, and the hint on the best column."""
    read = read_marks(image)
    return read is not None and read == (expected.marks, expected.hint)


def wait_for_marks(game, what, expected, timeout=ENGINE_TIMEOUT):
    """Polls the screen until the marks are the expected ones, with the hint on the best
    column; returns the screenshot."""
    last = []

    def shown():
        image = game.screenshot()
        last[:] = [read_marks(image)]
        return image if marks_match(image, expected) else None
    try:
        return wait_for(what, timeout, shown, interval=0.5)
    except TestFailure:
        keep_screenshot(game, "failed-" + what.replace(" ", "-").replace("'", ""))
        raise TestFailure(f"{what}: the strip shows {last and last[0]}, expected "
                          f"{expected.marks} with the hint on column {expected.hint}") from None


def keep_screenshot(game, name):
    """With BRANTIC_E2E_SCREENS set, a copy of the window goes into that folder."""
    folder = os.environ.get("BRANTIC_E2E_SCREENS")
    if not folder:
        return
    os.makedirs(folder, exist_ok=True)
    subprocess.run(["import", "-window", game.window, os.path.join(folder, name + ".png")],
                   env=game.env, timeout=60, check=False)


def start_with_strip(session, files):
    """The program started with these files and Show Analysis turned on with its key: the window
    grows by the strip. The game, and the window's width and height before the strip."""
    game = session.start(files=files)
    game.calibrate()
    width, height = game.geometry()
    game.key("v")
    wait_for("the window to grow by the strip", 30,
             lambda: game.geometry() == (width, height + STRIP_HEIGHT))
    game.calibrate()
    return game, width, height


def engine_column(before, after, own):
    """The column of the engine's stone: the one that grew other than by the own move."""
    grown = [c for c in range(7)
             if len(after[c].rstrip(".")) > len(before[c].rstrip(".")) + (c == own)]
    if len(grown) != 1:
        raise TestFailure(f"no single engine move between {before} and {after}")
    return grown[0]


def check_show_analysis(session):
    """Show Analysis with its key: the window grows by the strip and the board keeps its size;
    the marks of a loaded position as brantic-cli gives them; a move with key 4 and the
    engine's reply, and the marks of the new position; Back, and the move with the keypad's 4;
    the marks at the least and at a large size."""
    game, width, height = start_with_strip(
        session, {"known.vx": game_file_text([int(m) - 1 for m in KNOWN_POSITION])})
    # The empty board's values are the scenario below's; here its seven marks must show.
    wait_for("the empty board's marks", 30, lambda: seven_marks(game.screenshot()))

    game.load_game("known.vx")
    game.wait_for_board("the empty board after loading", EMPTY_BOARD, timeout=30)
    game.key(*(["Right"] * len(KNOWN_POSITION)))
    before = game.wait_for_board("the loaded position",
                                 lambda b: stones(b) == len(KNOWN_POSITION), timeout=60)
    wait_for_marks(game, "the marks of the loaded position",
                   oracle_marks(session, KNOWN_POSITION))
    keep_screenshot(game, f"{session.NAME}-known-position")

    game.key(str(KEY_MOVE + 1))
    after = game.wait_for_board("the key's stone and the engine's reply",
                                lambda b: stones(b) == len(KNOWN_POSITION) + 2)
    moves = KNOWN_POSITION + str(KEY_MOVE + 1) + str(engine_column(before, after, KEY_MOVE) + 1)
    expected = oracle_marks(session, moves)
    wait_for_marks(game, "the marks after the key's move", expected)
    keep_screenshot(game, f"{session.NAME}-after-key-move")

    # Back over both moves, and the same move with the keypad's key (with Num Lock on).
    game.key("Left", "Left")
    game.wait_for_board("the position again after Back", before, timeout=30)
    wait_for_marks(game, "the marks after Back", oracle_marks(session, KNOWN_POSITION))
    game.key("Num_Lock", f"KP_{KEY_MOVE + 1}", "Num_Lock")
    after = game.wait_for_board("the keypad's stone and the engine's reply",
                                lambda b: stones(b) == len(KNOWN_POSITION) + 2)
    moves = KNOWN_POSITION + str(KEY_MOVE + 1) + str(engine_column(before, after, KEY_MOVE) + 1)
    expected = oracle_marks(session, moves)
    wait_for_marks(game, "the marks after the keypad's move", expected)

    # The least board, 7 x 24 wide, and a large one; the frame keeps what it has around them.
    image = game.screenshot()
    top, left, right = board_edges(image)
    frame_width = image.width - (right - left)
    frame_height = image.height - (right - left) * 6 // 7
    for name, board_width in (("least", 7 * 24), ("large", 7 * 80)):
        size = (frame_width + board_width, frame_height + board_width * 6 // 7)
        if name == "least":
            game.resize_to_least(size)
        else:
            game.resize(size)
        wait_for(f"the {name} window", 30, lambda: game.geometry() != (width, height))
        try:
            wait_for_marks(game, f"the marks in the {name} window", expected, timeout=30)
        finally:
            keep_screenshot(game, f"{session.NAME}-{name}-window")
    game.close()


# From the window's appearance to the empty board's marks all decided, in seconds, and how long
# the window is watched for them.
DECIDED_AT_ONCE = 1.0
WATCHED_MS = 3000
# The book the programs are built with; without it the empty board takes the solver hours.
REPOSITORY_BOOK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                               "resources", "book", "brantic.book")


def check_empty_board_decided_at_once(session):
    """With Show Analysis on, the seven marks of the empty board are all decided, from the
    opening book, within a second of the window being shown, and are brantic-cli's values. The
    window is watched from its appearance, a picture every 20 ms."""
    if not os.path.exists(REPOSITORY_BOOK):
        raise TestSkipped("no opening book in resources/book")
    expected = oracle_marks(session, "")
    watch = session.tool("window_watch")
    game = session.start(settings="1 1 0 1")  # Show Analysis on
    frames = game.file("frames")
    os.makedirs(frames)
    subprocess.run([watch, game.window, str(WATCHED_MS), frames], env=game.env, timeout=60,
                   check=True)
    seen = None
    for name in sorted(os.listdir(frames)):
        with open(os.path.join(frames, name), "rb") as f:
            image = Image(f.read())
        seen = read_marks(image) or seen
        if marks_match(image, expected):
            took = int(name.split(".")[0]) / 1000
            break
    else:
        keep_screenshot(game, f"{session.NAME}-empty-board-undecided")
        raise TestFailure(f"the empty board's marks are {seen} after {WATCHED_MS} ms, expected "
                          f"{expected.marks} with the hint on column {expected.hint}")
    keep_screenshot(game, f"{session.NAME}-empty-board")
    if took > DECIDED_AT_ONCE:
        raise TestFailure(f"the empty board's marks took {took:.2f} s to be decided")
    game.close()


# Ten stones, one past the book: yellow to move draws in columns 1 and 6, wins in 3 and 4 in 25
# moves each, loses in 2, 5 and 7 in 30, 28 and 32: all three outcomes, equal and different
# distances. Chosen among the ten-stone positions tried as the one of all three outcomes whose
# distances come longest after its outcomes: the wins' and then the three long losses'
# distances take about 0.2 s natively and 0.3 s under Wine after the last outcome, many of the
# watch's pictures. In positions whose last outcome was a draw, long to prove, the distances
# came within a picture or two of it.
PAST_THE_BOOK = "1713466116"
# The distance's line in a win (white on blue) or a loss (black on orange): where it is drawn.
TEXT_PIXEL = {"win": lambda colour: min(colour) > 150, "loss": lambda colour: max(colour) < 100}
# "..." sits on the line's foot, at most this many rows high; a number stands at least
# NUMBER_ROWS, even in the smallest font a label takes.
DOTS_ROWS = 3
NUMBER_ROWS = 5


def distance_line(image, kind, box):
    """The line under a win's or a loss's word: 'dots', 'number' or None (no text there), told
    by the height of the lowest band of rows holding text in the box's lower half ("..." sits
    on the line's foot, a number stands as high as the font); and the band's pixels, which are
    the same for the same number."""
    x, y, size = box
    # Inside the diamond a loss fills, and so inside a win's disc too, clear of the edge.
    half = size // 2
    rows = {}
    for dy in range(half, size):
        reach = half - 3 - (dy - half)
        drawn = frozenset(dx for dx in range(half - reach, half + reach + 1)
                          if TEXT_PIXEL[kind](image.pixel(x + dx, y + dy)))
        if drawn:
            rows[dy] = drawn
    if not rows:
        return None, None
    bottom = top = max(rows)
    while top - 1 in rows:
        top -= 1
    band = tuple(rows[dy] for dy in range(top, bottom + 1))
    height = len(band)
    return ("dots" if height <= DOTS_ROWS else "number" if height >= NUMBER_ROWS else
            f"text {height} rows high"), band


class Frame:
    """What one picture of the strip shows: the marks, the hint, and under each win and loss
    the distance's line."""

    def __init__(self, image, boxes, expected):
        self.marks, self.hint = read_marks(image, boxes)
        self.lines = [distance_line(image, kind, box) if shown == kind and kind in TEXT_PIXEL
                      else (None, None)
                      for shown, kind, box in zip(self.marks, expected.marks, boxes)]

    def outcomes_right(self, expected):
        return self.marks == expected.marks

    def complete(self, expected):
        return self.outcomes_right(expected) and all(
            state == "number" for state in self.states(expected))

    def states(self, expected):
        return [state for (state, _), kind in zip(self.lines, expected.marks)
                if kind in TEXT_PIXEL]


def watched_frames(folder, boxes, expected, moved_at):
    """The pictures a watch took, in the order taken, from the first that shows the move (a
    stone at moved_at) on; the newest, which the watch may be writing, is left out."""
    frames = []
    for name in sorted(os.listdir(folder))[:-1]:
        with open(os.path.join(folder, name), "rb") as f:
            image = Image(f.read())
        if frames or stone_at(image.average(*moved_at)) != ".":
            frames.append((name, Frame(image, boxes, expected)))
    return frames


def newest_frame_complete(folder, boxes, expected):
    """True when the newest whole picture the watch has taken shows every distance."""
    names = sorted(os.listdir(folder))
    if len(names) < 2:
        return False
    with open(os.path.join(folder, names[-2]), "rb") as f:
        return Frame(Image(f.read()), boxes, expected).complete(expected)


def check_frames(frames, expected):
    """Every outcome shown is brantic-cli's, and no distance shows while an outcome is still
    undecided; the first picture with every outcome still shows "..." under a win or a loss,
    and a number once shown under a mark stays; the last picture shows every distance and the
    hint on the best column, each number drawn alike where brantic-cli gives the same distance
    in marks of the same kind, and differently where it gives another. Returns the number of
    pictures that show every outcome with a distance still searched."""
    shown_numbers = {}
    for name, frame in frames:
        for c, (shown, kind) in enumerate(zip(frame.marks, expected.marks)):
            if shown not in ("?", kind):
                raise TestFailure(f"column {c + 1} shows {shown} at {name}, brantic-cli gives "
                                  f"{kind}")
        states = frame.states(expected)
        if any(state not in (None, "dots", "number") for state in states):
            raise TestFailure(f"a distance's line at {name} is neither '...' nor a number: "
                              f"{states}")
        if "?" in frame.marks and "number" in states:
            raise TestFailure(f"a distance shows at {name} before every outcome: {frame.marks}")
        for c, (state, band) in enumerate(frame.lines):
            if c in shown_numbers and band != shown_numbers[c]:
                raise TestFailure(f"column {c + 1}'s distance changes at {name}")
            if state == "number":
                shown_numbers[c] = band
    decided = [(name, frame) for name, frame in frames if frame.outcomes_right(expected)]
    if not decided:
        raise TestFailure("no picture shows every outcome")
    name, first = decided[0]
    if first.complete(expected):
        raise TestFailure(f"the outcomes came with every distance at {name}")
    last = decided[-1][1]
    if not last.complete(expected) or last.hint != expected.hint:
        raise TestFailure(f"the last picture shows {last.states(expected)} under the wins and "
                          f"losses, the hint on column {last.hint}, expected {expected.hint}")
    columns = [c for c, kind in enumerate(expected.marks) if kind in TEXT_PIXEL]
    for a in columns:
        for b in columns[columns.index(a) + 1:]:
            same = (expected.marks[a], expected.distances[a]) == (expected.marks[b],
                                                                   expected.distances[b])
            if same != (last.lines[a][1] == last.lines[b][1]):
                raise TestFailure(
                    f"columns {a + 1} and {b + 1} draw their distances "
                    f"{'differently' if same else 'alike'}; brantic-cli gives "
                    f"{expected.marks[a]} {expected.distances[a]} and "
                    f"{expected.marks[b]} {expected.distances[b]}")
    return sum(not frame.complete(expected) for _, frame in decided)


def check_outcomes_before_distances(session):
    """Past the book the strip shows every column's outcome first, with "..." under a win or a
    loss whose distance is still searched, and only then the distances, all as brantic-cli
    gives them. The window is watched from the move on, a picture every 20 ms."""
    moves = [int(m) - 1 for m in PAST_THE_BOOK]
    expected = oracle_marks(session, PAST_THE_BOOK)
    game, _, _ = start_with_strip(session, {"past.vx": game_file_text(moves)})
    game.load_game("past.vx")
    game.wait_for_board("the empty board after loading", EMPTY_BOARD, timeout=30)
    game.key(*(["Right"] * (len(moves) - 1)))
    game.wait_for_board("the last position in the book",
                        lambda b: stones(b) == len(moves) - 1, timeout=60)
    wait_for_marks(game, "the book's marks", oracle_marks(session, PAST_THE_BOOK[:-1]))
    boxes = mark_boxes(game.screenshot())
    moved_at = game.cells[moves[-1]][moves[:-1].count(moves[-1])]

    frames = game.file("frames")
    os.makedirs(frames)
    watch = subprocess.Popen([session.tool("window_watch"), game.window,
                              str(ENGINE_TIMEOUT * 1000), frames], env=game.env)
    try:
        game.key("Right")
        wait_for_marks(game, "every distance", expected)
        # The watch lags behind the screen on a busy machine.
        wait_for("a picture of every distance", ENGINE_TIMEOUT,
                 lambda: newest_frame_complete(frames, boxes, expected))
    finally:
        watch.terminate()
        watch.wait(timeout=30)
    keep_screenshot(game, f"{session.NAME}-past-the-book")
    frames_seen = watched_frames(frames, boxes, expected, moved_at)
    waiting = check_frames(frames_seen, expected)
    print(f"  {waiting} pictures showed every outcome with a distance to come", flush=True)
    game.close()


SCENARIOS = [("show analysis", check_show_analysis),
             ("empty board decided at once", check_empty_board_decided_at_once),
             ("outcomes before distances past the book", check_outcomes_before_distances)]
