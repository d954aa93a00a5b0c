#!/usr/bin/env python3
"""Oracle test through the real brantic-cli binary in batch mode.

On the positions of solved-positions.txt and solved-quiet-positions.txt with at most 16 empty
squares: --mode values (run to its end) gives win, loss, draw and full exactly where the listed
score is positive, negative, 0 and -1000, except on forced moves, which must be answered
"forced <highest playable column>"; and, where no playable square completes four for either
side, --mode win finds a win exactly where the best listed score is positive, naming a column
whose listed score is positive.

usage: oracle_test.py BRANTIC_CLI ORACLE_DIR WORK_DIR
"""
import os
import subprocess
import sys

MAX_EMPTY = 16
LINES = []
for c in range(7):
    for r in range(6):
        for dc, dr in ((1, 0), (0, 1), (1, 1), (1, -1)):
            cells = [(c + i * dc, r + i * dr) for i in range(4)]
            if all(0 <= x < 7 and 0 <= y < 6 for x, y in cells):
                LINES.append(cells)


def board_of(moves):
    grid = {}
    heights = [0] * 7
    colour = 1
    for ch in moves:
        col = int(ch) - 1
        grid[(col, heights[col])] = colour
        heights[col] += 1
        colour = -colour
    return grid, heights, colour


def threats(grid, colour):
    found = set()
    for line in LINES:
        own = [cell for cell in line if grid.get(cell) == colour]
        empty = [cell for cell in line if cell not in grid]
        if len(own) == 3 and len(empty) == 1:
            found.add(empty[0])
    return found


def analyse(moves):
    grid, heights, colour = board_of(moves)
    playable = [(c, heights[c]) for c in range(7) if heights[c] < 6]
    opponent = threats(grid, -colour)
    own = threats(grid, colour)
    above = [(c, r + 1) for c, r in playable]
    forced = len(playable) == 1 or all(sq in opponent for sq in above)
    root_threat = any(sq in opponent or sq in own for sq in playable)
    highest = max(c for c, _ in playable) + 1
    return forced, root_threat, highest


def run_batch(cli, mode, positions, work_dir):
    text = "".join(p + "\n" for p in positions)
    done = subprocess.run([cli, "--mode", mode, "--quiet"], input=text, capture_output=True,
                          text=True, cwd=work_dir, timeout=600)
    if done.returncode != 0:
        sys.exit(f"brantic-cli --mode {mode} exited {done.returncode}: {done.stderr}")
    lines = done.stdout.splitlines()
    if len(lines) != len(positions):
        sys.exit(f"--mode {mode}: {len(lines)} result lines for {len(positions)} positions")
    return lines


def main():
    cli, oracle_dir, work_dir = sys.argv[1:4]
    os.makedirs(work_dir, exist_ok=True)
    cases = []
    for name in ("solved-positions.txt", "solved-quiet-positions.txt"):
        path = os.path.join(oracle_dir, name)
        if not os.path.isfile(path):
            print(f"oracle data missing: {path} (the solved positions belong in tests/data/oracle)")
            print("0 passed, 1 failed")
            return 1
        with open(path) as f:
            for line in f:
                if line.startswith("#") or not line.strip():
                    continue
                fields = line.split()
                if 42 - len(fields[0]) <= MAX_EMPTY:
                    cases.append((fields[0], [int(v) for v in fields[1:8]]))
    positions = [moves for moves, _ in cases]
    failures = []
    checked_values = checked_win = forced_count = 0

    values = run_batch(cli, "values", positions, work_dir)
    for (moves, scores), line in zip(cases, values):
        forced, _, highest = analyse(moves)
        if forced:
            forced_count += 1
            want = f"{moves} forced {highest}"
        else:
            checked_values += 1
            cells = ["full" if s == -1000 else "win" if s > 0 else "loss" if s < 0 else "draw"
                     for s in scores]
            want = " ".join([moves] + cells)
        if line != want:
            failures.append(f"values: got '{line}', want '{want}'")

    wins = run_batch(cli, "win", positions, work_dir)
    for (moves, scores), line in zip(cases, wins):
        forced, root_threat, highest = analyse(moves)
        if forced:
            if line != f"{moves} forced {highest}":
                failures.append(f"win: got '{line}' for a forced move")
            continue
        if root_threat:
            continue
        checked_win += 1
        fields = line.split()
        if max(scores) > 0:
            if len(fields) != 3 or fields[1] != "win" or scores[int(fields[2]) - 1] <= 0:
                failures.append(f"win: got '{line}', want a win among {scores}")
        elif line != f"{moves} nowin":
            failures.append(f"win: got '{line}', want nowin ({scores})")

    for failure in failures:
        print(failure)
    print(f"oracle: {len(cases)} positions, {forced_count} forced, {checked_values} checked in "
          f"values mode, {checked_win} in win mode")
    if checked_values < 100 or checked_win < 50:
        failures.append("too few positions checked")
    print(f"{len(cases) * 2 - len(failures)} passed, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
