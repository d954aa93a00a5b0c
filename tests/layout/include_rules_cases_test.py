#!/usr/bin/env python3
"""The include rules test itself: each rule, broken in a small tree of its own, is reported, and
the same tree without the fault passes."""

import os
import sys
import tempfile

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import include_rules_test  # noqa: E402

# A tree that keeps every rule: path -> the files it includes.
SOUND = {
    "engine/position.h": [],
    "engine/bitboard.h": [],
    "engine/solver/solver.h": ["engine/bitboard.h"],
    "frontend/board/board_grid.h": ["engine/bitboard.h"],
    "frontend/window/platform.h": ["frontend/window/toolbar.h"],
    "frontend/window/toolbar.h": [],
    "frontend/flow/game_state.h": ["frontend/board/board_grid.h"],
    "frontend/actions/board_moves.h": ["frontend/flow/game_state.h", "frontend/window/platform.h"],
    "frontend/flow/game_flow.cpp": ["frontend/actions/board_moves.h"],
    "frontend/qt/main_window.cpp": ["frontend/qt/board_widget.h", "frontend/flow/game_flow.h"],
    "frontend/qt/board_widget.h": [],
    "frontend/flow/game_flow.h": [],
}
ENGINE_CMAKE = "add_library(brantic_engine STATIC x.cpp)\n" \
               "target_link_libraries(brantic_engine PRIVATE brantic_solver)\n"

CASES = [
    ("the core reaches up a layer", {"frontend/board/board_grid.h": ["frontend/flow/game_state.h"]},
     None, "reaches up a layer"),
    ("the core includes a shell", {"frontend/actions/board_moves.h": ["frontend/qt/board_widget.h"]},
     None, "includes the qt shell"),
    ("a shell includes another", {"frontend/qt/board_widget.h": ["frontend/web/page_calls.h"]},
     None, "includes the web shell"),
    ("two files of a shell include each other",
     {"frontend/qt/board_widget.h": ["frontend/qt/main_window.h"],
      "frontend/qt/main_window.h": ["frontend/qt/board_widget.h"]}, None, "include each other"),
    ("two files of a layer include each other",
     {"frontend/window/toolbar.h": ["frontend/window/platform.h"]}, None, "include each other"),
    ("the engine includes the front end", {"engine/position.h": ["frontend/board/board_grid.h"]},
     None, "includes the front end"),
    ("the solver includes the search", {"engine/solver/solver.h": ["engine/position.h"]},
     None, "reaches into the search"),
    ("the engine hands the solver on", {},
     "target_link_libraries(brantic_engine PUBLIC brantic_solver)\n", "hands brantic_solver on"),
]


def write_tree(root, files, engine_cmake):
    for path, includes in files.items():
        os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
        with open(os.path.join(root, path), "w", encoding="utf-8") as f:
            f.writelines(f'#include "{target}"\n' for target in includes)
    with open(os.path.join(root, "engine", "CMakeLists.txt"), "w", encoding="utf-8") as f:
        f.write(engine_cmake)


def main():
    failures = []
    with tempfile.TemporaryDirectory() as root:
        write_tree(root, SOUND, ENGINE_CMAKE)
        if include_rules_test.violations(root):
            failures.append(f"the sound tree: {include_rules_test.violations(root)}")
    for name, changes, cmake, expected in CASES:
        with tempfile.TemporaryDirectory() as root:
            write_tree(root, {**SOUND, **changes}, cmake or ENGINE_CMAKE)
            found = include_rules_test.violations(root)
            if not any(expected in line for line in found):
                failures.append(f"{name}: expected '{expected}', found {found}")
    for line in failures:
        print("FAIL", line)
    print(f"{len(CASES) + 1 - len(failures)} of {len(CASES) + 1} cases hold")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
