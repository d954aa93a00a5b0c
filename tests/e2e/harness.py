"""Harness of the end-to-end tests: brantic.exe under Xvfb and Wine, driven with xdotool.

One X server and one Wine prefix serve the whole suite. Every scenario starts its own run of
the program in a fresh folder holding only bmp/ (and the files the scenario puts there), drives
it from outside, reads back the screen and the files it leaves, and ends it. Windows and files
are awaited by bounded polling.
"""

import os
import re
import shutil
import subprocess
import time

WINDOW_TITLE = "^Brantic for Windows$"
BOOT_TIMEOUT = 600
WINDOW_TIMEOUT = 120
ENGINE_TIMEOUT = 120
EXIT_TIMEOUT = 60

COLUMNS = 7
ROWS = 6

# The toolbar's buttons are 23 pixels wide and its separators 8; the first button starts at the
# left edge, and the buttons' middles lie 31 pixels below the top of the menu bar.
TOOLBAR_BUTTON_Y = 31


def toolbar_button_x(buttons_before, separators_before):
    return 23 * buttons_before + 8 * separators_before + 11


# The File menu is the first of the menu bar: Save Game, Load Game, Quit.
FILE_MENU = 0
SAVE_GAME_ITEM = 0
LOAD_GAME_ITEM = 1


class TestFailure(Exception):
    pass


def wait_for(what, timeout, probe, interval=0.25):
    """Polls probe until it returns something true; fails after timeout seconds."""
    deadline = time.monotonic() + timeout
    while True:
        result = probe()
        if result:
            return result
        if time.monotonic() > deadline:
            raise TestFailure(f"timed out after {timeout} s waiting for {what}")
        time.sleep(interval)


def stays_for(seconds, probe, interval=0.25):
    """True if probe holds at every poll for the given number of seconds, else False."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if not probe():
            return False
        time.sleep(interval)
    return True


def unchanged_for(path, seconds):
    """True when the file's size stays the same for the given number of seconds."""
    before = os.path.getsize(path)
    time.sleep(seconds)
    return os.path.getsize(path) == before


def read_text(path):
    try:
        with open(path, encoding="latin-1") as f:
            return f.read()
    except FileNotFoundError:
        return None


def game_file_text(moves):
    """A game file as the program writes it: 42 entries, each followed by a blank."""
    entries = list(moves) + [-1] * (42 - len(moves))
    return "".join(f"{m} " for m in entries)


def first_position_block(log):
    """The six board rows of the first position in the search log, top row first."""
    rows = re.findall(r"^((?: +\S){7}) *$", log, re.MULTILINE)
    return [row.split() for row in rows[:6]]


class XServer:
    """An Xvfb of its own on a free display number. It must not reset when its last client
    leaves: between two native runs nothing else holds a connection, and a program that
    connects during the reset is turned away."""

    def __init__(self):
        read_end, write_end = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24",
             "-nolisten", "tcp", "-noreset"],
            pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as f:
            number = f.readline().strip()
        if not number:
            self.stop()
            raise TestFailure("Xvfb did not start")
        self.display = ":" + number

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()


class Wine:
    """A fresh Wine prefix; without Mono and Gecko, which would ask to be installed. Its
    wineserver stays up for the whole session: one that ends a few seconds after its last
    client can race the next one ("recvmsg: Connection reset by peer")."""

    def __init__(self, prefix, display):
        self.env = dict(os.environ, WINEPREFIX=prefix, WINEDEBUG="-all",
                        WINEDLLOVERRIDES="mscoree,mshtml=", DISPLAY=display)
        subprocess.run(["wineboot", "-i"], env=self.env, timeout=BOOT_TIMEOUT,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
        self.server("-w", timeout=BOOT_TIMEOUT)
        self.server("-p")

    def server(self, option, timeout=60):
        subprocess.run(["wineserver", option], env=self.env, timeout=timeout, check=False,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def start(self, program, folder):
        return subprocess.Popen(["wine", program], cwd=folder, env=self.env,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def end_programs(self):
        """Ends every program of the prefix, and its server with them; a new one stays up."""
        self.stop()
        self.server("-p")

    def stop(self):
        """Ends the programs and the server, and waits until the server is gone."""
        self.server("-k")
        self.server("-w")


def xdotool(env, *args):
    result = subprocess.run(["xdotool", *args], env=env, capture_output=True, text=True,
                            timeout=30, check=False)
    return result.stdout.strip() if result.returncode == 0 else ""


class Image:
    """A screenshot as rows of RGB bytes."""

    def __init__(self, ppm):
        # Binary PPM: "P6", width, height, maximum value, one white-space byte, then the pixels.
        fields = re.match(rb"P6\s+(\d+)\s+(\d+)\s+(\d+)\s", ppm)
        if not fields:
            raise TestFailure("the screenshot is not a binary PPM")
        self.width, self.height = int(fields.group(1)), int(fields.group(2))
        if int(fields.group(3)) != 255:
            raise TestFailure("the screenshot does not have one byte per channel")
        self.pixels = ppm[fields.end():]

    def pixel(self, x, y):
        offset = 3 * (y * self.width + x)
        return tuple(self.pixels[offset:offset + 3])

    def average(self, x, y, radius=3):
        """The mean colour of a small square around (x, y)."""
        points = [self.pixel(i, j) for i in range(x - radius, x + radius + 1)
                  for j in range(y - radius, y + radius + 1)]
        return tuple(sum(p[k] for p in points) // len(points) for k in range(3))


def stone_at(colour):
    """'Y' for a yellow stone, 'R' for a red one, '.' for an empty hole."""
    r, g, b = colour
    if r > 150 and g > 120 and b < 100:
        return "Y"
    if r > 120 and g < 80 and b < 80:
        return "R"
    return "."


class Game:
    """One run of the program in a folder of its own."""

    def __init__(self, session, program, folder, settings=None, files=None, bmp=None):
        self.session = session
        self.wine = wine = session.wine
        self.folder = folder
        os.makedirs(self.folder, exist_ok=True)
        if bmp:
            shutil.copytree(bmp, os.path.join(self.folder, "bmp"))
        if settings is not None:
            self.write("vx.ini", settings)
        for name, text in (files or {}).items():
            self.write(name, text)
        self.cells = None
        # A window of the previous run must not be mistaken for this one's.
        wait_for("earlier windows to close", EXIT_TIMEOUT,
                 lambda: not xdotool(wine.env, "search", "--onlyvisible", "--name", WINDOW_TITLE))
        self.process = wine.start(program, self.folder)
        self.window = self.wait_for_window(WINDOW_TITLE)

    def write(self, name, text):
        with open(self.file(name), "w", encoding="latin-1", newline="") as f:
            f.write(text)

    def file(self, name):
        return os.path.join(self.folder, name)

    def read(self, name):
        return read_text(self.file(name))

    def find_window(self, title):
        """The first visible window whose title matches, or None."""
        ids = xdotool(self.wine.env, "search", "--onlyvisible", "--name", title)
        return ids.split()[0] if ids else None

    def wine_windows(self):
        """The visible windows with a title."""
        return xdotool(self.wine.env, "search", "--onlyvisible", "--name", ".").split()

    def wait_for_window(self, title, timeout=WINDOW_TIMEOUT):
        return wait_for(f"the window {title}", timeout, lambda: self.find_window(title))

    def window_gone(self, window):
        ids = xdotool(self.wine.env, "search", "--onlyvisible", "--name", ".").split()
        return window not in ids

    def geometry(self, window=None):
        shell = xdotool(self.wine.env, "getwindowgeometry", "--shell", window or self.window)
        values = dict(line.split("=", 1) for line in shell.splitlines() if "=" in line)
        return int(values["WIDTH"]), int(values["HEIGHT"])

    # Input.

    def click(self, window, x, y):
        xdotool(self.wine.env, "mousemove", "--window", window, str(x), str(y), "click", "1")

    def click_column(self, column):
        width, height = self.geometry()
        x = width * (2 * column + 1) // 14
        self.click(self.window, x, height * 2 // 3)

    def key(self, *names, window=None):
        """Types the keys into the focused window through the X server's test extension, as a
        user would; keys sent as synthetic events to one window can reach the next program."""
        xdotool(self.wine.env, "windowfocus", "--sync", window or self.window)
        for name in names:
            xdotool(self.wine.env, "key", name)

    def type_text(self, window, text):
        xdotool(self.wine.env, "windowfocus", "--sync", window)
        xdotool(self.wine.env, "type", "--delay", "60", text)

    def menu(self, menu_index, item_index):
        """Picks an item of the menu bar by keyboard: Alt enters the bar, Right moves to the
        menu, Down opens it on its first item, further Downs move to the item."""
        self.key("alt")
        self.key(*(["Right"] * menu_index), "Down", *(["Down"] * item_index), "Return")

    def windows_path(self, name):
        """The full path of a file of this run's folder as Wine shows it (drive Z: is /).
        The file dialogs start in the folder used last by the program, which Wine remembers
        in the prefix across runs; a full path does not depend on it."""
        return "Z:" + self.file(name).replace("/", "\\")

    def enter_file_name(self, dialog, title, name):
        """Puts the full path of a file of this run's folder into a file dialog: typed, or,
        when it holds letters outside the keyboard map, set into the name box from outside."""
        path = self.windows_path(name)
        if path.isascii():
            self.type_text(dialog, path)
        else:
            self.session.run_windows_tool("window_probe", "file-name", title,
                                          path.encode().hex())

    def load_game(self, name):
        """File > Load Game, the file's path entered into the Open dialog and Enter."""
        self.menu(FILE_MENU, LOAD_GAME_ITEM)
        dialog = self.wait_for_window("^Open$")
        self.enter_file_name(dialog, "Open", name)
        self.key("Return", window=dialog)
        wait_for("the Open dialog to close", WINDOW_TIMEOUT, lambda: self.window_gone(dialog))

    def type_file_name(self, dialog, name):
        """Clicks into the file name box of a file dialog, then types the full path of a file of
        this run's folder. The click gives the box the keyboard back after a click on the main
        window."""
        width, height = self.geometry(dialog)
        self.click(dialog, width - 250, height - 50)
        self.type_text(dialog, self.windows_path(name))

    def cancel_file_dialog(self, dialog):
        """Clicks the Cancel button of a file dialog, at the bottom right. A click on the main
        window meanwhile leaves the dialog without the keyboard, so Escape would not reach it."""
        width, height = self.geometry(dialog)
        self.click(dialog, width - 55, height - 21)
        wait_for("the file dialog to close", WINDOW_TIMEOUT, lambda: self.window_gone(dialog))

    def save_game(self, name):
        """File > Save Game and the file's path entered into the Save dialog; returns the
        dialog."""
        self.menu(FILE_MENU, SAVE_GAME_ITEM)
        dialog = self.wait_for_window("^Save As$")
        self.enter_file_name(dialog, "Save As", name)
        self.key("Return", window=dialog)
        return dialog

    def status_text(self):
        """The text of the status bar, read by a small program under Wine."""
        return self.session.run_windows_tool("window_probe", "status")

    # The board on the screen.

    def screenshot(self):
        result = subprocess.run(["import", "-window", self.window, "-depth", "8", "ppm:-"],
                                env=self.wine.env, capture_output=True, timeout=60, check=False)
        if result.returncode != 0:
            raise TestFailure("the screenshot failed: " + result.stderr.decode(errors="replace"))
        return Image(result.stdout)

    def calibrate(self):
        """Finds the cell centres on the empty board. The X window holds the menu bar and the
        client area, whose width the seven columns share; the board starts below the toolbar,
        at the first blue row of the right edge. The stones are drawn over the holes, so the
        row centres are the holes' middles: runs of light pixels down the first column."""
        def empty_board_shown():
            image = self.screenshot()
            size = image.width // COLUMNS
            x = size // 2
            top = board_top(image)
            if top is None:
                return None
            runs, start = [], None
            for y in range(top, image.height):
                light = min(image.pixel(x, y)) > 200
                if light and start is None:
                    start = y
                if not light and start is not None:
                    if y - start >= 8:
                        runs.append((start + y) // 2)
                    start = None
            return (image, size, runs) if len(runs) >= ROWS else None

        image, size, runs = wait_for("the empty board to be drawn", WINDOW_TIMEOUT,
                                     empty_board_shown)
        rows = list(reversed(runs[:ROWS]))  # bottom row first
        self.cells = [[(size * c + size // 2, rows[r]) for r in range(ROWS)]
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
        """Closes the main window the way its close box does, and waits for it to go."""
        self.key("alt+F4")
        wait_for("the main window to close", EXIT_TIMEOUT, lambda: self.window_gone(self.window))

    def wait_for_exit(self):
        wait_for("the program to end", EXIT_TIMEOUT, lambda: self.process.poll() is not None)

    def settings_after_close(self):
        self.close()
        self.wait_for_exit()
        return read_text(self.file("vx.ini"))

    def end(self):
        """Ends whatever this run left running: every program of the test's Wine prefix."""
        still_shown = xdotool(self.wine.env, "search", "--onlyvisible", "--name", WINDOW_TITLE)
        if self.process.poll() is None or still_shown:
            self.wine.end_programs()
        if self.process.poll() is None:
            self.process.kill()
        self.process.wait()


def _blue(colour):
    r, g, b = colour
    return b > 120 and r < 100 and g < 140


def board_top(image):
    """The first row of the board in a screenshot, or None: the first blue row at the right
    edge, where the toolbar has no buttons."""
    return next((y for y in range(image.height) if _blue(image.pixel(image.width - 3, y))), None)


EMPTY_BOARD = ["......"] * COLUMNS


def stones(board):
    """The number of stones on a board read from the screen."""
    return sum(len(column.rstrip(".")) for column in board)


class Session:
    """The shared X server and Wine prefix, and the place where a scenario starts its runs."""

    def __init__(self, root, run_folder, build_folder):
        self.root = root
        self.run_folder = run_folder
        self.build_folder = build_folder
        self.program = os.path.join(run_folder, "brantic.exe")
        self.bmp = os.path.join(run_folder, "bmp")
        self.x = XServer()
        self.wine = None
        self.games = []
        self.folders = 0
        try:
            self.wine = Wine(os.path.join(root, "prefix"), self.x.display)
        except BaseException:
            self.x.stop()
            raise

    def tool(self, name):
        """Builds one of the small X clients beside this file (name.c) once per session."""
        program = os.path.join(self.root, name)
        if not os.path.exists(program):
            source = os.path.join(os.path.dirname(os.path.abspath(__file__)), name + ".c")
            result = subprocess.run(["cc", "-O2", "-o", program, source, "-lX11"],
                                    capture_output=True, text=True, timeout=120, check=False)
            if result.returncode != 0:
                raise TestFailure(f"{name} does not build (it needs the X11 headers):\n"
                                  + result.stderr)
        return program

    def windows_tool(self, name):
        """Cross-builds one of the small Windows programs beside this file (name.c) once per
        session; it runs under the session's Wine."""
        program = os.path.join(self.root, name + ".exe")
        if not os.path.exists(program):
            source = os.path.join(os.path.dirname(os.path.abspath(__file__)), name + ".c")
            result = subprocess.run(["x86_64-w64-mingw32-gcc", "-O2", "-o", program, source],
                                    capture_output=True, text=True, timeout=120, check=False)
            if result.returncode != 0:
                raise TestFailure(f"{name}.exe does not build:\n" + result.stderr)
        return program

    def run_windows_tool(self, name, *args):
        """Runs a Windows tool under Wine; its output, or a failure with its message."""
        result = subprocess.run(["wine", self.windows_tool(name), *args], env=self.wine.env,
                                capture_output=True, text=True, timeout=120, check=False)
        if result.returncode != 0:
            raise TestFailure(f"{name} failed: " + result.stderr.strip())
        return result.stdout.strip()

    def new_folder(self, suffix=""):
        self.folders += 1
        return os.path.join(self.root, f"game{self.folders}{suffix}")

    def start(self, settings=None, files=None, folder_suffix=""):
        """A run of the program in a new folder holding bmp/ and the given files; the folder's
        name ends in folder_suffix."""
        game = Game(self, self.program, self.new_folder(folder_suffix), settings, files,
                    self.bmp)
        self.games.append(game)
        return game

    def start_in(self, folder, program):
        """A run of the given program in a folder prepared by the scenario."""
        game = Game(self, program, folder)
        self.games.append(game)
        return game

    def end_games(self):
        for game in self.games:
            game.end()
        self.games = []

    def stop(self):
        self.end_games()
        if self.wine:
            self.wine.stop()
        self.x.stop()


def run_scenarios(session, scenarios):
    """Runs each (name, check) in the session, printing PASS or FAIL; stops the session after
    the last one. Returns the number of failures."""
    failures = 0
    try:
        for name, check in scenarios:
            start = time.monotonic()
            try:
                check(session)
                print(f"PASS {name} ({time.monotonic() - start:.0f} s)", flush=True)
            except TestFailure as failure:
                failures += 1
                print(f"FAIL {name}: {failure}", flush=True)
            finally:
                session.end_games()
    finally:
        session.stop()
    return failures


def close_error_box(game):
    """Waits for the box "Error !" and closes it with Enter."""
    box = game.wait_for_window("^Error !$")
    game.key("Return", window=box)
    wait_for("the error box to close", EXIT_TIMEOUT, lambda: game.window_gone(box))


def drop_file(game, name):
    """Drops a file of the run's folder on the middle of the main window (XDND)."""
    shell = xdotool(game.wine.env, "getwindowgeometry", "--shell", game.window)
    place = dict(line.split("=", 1) for line in shell.splitlines() if "=" in line)
    x = int(place["X"]) + int(place["WIDTH"]) // 2
    y = int(place["Y"]) + int(place["HEIGHT"]) // 2
    result = subprocess.run([game.session.tool("xdnd_drop"), game.window, str(x), str(y),
                             game.file(name)], env=game.wine.env, capture_output=True,
                            text=True, timeout=120, check=False)
    if result.returncode != 0:
        raise TestFailure("the drop did not go through: " + result.stderr.strip())
