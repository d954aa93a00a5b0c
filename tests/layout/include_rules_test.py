#!/usr/bin/env python3
"""The program's layers, checked on every include of its sources.

The front end, lowest first: board/, files/ and engine_link/ (beside the engine); window/ (the
platform interface and what the window shows: command ids, menus, keys, toolbar) and the game
state in flow/; actions/; the rest of flow/, the game flow and the window steps that the shells
call. An include may only reach the same or a lower layer, and two
files of one layer never include each other (a header and its source count as one file). The core
includes no shell, no shell includes another shell, and two files of one shell never include each
other either.

The engine includes nothing of the front end. The exact solver stands beside the search
and shares only the bitboard layout and the large-page call with it; the engine's library does not
hand the solver on to its users, who link it themselves.

Usage: include_rules_test.py <source root>
"""

import os
import re
import sys

SHELLS = ("win32", "qt", "web")
LAYERS = {"board": 0, "files": 0, "engine_link": 0, "window": 1, "actions": 2, "flow": 3}
# The game state lies with the flow, but everything above the leaf folders uses it.
STATE = "frontend/flow/game_state.h"


def layer(path):
    """The layer of a file under frontend/: 0 the leaf folders, 1 window/ and the state,
    2 actions/, 3 the flow, or a shell's name."""
    folder = path.split("/")[1]
    if folder in SHELLS:
        return folder
    if path == STATE:
        return 1
    if folder in LAYERS and path.count("/") == 2:
        return LAYERS[folder]
    raise AssertionError(f"{path} lies in no layer: add it to the rules")


def module(path):
    """A header and its source are one module."""
    return os.path.splitext(path)[0]


# What the solver may include from the engine outside its own folder.
SOLVER_MAY_INCLUDE = {"engine/bitboard.h", "engine/large_pages.h"}


def sources(root, top):
    """(path, the project's includes) of every source under the folder top."""
    for folder, _, names in os.walk(os.path.join(root, top)):
        for name in sorted(names):
            if name.endswith((".h", ".cpp")):
                path = os.path.relpath(os.path.join(folder, name), root)
                with open(os.path.join(root, path), encoding="utf-8") as f:
                    yield path, re.findall(r'^#include "([^"]+)"', f.read(), re.MULTILINE)


def front_end_violations(root):
    found = []
    uses = {}  # module -> the modules of its layer or shell that it includes
    for path, includes in sources(root, "frontend"):
        own = layer(path)
        for target in (t for t in includes if t.startswith("frontend/")):
            other = layer(target)
            if isinstance(other, str) and other != own:
                found.append(f"{path} includes the {other} shell: {target}")
            elif isinstance(own, int) and isinstance(other, int) and other > own:
                found.append(f"{path} reaches up a layer: {target}")
            elif other == own and module(target) != module(path):
                uses.setdefault(module(path), set()).add(module(target))
    for first in sorted(uses):
        for second in sorted(uses[first]):
            if first < second and first in uses.get(second, ()):
                found.append(f"{first} and {second} include each other")
    return found


def handed_on_links(root, folder, target):
    """The libraries that target, made in folder/CMakeLists.txt, links PUBLIC or INTERFACE."""
    with open(os.path.join(root, folder, "CMakeLists.txt"), encoding="utf-8") as f:
        calls = re.findall(rf"target_link_libraries\({target}\b([^)]*)\)", f.read())
    handed_on, keyword = set(), "PRIVATE"
    for word in " ".join(calls).split():
        if word in ("PUBLIC", "PRIVATE", "INTERFACE"):
            keyword = word
        elif keyword != "PRIVATE":
            handed_on.add(word)
    return handed_on


def engine_violations(root):
    found = []
    for path, includes in sources(root, "engine"):
        for target in includes:
            if target.startswith("frontend/"):
                found.append(f"{path} includes the front end: {target}")
            elif (path.startswith("engine/solver/") and not target.startswith("engine/solver/")
                  and target not in SOLVER_MAY_INCLUDE):
                found.append(f"{path} reaches into the search: {target}")
    if "brantic_solver" in handed_on_links(root, "engine", "brantic_engine"):
        found.append("brantic_engine hands brantic_solver on to its users")
    return found


def violations(root):
    return front_end_violations(root) + engine_violations(root)


def main():
    found = violations(sys.argv[1])
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
