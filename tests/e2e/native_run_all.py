#!/usr/bin/env python3
"""End-to-end scenarios of the native program (brantic on Qt) under Xvfb, driven with xdotool.

Usage: native_run_all.py <folder holding brantic and bmp/> [name...]

Every scenario starts the program in a fresh folder, with a data folder of its own
(XDG_DATA_HOME), reads the board back from screenshots and the files the program leaves.
With names, only the scenarios whose names contain one of them run.
"""

import sys

import end_of_game_test
import files_test
import help_test
import modal_test
import native_command_line_test
import native_desktop_test
import native_review_test
import play_test
import runner
import settings_test
import show_analysis_test
from native_runner import NativeSession

# The Linux program's desktop scenarios first, as they hold the longest (the runs side by side
# take the scenarios in this order), then those both programs run and the rest of its own.
MODULES = [native_desktop_test, end_of_game_test, play_test, files_test, native_command_line_test,
           help_test, settings_test, modal_test, show_analysis_test, native_review_test]

if __name__ == "__main__":
    sys.exit(runner.main(__doc__, 1, [s for m in MODULES for s in m.SCENARIOS], NativeSession))
