"""The native program's command line: a game named on it, a named pipe named on it, and no
display to open; and where closing writes the settings."""

import os
import subprocess

from base import TestFailure, game_file_text, stones
from play_test import board_with
from program import close_error_box


def check_command_line_file_and_closing(session):
    """A game named on the command line is loaded; closing writes vx.ini in the data folder."""
    game = session.start(files={"start.vx": game_file_text([5, 5])}, arguments=["start.vx"])
    game.calibrate()
    game.step_forward(2)
    game.wait_for_board("the game from the command line", board_with({5: "YR"}), timeout=30)
    if os.path.exists(game.own_file("vx.ini")):
        raise TestFailure("vx.ini was written before the window was closed")
    settings = game.settings_after_close()
    if settings != "1 1 0":
        raise TestFailure(f"closing wrote {settings!r} into the data folder's vx.ini")
    if os.path.exists(game.file("vx.ini")):
        raise TestFailure("vx.ini was written into the working folder")


def check_command_line_pipe_is_refused(session):
    """A named pipe given on the command line is refused in a box; the empty board then plays."""
    game = session.start(arguments=["pipe.vx"], pipes=["pipe.vx"])
    close_error_box(game)
    game.calibrate()
    game.click_column(3)
    game.wait_for_board("a move on the empty board", lambda b: stones(b) >= 1)


def check_no_display_is_said_in_one_line(session):
    """Without a display to open, the program says so in one line and exits with status 1."""
    folder = session.new_folder()
    os.makedirs(folder)
    for display, line in ((None, "brantic: cannot open the display (DISPLAY is not set)"),
                          (":65530", "brantic: cannot open the display :65530")):
        env = {k: v for k, v in session.env.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
        if display:
            env["DISPLAY"] = display
        result = subprocess.run([session.program], cwd=folder, env=env, capture_output=True,
                                text=True, timeout=60, check=False)
        if (result.returncode, result.stdout, result.stderr) != (1, "", line + "\n"):
            raise TestFailure(f"with DISPLAY {display}: status {result.returncode}, output "
                              f"{result.stdout!r}, errors {result.stderr!r}")


SCENARIOS = [("command line file and closing", check_command_line_file_and_closing),
             ("command line pipe is refused", check_command_line_pipe_is_refused),
             ("no display is said in one line", check_no_display_is_said_in_one_line)]
