#!/usr/bin/env python3
"""The real brantic-cli binary: batch mode, errors and exit status, progress, files, help.

usage: cli_binary_test.py BRANTIC_CLI WORK_DIR
"""
import os
import shutil
import subprocess
import sys

cli, work_dir = sys.argv[1], sys.argv[2]
shutil.rmtree(work_dir, ignore_errors=True)
os.makedirs(work_dir)
failures = []
checks = 0


def run(args, stdin=None):
    return subprocess.run([cli] + args, input=stdin, capture_output=True, text=True,
                          cwd=work_dir, timeout=120)


def check(condition, what):
    global checks
    checks += 1
    if not condition:
        failures.append(what)


# One position as an argument, with progress on standard error.
r = run(["--level", "beginner", "4453"])
check(r.returncode == 0, f"argument: exit {r.returncode}")
check(r.stdout == "4453 4 0\n", f"argument: stdout {r.stdout!r}")
progress = r.stderr.splitlines()
check(len(progress) == 2 and progress[0].startswith("depth 1/") and
      progress[1].startswith("depth 3/") and progress[1].endswith("kN/s"),
      f"argument: progress {r.stderr!r}")
check(os.path.getsize(os.path.join(work_dir, "brantic.txt")) > 0, "no search log written")

# Batch from standard input, and with "-": bad lines are reported, the rest answered in order.
batch = "4453\n9\n444444\n4444444\n15151515\n"
for args in (["--quiet", "--level", "beginner"], ["--quiet", "--level", "beginner", "-"]):
    r = run(args, batch)
    check(r.returncode == 2, f"batch {args}: exit {r.returncode}")
    check(r.stdout == "4453 4 0\n444444 3 0\n", f"batch {args}: stdout {r.stdout!r}")
    errors = r.stderr.splitlines()
    check(len(errors) == 3, f"batch {args}: stderr {r.stderr!r}")
    if len(errors) == 3:
        check(errors[0].startswith("brantic-cli: line 2: ") and "'9'" in errors[0], errors[0])
        check(errors[1].startswith("brantic-cli: line 4: ") and "column 4 is full" in errors[1],
              errors[1])
        check(errors[2].startswith("brantic-cli: line 5: ") and "four in a line" in errors[2],
              errors[2])

# A good batch exits 0; the learn file grows by one record for a decided search.
lrn = os.path.join(work_dir, "vx.lrn")
before = os.path.getsize(lrn) if os.path.exists(lrn) else 0
r = run(["--quiet", "--level", "infinite"], "6514322243\n")
check(r.returncode == 0 and r.stdout == "6514322243 3 978\n", f"infinite: {r.stdout!r}")
check(os.path.getsize(lrn) == before + 20, "learn file did not grow by 20 bytes")

# Modes.
r = run(["--quiet", "--mode", "values", "3464573265334433655674566422511122"])
check(r.stdout == "3464573265334433655674566422511122 loss draw full full full full loss\n",
      f"values: {r.stdout!r}")
r = run(["--quiet", "--mode", "win", "264211552556456411737344475"])
check(r.stdout == "264211552556456411737344475 win 2\n", f"win: {r.stdout!r}")
# Stopped by --seconds: nothing is claimed as finished, and no draw is learnt.
before = os.path.getsize(lrn)
r = run(["--mode", "values", "--seconds", "0.3", "4"])
check(r.stdout == "4 ? ? ? ? ? ? ?\n", f"values --seconds: {r.stdout!r}")
check(r.stderr.splitlines()[-1] == "stopped:" + " ? " * 7, f"values --seconds: {r.stderr[-200:]!r}")
check(os.path.getsize(lrn) == before, "a stopped analysis added to the learn file")
r = run(["--quiet", "--eval", "dumb", "--randomize", "--seconds", "0", "44"])
check(r.returncode == 0 and r.stdout.startswith("44 "), f"dumb: {r.stdout!r}")

# Solve mode reads the book beside the program when there is one: the empty board at once.
EMPTY_BOARD = " loss 40 loss 42 draw win 41 draw loss 42 loss 40\n"
if os.path.exists(os.path.join(os.path.dirname(os.path.abspath(cli)), "brantic.book")):
    r = run(["--quiet", "--mode", "solve", ""])
    check(r.returncode == 0 and r.stdout == EMPTY_BOARD and r.stderr == "",
          f"solve with the default book: {r.returncode} {r.stdout!r} {r.stderr!r}")
    # After the first stone: the centre wins for the first player, its neighbours draw, the rest
    # lose (the book derives these values from its deepest level's searches).
    ONE_STONE = ("1 loss 40 win 39 win 41 win 39 loss 40 win 41 loss 38\n"
                 "2 loss 38 draw win 41 draw loss 38 loss 38 loss 36\n"
                 "3 loss 38 loss 38 draw draw draw draw loss 36\n"
                 "4 loss 34 loss 38 loss 38 loss 40 loss 38 loss 38 loss 34\n"
                 "5 loss 36 draw draw draw draw loss 38 loss 38\n"
                 "6 loss 36 loss 38 loss 38 draw win 41 draw loss 38\n"
                 "7 loss 38 win 41 loss 40 win 39 win 41 win 39 loss 40\n")
    r = run(["--quiet", "--mode", "solve", "-"], stdin="1\n2\n3\n4\n5\n6\n7\n")
    check(r.returncode == 0 and r.stdout == ONE_STONE and r.stderr == "",
          f"solve after one stone: {r.returncode} {r.stdout!r} {r.stderr!r}")
# A refused book is named with its reason; the position is solved without it.
with open(os.path.join(work_dir, "short.book"), "wb") as f:
    f.write(b"BRNTBOOK")
r = run(["--quiet", "--mode", "solve", "--book", "short.book", "457216463657276423466213"])
check(r.returncode == 0 and
      r.stdout == "457216463657276423466213 loss 2 loss 2 loss 2 loss 2 win 1 full loss 2\n" and
      r.stderr == "brantic-cli: short.book: book refused: truncated header\n",
      f"solve with a refused book: {r.returncode} {r.stdout!r} {r.stderr!r}")

# Help and usage errors.
r = run(["--help"])
check(r.returncode == 0 and "usage: brantic-cli" in r.stdout and "brantic.txt" in r.stdout,
      "help")
for args in (["--mode", "fast"], ["--seconds"], ["--level", "master", "--seconds", "2"]):
    r = run(args)
    check(r.returncode == 2 and r.stdout == "" and "brantic-cli: " in r.stderr,
          f"usage error {args}: {r.returncode} {r.stderr!r}")

# Output that cannot be written (a full disk) is an error, not a quiet success.
if os.path.exists("/dev/full"):
    for args in (["--quiet", "--mode", "solve", "457216463657276423466213"], ["--help"]):
        with open("/dev/full", "w") as full:
            r = subprocess.run([cli] + args, stdout=full, stderr=subprocess.PIPE, text=True,
                               cwd=work_dir, timeout=120)
        check(r.returncode == 2 and r.stderr == "brantic-cli: standard output: write error\n",
              f"full disk {args}: {r.returncode} {r.stderr!r}")

for failure in failures:
    print("FAILED:", failure)
print(f"{checks - len(failures)} passed, {len(failures)} failed")
sys.exit(1 if failures else 0)
