#!/usr/bin/env python3
"""Plants faults in the game's code one at a time and reports which ones no test notices.

Each row of the table (tools/planted_faults.json) names a source file, a piece of
its text and what to put in its place: a changed comparison, a dropped check, a
swapped clock, a reversed order. For each row the tool swaps the text in, builds
the test programs, runs the headless test suites and puts the file back. A fault
that every test passes "survives": it marks a behaviour players rely on that no
test guards. Run it when a subsystem changes; it is not a gate of the test
command, because a full table takes many minutes.

    python3 tools/plant_faults.py [--build build/debug] [--only ID ...] [--suites level,app]
                                  [--jobs N]

--jobs caps the build's jobs and the suites run at once (a shared machine);
by default every core the machine has is used.

The file is always put back, also when the build fails or the run is stopped;
the tool refuses to start on a file with changes not committed, so that putting
it back can never lose work.
"""

import argparse
import concurrent.futures
import json
import os
import re
import signal
import subprocess
import sys
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
DEFAULT_TABLE = ROOT / "tools" / "planted_faults.json"
# By default every test folder of the build but the engine's own, whose drawing
# tests need a display and test no game rule.
ENGINE_SUITES = {"platform"}
SUITE_TIMEOUT_SECONDS = 600
FAILED_TEST = re.compile(r"^\[  FAILED  \] ([\w/]+\.[\w/]+)", re.MULTILINE)


def read_table(path):
    try:
        rows = json.loads(path.read_text(encoding="utf-8"))
    except (OSError, json.JSONDecodeError) as error:
        sys.exit(f"{path}: cannot read the fault table: {error}")
    if not isinstance(rows, list):
        sys.exit(f"{path}: the fault table must be a list of rows")
    seen = set()
    for index, row in enumerate(rows):
        for key in ("id", "file", "old", "fault"):
            if not isinstance(row.get(key), str) or not row[key]:
                sys.exit(f"{path}: row {index} has no text for '{key}'")
        if not isinstance(row.get("new"), str):  # empty: the old text is dropped
            sys.exit(f"{path}: row {index} has no 'new' text (give \"\" to drop the old one)")
        if row["id"] in seen:
            sys.exit(f"{path}: row {index}: the id '{row['id']}' is used twice")
        seen.add(row["id"])
    return rows


def check_row_applies(row):
    source = ROOT / row["file"]
    try:
        text = source.read_text(encoding="utf-8")
    except OSError as error:
        return f"{row['file']}: {error.strerror}"
    count = text.count(row["old"])
    if count != 1:
        return f"{row['file']}: the text to replace occurs {count} times, not once"
    return None


def uncommitted(files):
    result = subprocess.run(["git", "status", "--porcelain", "--", *files], cwd=ROOT,
                            capture_output=True, text=True, check=True)
    return result.stdout.strip()


def suite_binary(build, suite):
    return build / "tests" / suite / f"timeseek_{suite}_tests"


def build_tests(build, suites, jobs):
    targets = []
    for suite in suites:
        targets += ["--target", f"timeseek_{suite}_tests"]
    result = subprocess.run(["cmake", "--build", str(build), "--parallel", str(jobs), *targets],
                            cwd=ROOT, capture_output=True, text=True)
    return result.returncode == 0, result.stdout + result.stderr


def run_suite(build, suite):
    environment = dict(os.environ, TIMESEEK_ASSETS=str(ROOT / "assets"))
    try:
        result = subprocess.run([str(suite_binary(build, suite)), "--gtest_brief=1"], cwd=ROOT,
                                env=environment, capture_output=True, text=True,
                                timeout=SUITE_TIMEOUT_SECONDS)
    except subprocess.TimeoutExpired:
        return suite, False, "timed out (a planted fault that hangs counts as caught)"
    failed = list(dict.fromkeys(FAILED_TEST.findall(result.stdout)))
    return suite, result.returncode == 0, "; ".join(failed[:3])


def run_suites(build, suites, jobs):
    with concurrent.futures.ThreadPoolExecutor(max_workers=min(len(suites), jobs)) as pool:
        return list(pool.map(lambda suite: run_suite(build, suite), suites))


class PlantedFault:
    """Swaps a row's text into its file for the time of a `with` block."""

    def __init__(self, row):
        self.path = ROOT / row["file"]
        self.row = row
        self.original = None

    def __enter__(self):
        self.original = self.path.read_text(encoding="utf-8")
        self.path.write_text(self.original.replace(self.row["old"], self.row["new"], 1),
                             encoding="utf-8")
        return self

    def __exit__(self, *exc):
        self.path.write_text(self.original, encoding="utf-8")
        # Touching the file again makes the next build see the original as new.
        os.utime(self.path)
        return False


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--table", type=Path, default=DEFAULT_TABLE)
    parser.add_argument("--build", type=Path, default=ROOT / "build" / "debug",
                        help="a configured build folder (default build/debug)")
    parser.add_argument("--suites", default=None,
                        help="comma-separated test folders to run (default: every one of the "
                             "build's but the engine's)")
    parser.add_argument("--only", nargs="*", default=None, help="run only these row ids")
    parser.add_argument("--json", action="store_true", help="print one JSON line per row")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 4,
                        help="build jobs, and suites run at once (default: every core)")
    args = parser.parse_args()
    if args.jobs < 1:
        sys.exit(f"--jobs {args.jobs}: give at least one job")

    rows = read_table(args.table)
    if args.only:
        unknown = set(args.only) - {row["id"] for row in rows}
        if unknown:
            sys.exit(f"{args.table}: no row with the id {', '.join(sorted(unknown))}")
        rows = [row for row in rows if row["id"] in args.only]
    build = args.build.resolve()
    if not (build / "CMakeCache.txt").exists():
        sys.exit(f"{build}: not a configured build folder (run cmake --preset debug first)")
    if args.suites is None:
        suites = sorted(folder.name for folder in (build / "tests").iterdir()
                        if folder.is_dir() and folder.name not in ENGINE_SUITES
                        and suite_binary(build, folder.name).exists())
    else:
        suites = [suite for suite in args.suites.split(",") if suite]
    problems = [problem for problem in map(check_row_applies, rows) if problem]
    if problems:
        sys.exit("the fault table does not match the code:\n  " + "\n  ".join(problems))
    changed = uncommitted(sorted({row["file"] for row in rows}))
    if changed:
        sys.exit("these files have uncommitted changes; commit or stash them first:\n" + changed)

    # A stop (Ctrl-C or a kill) raises inside the `with`, so the file is put back.
    signal.signal(signal.SIGTERM, lambda *_: (_ for _ in ()).throw(KeyboardInterrupt()))

    ok, log = build_tests(build, suites, args.jobs)
    if not ok:
        sys.exit("the unchanged code does not build:\n" + log[-2000:])
    baseline = [suite for suite, passed, _ in run_suites(build, suites, args.jobs) if not passed]
    if baseline:
        sys.exit(f"the unchanged code fails the suites {', '.join(baseline)}: mend that first")

    caught = survived = stillborn = 0
    for row in rows:
        started = time.monotonic()
        with PlantedFault(row):
            built, log = build_tests(build, suites, args.jobs)
            outcomes = run_suites(build, suites, args.jobs) if built else []
        seconds = time.monotonic() - started
        failing = [f"{suite}: {detail}" if detail else suite
                   for suite, passed, detail in outcomes if not passed]
        if not built:
            verdict = "does not build"
            stillborn += 1
        elif failing:
            verdict = "caught"
            caught += 1
        else:
            verdict = "SURVIVED"
            survived += 1
        if args.json:
            print(json.dumps({"id": row["id"], "verdict": verdict, "by": failing,
                              "seconds": round(seconds, 1)}), flush=True)
        else:
            print(f"{verdict:>14}  {row['id']}: {row['fault']}"
                  + (f"  [{' | '.join(failing)}]" if failing else ""), flush=True)
    build_tests(build, suites, args.jobs)  # leaves the build matching the code again
    scored = caught + survived
    score = f"{caught}/{scored} caught" if scored else "nothing scored"
    print(f"score: {score}; {survived} survived; {stillborn} did not build")
    return 1 if survived else 0


if __name__ == "__main__":
    sys.exit(main())
