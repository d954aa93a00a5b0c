#!/usr/bin/env python3
"""Solve mode against every solved position, through the real brantic-cli binary in batch mode.

Every cell of `--mode solve --no-book` must be the listed score read as a value and a distance:
a score s > 0 is a win whose four is the winner's (22 - s)-th stone, s < 0 a loss to the
opponent's (22 + s)-th stone, 0 a draw, -1000 a full column; the distance counts the moves of
both sides from the position to that four.

usage: solve_oracle_test.py BRANTIC_CLI ORACLE_DIR
"""
import os
import subprocess
import sys


def expected_cell(score, stones):
    if score == -1000:
        return "full"
    if score == 0:
        return "draw"
    mover_wins = score > 0
    winner_stones = 22 - abs(score)
    winner_starts = (stones % 2 == 0) == mover_wins
    last_stone = 2 * winner_stones - 1 if winner_starts else 2 * winner_stones
    return ("win " if mover_wins else "loss ") + str(last_stone - stones)


def main():
    cli, oracle_dir = sys.argv[1], sys.argv[2]
    expected = []
    for name in ("solved-positions.txt", "solved-quiet-positions.txt"):
        with open(os.path.join(oracle_dir, name)) as f:
            for line in f:
                if line.startswith("#") or not line.strip():
                    continue
                moves, *scores = line.split()
                cells = [expected_cell(int(s), len(moves)) for s in scores]
                expected.append(" ".join([moves] + cells))
    batch = "".join(line.split()[0] + "\n" for line in expected)
    run = subprocess.run([cli, "--mode", "solve", "--no-book", "--quiet", "-"], input=batch,
                         capture_output=True, text=True, check=False)
    if run.returncode != 0 or run.stderr:
        print(f"exit {run.returncode}: {run.stderr}")
        return 1
    got = run.stdout.splitlines()
    wrong = [(e, g) for e, g in zip(expected, got) if e != g]
    for e, g in wrong[:20]:
        print(f"expected {e}\n     got {g}")
    if len(got) != len(expected):
        print(f"{len(got)} result lines for {len(expected)} positions")
        return 1
    print(f"{len(expected)} positions, {len(wrong)} wrong")
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
