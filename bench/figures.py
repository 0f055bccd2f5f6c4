#!/usr/bin/env python3
"""Runs the benchmark as docs/testing.md says sizes are compared, and prints each figure beside its limit.

One run holds every benchmark that a figure names, pinned to one core, the sizes interleaved, and each figure is
taken from the medians. Exits with 1 when a figure does not hold, so that a change can be held against them.
"""
import argparse
import json
import os
import shutil
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
NAMES = r"^(pattern_storm|flat_storm|storm|box2d_world)/(5000|20000)$|^draw/5000$"


def run(bench, cpu, repetitions):
    command = [bench, f"--benchmark_filter={NAMES}", f"--benchmark_repetitions={repetitions}",
               "--benchmark_enable_random_interleaving=true", "--benchmark_report_aggregates_only=true",
               "--benchmark_format=json"]
    if cpu is not None and shutil.which("taskset"):
        command = ["taskset", "-c", str(cpu)] + command
    return json.loads(subprocess.run(command, check=True, capture_output=True, text=True).stdout)


def figures(report):
    of = {}
    for row in report["benchmarks"]:
        of.setdefault(row["run_name"], {})[row.get("aggregate_name", "")] = row
    time = lambda name: of[name]["median"]["real_time"]
    allocations = lambda name: max(of[name][kind]["allocations"] for kind in ("mean", "median"))
    unit = lambda name: of[name]["median"]["time_unit"]
    for name in of:
        assert unit(name) == unit("storm/5000"), f"{name} is timed in {unit(name)}"
    box = time("box2d_world/5000")
    yield "storm/5000 at most a tenth of box2d_world/5000", time("storm/5000") / box, 0.1
    yield "pattern_storm/5000 at most a fifth of box2d_world/5000", time("pattern_storm/5000") / box, 0.2
    for size in (5000, 20000):
        yield f"storm/{size} at most 3 times flat_storm/{size}", time(f"storm/{size}") / time(f"flat_storm/{size}"), 3
        yield f"pattern_storm/{size} at most 1.6 times storm/{size}", time(f"pattern_storm/{size}") / time(f"storm/{size}"), 1.6
    for name in ("storm", "pattern_storm"):
        yield f"{name}/20000 at most 4.5 times its 5000", time(f"{name}/20000") / time(f"{name}/5000"), 4.5
        for size in (5000, 20000):
            yield f"{name}/{size}: allocations a steady frame", allocations(f"{name}/{size}"), 0
    yield "draw/5000: draw calls", of["draw/5000"]["median"]["draw_calls"], 20


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--bench", default=os.path.join(ROOT, "build", "release", "drevalon-bench"))
    parser.add_argument("--cpu", type=int, default=1, help="the core to pin it to (default 1)")
    parser.add_argument("--repetitions", type=int, default=5)
    parser.add_argument("--json", help="read the figures from this output of --benchmark_format=json instead")
    options = parser.parse_args()
    if options.json:
        with open(options.json) as file:
            report = json.load(file)
    else:
        report = run(options.bench, options.cpu, options.repetitions)

    medians = [row for row in report["benchmarks"] if row.get("aggregate_name") == "median"]
    for row in sorted(medians, key=lambda row: (row["run_name"].split("/")[0], int(row["run_name"].split("/")[1]))):
        print(f"     {row['run_name']:<20} {row['real_time']:9.3f} {row['time_unit']}")
    held = True
    for text, value, limit in figures(report):
        holds = value <= limit
        held &= holds
        print(f"{'ok  ' if holds else 'FAIL'} {text}: {value:.3g} (limit {limit:g})")
    return 0 if held else 1


if __name__ == "__main__":
    sys.exit(main())
