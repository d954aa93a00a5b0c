#!/usr/bin/env python3
"""The shipped pages say what the programs do: where each keeps its files, as the native program
itself reports it (--help), how each is started, and what a stopped analysis shows.

Usage: help_pages_test.py <native program> <folder of the pages>
"""

import html
import os
import re
import subprocess
import sys


def data_folder(program, env):
    """The folder of vx.ini as the native program's --help names it."""
    environment = {k: v for k, v in os.environ.items() if k != "XDG_DATA_HOME"}
    environment.update(env)
    usage = subprocess.run([program, "--help"], env=environment, capture_output=True, text=True,
                           timeout=60, check=True).stdout
    match = re.search(r"^Settings.*:\n\s+(\S+)$", usage, re.MULTILINE)
    if not match:
        raise AssertionError(f"--help names no settings folder:\n{usage}")
    return match.group(1)


def page_text(folder, name):
    """The page's text without tags, its white space folded."""
    with open(os.path.join(folder, name), encoding="utf-8") as f:
        text = re.sub(r"<[^>]+>", "", f.read())
    return " ".join(html.unescape(text).split())


def main():
    program, pages = sys.argv[1], sys.argv[2]
    failures = []

    def check(condition, message):
        if not condition:
            failures.append(message)

    # The Linux folders, written as the pages write them.
    usual = data_folder(program, {"HOME": "/home/someone"})
    check(usual == "/home/someone/.local/share/brantic", f"--help names {usual}")
    chosen = data_folder(program, {"HOME": "/home/someone", "XDG_DATA_HOME": "/chosen"})
    check(chosen == "/chosen/brantic", f"--help names {chosen} under XDG_DATA_HOME")

    help_page = page_text(pages, "help.htm")
    home_page = page_text(pages, "brantic.htm")
    for name, text in [("help.htm", help_page), ("brantic.htm", home_page)]:
        check("$XDG_DATA_HOME/brantic" in text and "~/.local/share/brantic" in text,
              f"{name} does not say where the Linux program keeps its files")
        check("folder it is started from" in text,
              f"{name} does not say where the Windows program keeps its files")
        check("folder the program was started from" not in text,
              f"{name} says the files live where any program was started")
    check(not re.search(r"wine brantic\.exe", home_page, re.IGNORECASE),
          "brantic.htm tells Linux users to run the Windows program under Wine")
    check(re.search(r"\bbrantic_[^ ]*\.deb\b", home_page) and "brantic.exe" in home_page,
          "brantic.htm does not say how to get each program")
    check(re.search(r"stopped:[^.]*\?", help_page) and "show = as well" not in help_page,
          "help.htm does not say that a stopped analysis shows stopped: and ?")

    # Every page a player reads names Show Analysis with its key V and the keys 1 to 7, and the
    # settings file's fourth number.
    tutorial = page_text(pages, "vxtutorial.htm")
    with open(os.path.join(pages, os.pardir, "resources", "linux", "brantic.6"),
              encoding="utf-8") as f:
        manual = " ".join(f.read().replace("\\-", "-").split())
    for name, text in [("help.htm", help_page), ("vxtutorial.htm", tutorial),
                       ("brantic.6", manual)]:
        check(re.search(r"Show Analysis", text), f"{name} does not name Show Analysis")
        check(re.search(r"\bV\b", text), f"{name} does not name the key V")
        check(re.search(r"\b1\b.{0,40}\bto\b.{0,40}\b7\b", text),
              f"{name} does not name the keys 1 to 7")
    for name, text in [("help.htm", help_page), ("brantic.6", manual)]:
        check("fourth number" in text, f"{name} does not name vx.ini's fourth number")
    # And Review Game with its key R and the symbols of its four verdicts.
    for name, text in [("help.htm", help_page), ("vxtutorial.htm", tutorial),
                       ("brantic.6", manual)]:
        check("Review Game" in text, f"{name} does not name Review Game")
        check(re.search(r"\bR\b", text), f"{name} does not name the key R")
        for symbol, verdict in [("!", "best"), ("?!", "inaccuracy"), ("?", "mistake"),
                                ("??", "blunder")]:
            check(re.search(re.escape(symbol) + r"\W{0,8}" + verdict, text)
                  or re.search(verdict + r"\W{0,8}" + re.escape(symbol) + r"(?![?!])", text),
                  f"{name} does not give {verdict} its symbol {symbol}")

    for failure in failures:
        print("FAIL", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
