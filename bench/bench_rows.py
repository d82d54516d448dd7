#!/usr/bin/env python3
"""The performance report's rows of Google Benchmark's JSON output: the median of each
benchmark, in microseconds or milliseconds, with its goal where it has one. Fails on a
benchmark that reported an error.
Usage: bench/bench_rows.py BENCH.json"""
# SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
import json
import re
import sys

TO_MICROSECONDS = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}

# The goals: a pattern of the benchmark's name and the largest median, in microseconds.
GOALS = [
    (r"Tick|MouseMove", "< 50 µs", 50),
    (r"^MainWindowPaint/1920", "< 8 ms", 8000),
    (r"^LessonWindowPaint", "< 3 ms", 3000),
]


def shown(us):
    return f"{us / 1000:.2f} ms" if us >= 1000 else f"{us:.1f} µs"


def main(path):
    with open(path, encoding="utf-8") as f:
        report = json.load(f)
    failed = [b["name"] for b in report["benchmarks"] if b.get("error_occurred")]
    if failed:
        sys.exit("benchmarks failed: " + ", ".join(failed))
    for b in report["benchmarks"]:
        if b.get("aggregate_name") != "median":
            continue
        name = b["run_name"]
        us = b["real_time"] * TO_MICROSECONDS[b["time_unit"]]
        goal, verdict = "", ""
        for pattern, text, limit in GOALS:
            if re.search(pattern, name):
                goal, verdict = text, "met" if us < limit else "missed"
                break
        label = b.get("label", "")
        if label:
            name += f" ({label})"
        print(f"| {name} | {shown(us)} | {goal} | {verdict} |")


if __name__ == "__main__":
    main(sys.argv[1])
