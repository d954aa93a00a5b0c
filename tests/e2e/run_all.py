#!/usr/bin/env python3
"""Runs the end-to-end scenarios of brantic.exe in one X server and one Wine prefix.

Usage: run_all.py <folder holding brantic.exe and bmp/> <build folder for cpack> [name...]

With names, only the scenarios whose names contain one of them run.
"""

import sys

import analysis_test
import end_of_game_test
import files_test
import help_test
import images_test
import modal_test
import play_test
import program_folder_test
import release_test
import runner
import settings_test
import show_analysis_test
import win32_review_test
import win32_window_size_test
import window_test
from wine_runner import WineSession

MODULES = [settings_test, play_test, end_of_game_test, analysis_test, files_test,
           show_analysis_test, modal_test, program_folder_test, window_test, images_test,
           help_test, release_test, win32_review_test, win32_window_size_test]

# The scenarios both programs run, and those of the Windows program only.
SCENARIOS = [s for m in MODULES for s in m.SCENARIOS + getattr(m, "WINDOWS_ONLY", [])]

if __name__ == "__main__":
    sys.exit(runner.main(__doc__, 2, SCENARIOS, WineSession))
