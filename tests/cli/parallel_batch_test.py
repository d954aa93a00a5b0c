#!/usr/bin/env python3
"""A batch under --independent split by GNU parallel over two jobs gives, in order, exactly what
one process gives. Without --independent the split is seen: the third line then differs.

usage: parallel_batch_test.py BRANTIC_CLI ORACLE_DIR WORK_DIR
Exits 77 (skipped) when GNU parallel is not installed.
"""
import os
import shutil
import subprocess
import sys

SKIPPED = 77
cli, oracle_dir, work_dir = sys.argv[1], sys.argv[2], sys.argv[3]
if shutil.which("parallel") is None:
    print("SKIPPED: GNU parallel is not installed (scripts/install-deps installs it)")
    sys.exit(SKIPPED)
shutil.rmtree(work_dir, ignore_errors=True)
os.makedirs(work_dir)

# Lines 2 and 3 are a pair whose second answer depends on the killers the first leaves; with
# two lines per job they go to different jobs. Late solved positions make a values batch.
play_batch = ["4453", "4572773143747534432161", "6322636612752134361355", "44"]
with open(os.path.join(oracle_dir, "solved-positions.txt")) as solved:
    late = [line.split()[0] for line in solved
            if line.strip() and not line.startswith("#") and len(line.split()[0]) >= 26][:24]
play_batch += late
batches = {"play": (["--level", "beginner"], play_batch), "values": (["--mode", "values"], late)}


def one_process(args, positions):
    return subprocess.run([cli] + args, input="".join(p + "\n" for p in positions),
                          capture_output=True, text=True, cwd=work_dir, timeout=300,
                          check=True).stdout


def two_jobs(args, positions):
    command = ["parallel", "--pipe", "-N2", "-k", "-j2", cli] + args
    return subprocess.run(command, input="".join(p + "\n" for p in positions),
                          capture_output=True, text=True, cwd=work_dir, timeout=300,
                          check=True).stdout


failures = []
for name, (mode, positions) in batches.items():
    args = ["--quiet", "--independent"] + mode
    whole = one_process(args, positions)
    if len(whole.splitlines()) != len(positions):
        failures.append(f"{name}: {len(whole.splitlines())} result lines for {len(positions)}")
    if two_jobs(args, positions) != whole:
        failures.append(f"{name}: the split batch differs from one process")
carried = ["--quiet", "--level", "beginner"]
if two_jobs(carried, play_batch).splitlines()[2] == one_process(carried, play_batch).splitlines()[2]:
    failures.append("without --independent the split went unseen: the fixture proves nothing")

for failure in failures:
    print("FAIL:", failure)
print(f"{len(play_batch)} play and {len(late)} values positions, {len(failures)} failures")
sys.exit(1 if failures else 0)
