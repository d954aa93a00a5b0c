"""The base of every end-to-end runner: bounded polling, the files a run leaves, an X server of
its own, xdotool, screenshots and the board read from them, and the small X clients beside this
file. Nothing here knows which program or which system runs the game."""

import os
import re
import subprocess
import time

WINDOW_TIMEOUT = 120
ENGINE_TIMEOUT = 120
EXIT_TIMEOUT = 60

COLUMNS = 7
ROWS = 6


class TestFailure(Exception):
    pass


class TestSkipped(Exception):
    """A scenario that cannot run here, and says why."""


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


def _blue(colour):
    r, g, b = colour
    return b > 120 and r < 100 and g < 140


def _blue_run(image, y):
    """The run of blue pixels in row y through the middle of the window, as (left, right), or
    None. The board is centred, so its rows cross the middle."""
    middle = image.width // 2
    if not _blue(image.pixel(middle, y)):
        return None
    left, right = middle, middle + 1
    while left > 0 and _blue(image.pixel(left - 1, y)):
        left -= 1
    while right < image.width and _blue(image.pixel(right, y)):
        right += 1
    return left, right


def _board_run(image, y):
    """The blue run of row y when it is long enough to be the board's: longer than any
    picture of the toolbar or mark of the strip, shorter than the least board."""
    run = _blue_run(image, y)
    return run if run and run[1] - run[0] >= 100 else None


def board_top(image):
    """The first row of the board in a screenshot, or None."""
    return next((y for y in range(image.height) if _board_run(image, y)), None)


def board_box(image):
    """The board's left edge, width and top in a screenshot, or None: the blue span of its top
    row, which the holes do not reach."""
    top = board_top(image)
    if top is None:
        return None
    left, right = _board_run(image, top)
    return left, right - left, top


EMPTY_BOARD = ["......"] * COLUMNS


def stones(board):
    """The number of stones on a board read from the screen."""
    return sum(len(column.rstrip(".")) for column in board)


def build_x_client(root, name):
    """Builds one of the small X clients beside this file (name.c) into root, once."""
    program = os.path.join(root, name)
    if not os.path.exists(program):
        source = os.path.join(os.path.dirname(os.path.abspath(__file__)), name + ".c")
        result = subprocess.run(["cc", "-O2", "-o", program, source, "-lX11"],
                                capture_output=True, text=True, timeout=120, check=False)
        if result.returncode != 0:
            raise TestFailure(f"{name} does not build (it needs the X11 headers):\n"
                              + result.stderr)
    return program
