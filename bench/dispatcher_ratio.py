#!/usr/bin/env python3
"""Dispatcher against plain loop, case by case, from the ordered update benchmark.

    timeseek_ordered_update_bench --benchmark_repetitions=7 \\
        --benchmark_format=json > out.json
    bench/dispatcher_ratio.py out.json

Uses the fastest repetition ("_min") when there are repetitions, else the single run.
"""
import json
import sys


def per_callback_ns(runs):
    best = {}
    for run in runs:
        if run.get("run_type") == "aggregate" and run.get("aggregate_name") != "min":
            continue
        name = run["run_name"]
        value = run["per_callback"] * 1e9
        best[name] = min(value, best.get(name, value))
    return best


def main(path):
    with open(path) as file:
        ns = per_callback_ns(json.load(file)["benchmarks"])
    print(f"{'case':30} {'dispatcher':>10} {'plain':>7} {'ratio':>6}")
    cases = [name.split("/", 1)[1] for name in ns if name.startswith("BM_OrderedUpdatePass/")]
    for case in sorted(cases, key=lambda case: case.split("/")[::-1]):
        dispatcher = ns["BM_OrderedUpdatePass/" + case]
        plain = ns.get("BM_PlainFunctionLoop/" + case)
        if plain:
            print(f"{case:30} {dispatcher:10.2f} {plain:7.2f} {dispatcher / plain:6.2f}")


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "/dev/stdin")
