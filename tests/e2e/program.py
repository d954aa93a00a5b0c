"""The program driver and the session that every runner shares: one run of a game program in a
folder of its own, driven from outside with keys and clicks and read back from screenshots, and
the session that starts the runs. A runner subclasses both with how its program starts, how its
menus and file dialogs are worked and how it is closed (wine_runner.py, native_runner.py)."""

import os
import subprocess

from base import (COLUMNS, ENGINE_TIMEOUT, EXIT_TIMEOUT, ROWS, WINDOW_TIMEOUT, Image, TestFailure,
                  XServer, board_box, build_x_client, read_text, stone_at, stones, wait_for,
                  xdotool)
from menus import OPTIONS_MENU, TWO_PLAYERS_ITEM


class Game:
    """One run of the program in a folder of its own. A runner's constructor starts the process
    and sets process and window; the runner gives where the program keeps its own files
    (own_file: "vx.ini", "brantic.txt") and how its window is asked to close (ask_to_close)."""

    def __init__(self, session, folder, env):
        self.session = session
        self.folder = folder
        self.env = env
        self.cells = None
        self.process = None
        self.window = None
        os.makedirs(self.folder, exist_ok=True)

    def write(self, name, text):
        os.makedirs(os.path.dirname(self.file(name)), exist_ok=True)
        with open(self.file(name), "w", encoding="latin-1", newline="") as f:
            f.write(text)

    def file(self, name):
        return os.path.join(self.folder, name)

    def read(self, name):
        return read_text(self.file(name))

    def read_own(self, name):
        return read_text(self.own_file(name))

    def saved_name(self, name):
        """The name a game typed as name into the Save dialog is written under: as typed."""
        return name

    def find_window(self, title):
        """The first visible window whose title matches, or None."""
        ids = xdotool(self.env, "search", "--onlyvisible", "--name", title)
        return ids.split()[0] if ids else None

    def titled_windows(self):
        """The visible windows with a title."""
        return xdotool(self.env, "search", "--onlyvisible", "--name", ".").split()

    def wait_for_window(self, title, timeout=WINDOW_TIMEOUT):
        return wait_for(f"the window {title}", timeout, lambda: self.find_window(title))

    def wait_for_no_window(self, title):
        """A window of the previous run must not be mistaken for this one's."""
        wait_for("earlier windows to close", EXIT_TIMEOUT,
                 lambda: not xdotool(self.env, "search", "--onlyvisible", "--name", title))

    def window_gone(self, window):
        return window not in self.titled_windows()

    def geometry(self, window=None):
        shell = xdotool(self.env, "getwindowgeometry", "--shell", window or self.window)
        values = dict(line.split("=", 1) for line in shell.splitlines() if "=" in line)
        return int(values["WIDTH"]), int(values["HEIGHT"])

    # Input.

    def click(self, window, x, y):
        xdotool(self.env, "mousemove", "--window", window, str(x), str(y), "click", "1")

    def click_column(self, column):
        width, height = self.geometry()
        # The middle of the column: calibrated where the board's place is known.
        x = width * (2 * column + 1) // 14 if self.cells is None else self.cells[column][0][0]
        self.click(self.window, x, height * 2 // 3)

    def key(self, *names, window=None):
        """Types the keys into the focused window through the X server's test extension, as a
        user would; keys sent as synthetic events to one window can reach the next program."""
        xdotool(self.env, "windowfocus", "--sync", window or self.window)
        for name in names:
            xdotool(self.env, "key", name)

    def type_text(self, window, text):
        xdotool(self.env, "windowfocus", "--sync", window)
        xdotool(self.env, "type", "--delay", "60", text)

    def step_forward(self, moves):
        """Forward until the board holds the given number of stones, each step awaited on the
        screen before the next key."""
        for count in range(stones(self.board()) + 1, moves + 1):
            self.key("Right")
            self.wait_for_board(f"{count} stones", lambda b, n=count: stones(b) == n, timeout=30)

    def play_two_player_moves(self, columns):
        """2 Players from the menu, then a click per column, each stone awaited: no search runs
        meanwhile."""
        self.menu(OPTIONS_MENU, TWO_PLAYERS_ITEM)
        for column in columns:
            before = stones(self.board())
            self.click_column(column)
            self.wait_for_board(f"the stone in column {column + 1}",
                                lambda b, n=before + 1: stones(b) == n, timeout=30)

    def question_over(self, dialog):
        """Waits for the question a file dialog asks before it replaces a file: a window of
        its own beside the dialog and the main window."""
        def asked():
            return next((w for w in self.titled_windows() if w not in (dialog, self.window)),
                        None)
        return wait_for("the question before the file is replaced", WINDOW_TIMEOUT, asked)

    def resize(self, size):
        """Resizes the X window as a window manager does."""
        xdotool(self.env, "windowsize", self.window, *map(str, size))

    def resize_to_least(self, size):
        """Asks for a size at the program's least, which the program must keep whole."""
        self.resize(size)

    # The board on the screen.

    def screenshot(self):
        result = subprocess.run(["import", "-window", self.window, "-depth", "8", "ppm:-"],
                                env=self.env, capture_output=True, timeout=60, check=False)
        if result.returncode != 0:
            raise TestFailure("the screenshot failed: " + result.stderr.decode(errors="replace"))
        return Image(result.stdout)

    def shown_whole(self):
        """Whether the screen shows the whole window: while a window manager animates a
        restore, a screenshot holds only the part drawn so far, and one taken while the window is
        mapped again may fail outright."""
        try:
            image = self.screenshot()
        except TestFailure:
            return False
        return (image.width, image.height) == self.geometry()

    def calibrate(self):
        """Finds the cell centres on the empty board. The X window holds the menu bar and the
        client area, in which the board is centred; it starts below the toolbar, at the first
        blue row, and its seven columns share its blue width. The stones are drawn over the
        holes, so the row centres are the holes' middles: runs of light pixels down the first
        column."""
        def empty_board_shown():
            image = self.screenshot()
            box = board_box(image)
            if box is None:
                return None
            left, width, top = box
            size = width // COLUMNS
            x = left + size // 2
            runs, start = [], None
            for y in range(top, image.height):
                light = min(image.pixel(x, y)) > 200
                if light and start is None:
                    start = y
                if not light and start is not None:
                    if y - start >= 8:
                        runs.append((start + y) // 2)
                    start = None
            return (left, size, runs) if len(runs) >= ROWS else None

        left, size, runs = wait_for("the empty board to be drawn", WINDOW_TIMEOUT,
                                    empty_board_shown)
        rows = list(reversed(runs[:ROWS]))  # bottom row first
        self.cells = [[(left + size * c + size // 2, rows[r]) for r in range(ROWS)]
                      for c in range(COLUMNS)]

    def board(self):
        """The stones shown, one string per column from the bottom, e.g. 'YR....'."""
        if self.cells is None:
            self.calibrate()
        image = self.screenshot()
        return ["".join(stone_at(image.average(x, y)) for x, y in column)
                for column in self.cells]

    def wait_for_board(self, what, expected, timeout=ENGINE_TIMEOUT):
        """Polls the screen until the board matches expected (a predicate or a list)."""
        probe = expected if callable(expected) else (lambda board: board == expected)
        last = []

        def matches():
            last[:] = self.board()
            return probe(last)
        try:
            wait_for(what, timeout, matches, interval=0.5)
        except TestFailure as failure:
            raise TestFailure(f"{failure}; the board shows {last}") from None
        return last

    # The end of a run.

    def close(self):
        """Closes the main window and waits for it to go."""
        self.ask_to_close()
        wait_for("the main window to close", EXIT_TIMEOUT, lambda: self.window_gone(self.window))

    def wait_for_exit(self):
        wait_for("the program to end", EXIT_TIMEOUT, lambda: self.process.poll() is not None)

    def settings_after_close(self):
        self.close()
        self.wait_for_exit()
        return self.read_own("vx.ini")


class Session:
    """The X server shared by the runs of one runner, the runs it started and their folders.
    A runner names the steps its program cannot take in UNABLE, with why."""

    UNABLE = {}

    def __init__(self, root):
        self.root = root
        self.x = XServer()
        self.games = []
        self.folders = 0

    def tool(self, name):
        """One of the small X clients beside this file, built once per session."""
        return build_x_client(self.root, name)

    def can(self, step):
        """Whether the program can take the step; a step it cannot is said in the output."""
        why = self.UNABLE.get(step)
        if why:
            print(f"  skipped step: {step}: {why}", flush=True)
        return not why

    def new_folder(self, suffix=""):
        self.folders += 1
        return os.path.join(self.root, f"game{self.folders}{suffix}")

    def end_games(self):
        for game in self.games:
            game.end()
        self.games = []

    def stop(self):
        self.end_games()
        self.x.stop()


def close_error_box(game):
    """Waits for the box "Error !" and closes it with Enter."""
    box = game.wait_for_window("^Error !$")
    game.key("Return", window=box)
    wait_for("the error box to close", EXIT_TIMEOUT, lambda: game.window_gone(box))


def drop_file(game, name):
    """Drops a file of the run's folder on the middle of the main window (XDND)."""
    shell = xdotool(game.env, "getwindowgeometry", "--shell", game.window)
    place = dict(line.split("=", 1) for line in shell.splitlines() if "=" in line)
    x = int(place["X"]) + int(place["WIDTH"]) // 2
    y = int(place["Y"]) + int(place["HEIGHT"]) // 2
    result = subprocess.run([game.session.tool("xdnd_drop"), game.window, str(x), str(y),
                             game.file(name)], env=game.env, capture_output=True,
                            text=True, timeout=120, check=False)
    if result.returncode != 0:
        raise TestFailure("the drop did not go through: " + result.stderr.strip())
