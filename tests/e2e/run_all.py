#!/usr/bin/env python3
"""Runs the end-to-end scenarios of brantic.exe in one X server and one Wine prefix.

Usage: run_all.py <folder holding brantic.exe and bmp/> <build folder for cpack> [name...]

With names, only the scenarios whose names contain one of them run.
"""

import os
import sys
import tempfile
import time

import analysis_test
import end_of_game_test
import files_test
import help_test
import images_test
import modal_test
import play_test
import program_folder_test
import release_test
import settings_test
import show_analysis_test
import window_test
from harness import Session, TestFailure, run_scenarios

MODULES = [settings_test, play_test, end_of_game_test, analysis_test, files_test,
           show_analysis_test, modal_test, program_folder_test, window_test, images_test,
           help_test, release_test]


def main():
    if len(sys.argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    run_folder, build_folder, wanted = sys.argv[1], sys.argv[2], sys.argv[3:]
    scenarios = [s for m in MODULES for s in m.SCENARIOS
                 if not wanted or any(w in s[0] for w in wanted)]
    began = time.monotonic()
    with tempfile.TemporaryDirectory(prefix="brantic-e2e-") as root:
        try:
            session = Session(root, os.path.abspath(run_folder), os.path.abspath(build_folder))
        except TestFailure as failure:
            print(f"FAIL setup: {failure}")
            return 1
        print(f"Wine prefix ready after {time.monotonic() - began:.0f} s", flush=True)
        failures = run_scenarios(session, scenarios)
    print(f"{len(scenarios) - failures} passed, {failures} failed in "
          f"{time.monotonic() - began:.0f} s")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
