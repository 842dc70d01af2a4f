#!/usr/bin/env python3
"""CPU time of the headless run Z = 996, p' = 2, y1 = 83 (no assertions).

Runs schemes-headless with the keys of that run several times and prints the median CPU time
(user + system) of one run. With --baseline, an older schemes-headless is run in turn with it, in
the same run of this script, and its median and the ratio are printed beside.

Usage: headless_bench.py --headless PATH [--baseline PATH] [--repeats N]
"""
import argparse
import os
import statistics
import subprocess
import sys

RUN_ARGUMENTS = ["--type", "996\\r2\\r83\\r", "--type-when-idle", "x", "--type-when-idle", "y"]


def cpu_ms(binary):
    """CPU time of one run in milliseconds, from the child's own resource usage."""
    child = subprocess.Popen([binary] + RUN_ARGUMENTS, stdout=subprocess.PIPE)
    output = child.stdout.read()
    _, status, usage = os.wait4(child.pid, 0)
    child.returncode = os.waitstatus_to_exitcode(status)
    if child.returncode != 0 or output.strip() != b"exit 0":
        raise RuntimeError("%s: unexpected end %r, status %d" % (binary, output, child.returncode))
    return (usage.ru_utime + usage.ru_stime) * 1000


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--headless", required=True)
    parser.add_argument("--baseline", help="an older schemes-headless to measure beside it")
    parser.add_argument("--repeats", type=int, default=7)
    options = parser.parse_args()

    binaries = [options.headless] + ([options.baseline] if options.baseline else [])
    times = {binary: [] for binary in binaries}
    cpu_ms(options.headless)  # warms the page cache and the CPU clock
    for _ in range(options.repeats):
        for binary in binaries:  # in turn, so that both meet the same machine load
            times[binary].append(cpu_ms(binary))

    def summary(binary):
        values = times[binary]
        return "median %.0f ms (min %.0f, max %.0f, %d runs)" % (
            statistics.median(values), min(values), max(values), len(values))

    print("headless run Z = 996, p' = 2, y1 = 83, CPU time: %s" % summary(options.headless))
    if options.baseline:
        print("  baseline %s: %s" % (options.baseline, summary(options.baseline)))
        print("  %.1fx less CPU than the baseline" % (
            statistics.median(times[options.baseline]) / statistics.median(times[options.headless])))
    return 0


if __name__ == "__main__":
    sys.exit(main())
