"""The runner loop that every end-to-end runner shares: picks the scenarios by name, runs each
in the session, prints PASS or FAIL, and ends every run the scenario left."""

import os
import sys
import tempfile
import time

from base import TestFailure, TestSkipped


def run_scenarios(session, scenarios):
    """Runs each (name, check) in the session, printing PASS or FAIL; stops the session after
    the last one. Returns the number of failures."""
    failures = 0
    try:
        for name, check in scenarios:
            start = time.monotonic()
            try:
                check(session)
                print(f"PASS {name} ({time.monotonic() - start:.0f} s)", flush=True)
            except TestFailure as failure:
                failures += 1
                print(f"FAIL {name}: {failure}", flush=True)
            except TestSkipped as reason:
                print(f"SKIP {name}: {reason}", flush=True)
            finally:
                session.end_games()
    finally:
        session.stop()
    return failures


def shard(scenarios, spec):
    """The share of the scenarios that one of several runs side by side takes: with spec "i/n",
    every n-th scenario from the i-th on; with no spec, all of them."""
    if not spec:
        return scenarios
    index, count = (int(part) for part in spec.split("/"))
    return scenarios[index - 1::count]


def main(usage, count, scenarios, make_session):
    """The command line of a runner: count leading arguments, handed to make_session after a
    temporary root folder, then scenario names; with names, only the scenarios whose names
    contain one of them run; with E2E_SHARD=i/n in the environment, only every n-th of those
    from the i-th on. Returns the exit status."""
    if len(sys.argv) <= count:
        print(usage, file=sys.stderr)
        return 2
    given, wanted = sys.argv[1:1 + count], sys.argv[1 + count:]
    chosen = [s for s in scenarios if not wanted or any(w in s[0] for w in wanted)]
    chosen = shard(chosen, os.environ.get("E2E_SHARD"))
    began = time.monotonic()
    with tempfile.TemporaryDirectory(prefix="brantic-e2e-") as root:
        try:
            session = make_session(root, *given)
        except TestFailure as failure:
            print(f"FAIL setup: {failure}")
            return 1
        print(f"Session ready after {time.monotonic() - began:.0f} s", flush=True)
        failures = run_scenarios(session, chosen)
    print(f"{len(chosen) - failures} passed, {failures} failed in "
          f"{time.monotonic() - began:.0f} s")
    return 1 if failures else 0
