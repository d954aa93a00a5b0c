#!/usr/bin/env python3
"""The front end's layers, checked on every include of its sources.

Lowest first: board/, files/ and engine_link/ (beside the engine); the game state, the platform
interface, the command ids and the toolbar table; actions/; the game flow and the window steps,
which the shells call. An include may only reach the same or a lower layer, and two files of one
layer never include each other (a header and its source count as one file). The core includes
no shell, and no shell includes another shell.

Usage: include_rules_test.py <source root>
"""

import os
import re
import sys

SHELLS = ("win32", "qt", "web")
STATE = {"game_state.h", "platform.h", "command_ids.h", "toolbar.h", "menus.h", "key_names.h",
         "document_opening.h", "about_text.h"}
FLOW = {"game_flow.h", "window_steps.h"}


def layer(path):
    """The layer of a file under frontend/: 0 the leaf folders, 1 the state, 2 actions/, 3 the
    flow, or a shell's name."""
    parts = path.split("/")[1:]
    if parts[0] in SHELLS:
        return parts[0]
    if parts[0] in ("board", "files", "engine_link"):
        return 0
    if parts[0] == "actions":
        return 2
    header = os.path.splitext(parts[0])[0] + ".h"
    if header in STATE:
        return 1
    if header in FLOW:
        return 3
    raise AssertionError(f"{path} lies in no layer: add it to the rules")


def module(path):
    """A header and its source are one module."""
    return os.path.splitext(path)[0]


def violations(root):
    found = []
    uses = {}  # module -> the modules of its layer that it includes
    for folder, _, names in os.walk(os.path.join(root, "frontend")):
        for name in names:
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.relpath(os.path.join(folder, name), root)
            with open(os.path.join(root, path), encoding="utf-8") as f:
                includes = re.findall(r'^#include "(frontend/[^"]+)"', f.read(), re.MULTILINE)
            own = layer(path)
            for target in includes:
                other = layer(target)
                if isinstance(own, str) or isinstance(other, str):
                    if isinstance(other, str) and other != own:
                        found.append(f"{path} includes the {other} shell: {target}")
                elif other > own:
                    found.append(f"{path} reaches up a layer: {target}")
                elif other == own and module(target) != module(path):
                    uses.setdefault(module(path), set()).add(module(target))
    for first in sorted(uses):
        for second in sorted(uses[first]):
            if first < second and first in uses.get(second, ()):
                found.append(f"{first} and {second} include each other")
    return found


def main():
    found = violations(sys.argv[1])
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
