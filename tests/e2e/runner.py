"""The runner loop that every end-to-end runner shares: picks the scenarios by name, runs each
in the session, prints PASS or FAIL, and ends every run the scenario left."""

import os
import sys
import tempfile
import time
import traceback

from base import TestFailure, TestSkipped


def run_scenarios(session, scenarios):
    """Runs each (name, check) in the session, printing PASS or FAIL (an exception other than
    a failure fails its scenario, with its traceback, and the run goes on); stops the session
    after the last one. Returns the number of scenarios run and the number of failures."""
    ran = failures = 0
    try:
        for name, check in scenarios:
            ran += 1
            start = time.monotonic()
            try:
                check(session)
                print(f"PASS {name} ({time.monotonic() - start:.0f} s)", flush=True)
            except TestFailure as failure:
                failures += 1
                print(f"FAIL {name}: {failure}", flush=True)
            except TestSkipped as reason:
                print(f"SKIP {name}: {reason}", flush=True)
            except Exception as error:
                # A scenario's own fault fails that scenario only; the next ones still run.
                failures += 1
                print(f"FAIL {name}: {type(error).__name__}: {error}\n"
                      + "".join(traceback.format_exception(error)), end="", flush=True)
            finally:
                session.end_games()
    finally:
        session.stop()
    return ran, failures


def claimed(scenarios, queue):
    """The scenarios this run takes when several runs share the queue folder: each run takes the
    next scenario that no run has claimed yet, so that the runs end at about the same time."""
    for index, scenario in enumerate(scenarios):
        try:
            os.close(os.open(os.path.join(queue, str(index)), os.O_CREAT | os.O_EXCL))
        except FileExistsError:
            continue
        yield scenario


def main(usage, count, scenarios, make_session):
    """The command line of a runner: count leading arguments, handed to make_session after a
    temporary root folder, then scenario names; with names, only the scenarios whose names
    contain one of them run; with E2E_QUEUE naming a folder that runs side by side share, only
    those this run claims first. Returns the exit status."""
    if len(sys.argv) <= count:
        print(usage, file=sys.stderr)
        return 2
    given, wanted = sys.argv[1:1 + count], sys.argv[1 + count:]
    chosen = [s for s in scenarios if not wanted or any(w in s[0] for w in wanted)]
    queue = os.environ.get("E2E_QUEUE")
    if queue:
        chosen = claimed(chosen, queue)
    began = time.monotonic()
    with tempfile.TemporaryDirectory(prefix="brantic-e2e-") as root:
        try:
            session = make_session(root, *given)
        except TestFailure as failure:
            print(f"FAIL setup: {failure}")
            return 1
        print(f"Session ready after {time.monotonic() - began:.0f} s", flush=True)
        ran, failures = run_scenarios(session, chosen)
    print(f"{ran - failures} passed, {failures} failed in "
          f"{time.monotonic() - began:.0f} s")
    return 1 if failures else 0
