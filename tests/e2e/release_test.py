"""The release zip: unpacked into an empty folder, the program starts and keeps its settings."""

import os
import subprocess
import zipfile

from base import TestFailure

PACKAGE = "brantic-4.0.0-win64"
CONTENTS = {"brantic.exe", "help.htm", "vxtutorial.htm", "brantic.htm", "brantic.css",
            "bmp/background.bmp", "bmp/yellowstone.bmp", "bmp/redstone.bmp",
            "bmp/stonemask.bmp"}
# The opening book goes with the program once the repository holds one.
REPOSITORY_BOOK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                               "resources", "book", "brantic.book")
if os.path.exists(REPOSITORY_BOOK):
    CONTENTS.add("brantic.book")


def check_release_zip(session):
    result = subprocess.run(["cpack"], cwd=session.build_folder, capture_output=True,
                            text=True, timeout=600, check=False)
    archive = os.path.join(session.build_folder, PACKAGE + ".zip")
    if result.returncode != 0 or not os.path.isfile(archive):
        raise TestFailure(f"cpack made no {PACKAGE}.zip:\n{result.stdout}{result.stderr}")
    with zipfile.ZipFile(archive) as package:
        names = {n for n in package.namelist() if not n.endswith("/")}
        outside = [n for n in names if not n.startswith(PACKAGE + "/")]
        if outside:
            raise TestFailure(f"the zip has files outside {PACKAGE}/: {outside}")
        missing = {PACKAGE + "/" + n for n in CONTENTS} - names
        if missing:
            raise TestFailure(f"the zip lacks {sorted(missing)}")
        unpacked = session.new_folder()
        os.makedirs(unpacked)
        package.extractall(unpacked)
    folder = os.path.join(unpacked, PACKAGE)
    game = session.start_in(folder, os.path.join(folder, "brantic.exe"))
    game.calibrate()
    settings = game.settings_after_close()
    if settings != "1 1 0":
        raise TestFailure(f"vx.ini beside the unpacked program holds {settings!r}")


SCENARIOS = [("release zip", check_release_zip)]
