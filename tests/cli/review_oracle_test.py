#!/usr/bin/env python3
"""Review mode against solve mode, through the real brantic-cli binary in batch mode.

Every game of the table is reviewed in one batch, and every position of every game (each prefix
of its moves) is solved in another. Each review line must be the move judged against the solve
line of the position it was made in: the value of the column played, the best value (the quickest
win, else a draw, else the longest loss) and the verdict (best: the same value, or the only
playable or only not losing column; inaccuracy: the same outcome, slower win or quicker loss;
mistake: one outcome down; blunder: a win given up for a loss). The table must between them hold
every verdict, a forced move of each kind, a game that ends in a four and a full board.

usage: review_oracle_test.py BRANTIC_CLI
"""
import subprocess
import sys

GAMES = [
    # The board filled without a four: every verdict, and a last move with one column open.
    "225344533673453576212645522737771141641166",
    # Red blocks yellow's three (its only column that does not lose); both sides err, and red's
    # four ends it.
    "1212117551566314",
    # Yellow makes four in column 1 after red failed to block.
    "1212121",
    # A short opening and the empty game.
    "4453",
    "",
]

OUTCOME = {"win": 2, "draw": 1, "loss": 0}


def merit(cell):
    kind, _, distance = cell.partition(" ")
    if kind == "win":
        return 2000 - int(distance)
    if kind == "draw":
        return 1000
    return int(distance)


def judge(cells, column):
    """The verdict line's fields for the column played (0-based) from the seven cells."""
    open_columns = [c for c in (3, 2, 4, 1, 5, 0, 6) if cells[c] != "full"]
    best = open_columns[0]
    for c in open_columns:
        if merit(cells[c]) > merit(cells[best]):
            best = c
    played = cells[column]
    not_losing = [c for c in open_columns if not cells[c].startswith("loss")]
    forced = len(open_columns) == 1 or (not_losing == [column])
    drop = OUTCOME[cells[best].split()[0]] - OUTCOME[played.split()[0]]
    if forced or merit(played) == merit(cells[best]):
        verdict = "best"
    else:
        verdict = ("inaccuracy", "mistake", "blunder")[drop]
    kind = "one playable" if len(open_columns) == 1 else "one not losing" if forced else ""
    return verdict, played, cells[best], kind


def run(args, batch):
    return subprocess.run([sys.argv[1]] + args, input=batch, capture_output=True, text=True,
                          check=False)


def main():
    prefixes = [game[:i] for game in GAMES for i in range(len(game))]
    solved = run(["--mode", "solve", "--quiet", "-"], "".join(p + "\n" for p in prefixes))
    if solved.returncode != 0 or solved.stderr:
        print(f"solve: exit {solved.returncode}: {solved.stderr}")
        return 1
    cells_of = {}
    for line in solved.stdout.splitlines():
        fields = line.split(" ")
        moves, rest = fields[0], fields[1:]
        cells, i = [], 0
        while i < len(rest):
            if rest[i] in ("win", "loss"):
                cells.append(rest[i] + " " + rest[i + 1])
                i += 2
            else:
                cells.append(rest[i])
                i += 1
        cells_of[moves] = cells

    expected = []
    seen = set()
    for game in GAMES:
        for i, move in enumerate(game):
            verdict, played, best, kind = judge(cells_of[game[:i]], int(move) - 1)
            seen.update({verdict, kind})
            expected.append(f"{i + 1} {move} {verdict} {played} {best}")
        expected.append("")
    missing = {"best", "inaccuracy", "mistake", "blunder", "one playable",
               "one not losing"} - seen
    if missing:
        print(f"the table lacks: {sorted(missing)}")
        return 1

    reviewed = run(["--mode", "review", "--quiet", "-"], "".join(g + "\n" for g in GAMES))
    if reviewed.returncode != 0 or reviewed.stderr:
        print(f"review: exit {reviewed.returncode}: {reviewed.stderr}")
        return 1
    got = reviewed.stdout.split("\n")[:-1]
    wrong = [(e, g) for e, g in zip(expected, got) if e != g]
    for e, g in wrong[:20]:
        print(f"expected {e!r}\n     got {g!r}")
    if len(got) != len(expected):
        print(f"{len(got)} review lines for {len(expected)} expected")
        return 1
    print(f"{len(GAMES)} games, {len(expected) - len(GAMES)} moves, {len(wrong)} wrong")
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
