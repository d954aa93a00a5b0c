#!/usr/bin/env python3
"""`brantic-cli bench` prints the recorded node count on its last line, in the fixed format.

usage: bench_signature_test.py BRANTIC_CLI EXPECTED_NODES WORK_DIR
"""
import os
import re
import subprocess
import sys

cli, expected, work_dir = sys.argv[1], int(sys.argv[2]), sys.argv[3]
os.makedirs(work_dir, exist_ok=True)
done = subprocess.run([cli, "bench"], capture_output=True, text=True, cwd=work_dir, timeout=280)
print(done.stdout, end="")
last = done.stdout.splitlines()[-1] if done.stdout else ""
match = re.fullmatch(r"bench: (\d+) nodes, (\d+(?:\.\d+)?) s, (\d+) nodes/s", last)
failures = []
if done.returncode != 0:
    failures.append(f"exit status {done.returncode}")
if not match:
    failures.append(f"last line '{last}' is not 'bench: <nodes> nodes, <seconds> s, <rate> nodes/s'")
elif int(match.group(1)) != expected:
    failures.append(f"signature {match.group(1)} nodes, recorded {expected}: the search changed "
                    "(update the recorded signature in tests/cli/CMakeLists.txt if intended)")
for failure in failures:
    print(failure)
sys.exit(1 if failures else 0)
