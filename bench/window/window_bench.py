#!/usr/bin/env python3
"""Figures of the windowed program in a private Xvfb with Mesa's software GL (no assertions).

1. Latency from a key press to changed pixels: at the Z= prompt, a digit and Backspace in turn,
   each pressed through XTEST; the time until the line editor's row shows a change. Goal: median
   within 25 ms, p95 within 45 ms. With --baseline, the same figure of an older build beside it,
   measured in the same run.
2. CPU time of the whole process per second, with each thread's share, while the program waits:
   - the animation between its steps (one step a second); goal below 1.5 % of one core;
   - the finished diagram, waiting for a key after the clean-up; goal below 2 %;
   - the end prompt, waiting for its key; goal below 1.5 %.
   With --baseline, the same waits of the older build are measured in the same run, one after
   the other, and printed beside these.

Usage: window_bench.py --schemes PATH [--baseline PATH] [--presses N] [--seconds S]
"""
import argparse
import os
import statistics
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # no __pycache__ beside the shared helpers in the work tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests",
                                "window"))
import window_e2e  # noqa: E402  (the X server and program helpers)
from Xlib import X  # noqa: E402
from Xlib.ext import xtest  # noqa: E402

MAIN_TITLE = window_e2e.MAIN_TITLE


def press(x, keysym_name):
    from Xlib import XK
    keycode = x.keysym_to_keycode(XK.string_to_keysym(keysym_name))
    xtest.fake_input(x, X.KeyPress, keycode)
    xtest.fake_input(x, X.KeyRelease, keycode)
    x.sync()


def input_row(program, window):
    # The third text row, where Z= waits for its digits.
    return program.capture(window, 0, 28, 320, 14)


def key_latencies(program, window, presses):
    x = program.x
    latencies = []
    for index in range(presses):
        before = input_row(program, window)
        start = time.perf_counter()
        press(x, "7" if index % 2 == 0 else "BackSpace")
        while input_row(program, window) == before:
            if time.perf_counter() - start > 2:
                raise RuntimeError("no change on the screen after a key press")
        latencies.append((time.perf_counter() - start) * 1000)
        time.sleep(0.05)
    return latencies


def prompt_latencies(program, presses):
    """Key latencies at the Z= prompt, once the window stands at its first size."""
    window = program.main_window()
    program.wait_for_size(window, (640, 350))
    time.sleep(0.5)
    return window, key_latencies(program, window, presses)


def latency_summary(latencies):
    latencies = sorted(latencies)
    p95 = latencies[min(len(latencies) - 1, int(round(0.95 * len(latencies))) - 1)]
    return "median %.1f ms, p95 %.1f ms, max %.1f ms" % (statistics.median(latencies), p95,
                                                         latencies[-1])


def baseline_latencies(schemes, presses):
    """The key latencies of another build, in a server of its own."""
    saved = window_e2e.SCHEMES, window_e2e.SERVER
    window_e2e.SCHEMES = schemes
    window_e2e.SERVER = window_e2e.XServer()
    program = window_e2e.Program()
    try:
        return prompt_latencies(program, presses)[1]
    finally:
        program.stop()
        window_e2e.SERVER.stop()
        window_e2e.SCHEMES, window_e2e.SERVER = saved


def cpu_seconds(stat_path):
    with open(stat_path) as stream:
        fields = stream.read().rsplit(")", 1)[1].split()
    ticks = os.sysconf("SC_CLK_TCK")
    return (int(fields[11]) + int(fields[12])) / ticks


def thread_cpu_seconds(pid):
    """CPU seconds of each thread, by name (threads of one name summed)."""
    result = {}
    for task in os.listdir("/proc/%d/task" % pid):
        folder = "/proc/%d/task/%s" % (pid, task)
        try:
            with open(folder + "/comm") as stream:
                name = stream.read().strip()
            if task == str(pid):
                name = "window (main)"
            result[name] = result.get(name, 0.0) + cpu_seconds(folder + "/stat")
        except OSError:
            continue
    return result


IDLE_GOALS = (("the animation waits 1 s per step", 1.5),
              ("the finished diagram waits for a key", 2.0),
              ("the end prompt waits for a key", 1.5))


def cpu_share(pid, seconds):
    """Percent of one core used by the process over the next seconds, and each thread's share."""
    used_before = cpu_seconds("/proc/%d/stat" % pid)
    threads_before = thread_cpu_seconds(pid)
    time.sleep(seconds)
    used = cpu_seconds("/proc/%d/stat" % pid) - used_before
    threads_after = thread_cpu_seconds(pid)
    shares = {name: 100 * (threads_after[name] - threads_before.get(name, 0.0)) / seconds
              for name in threads_after}
    return 100 * used / seconds, shares


def idle_figures(schemes, seconds):
    """CPU shares of one run through the three waits: the animation, the finished diagram, the
    end prompt."""
    saved = window_e2e.SCHEMES
    window_e2e.SCHEMES = schemes
    program = window_e2e.Program()
    figures = []
    try:
        window = program.main_window()
        program.wait_for_size(window, (640, 350))
        program.enter_numbers("24", "2", "5")
        time.sleep(2)  # into the animation, which waits 1 s before each step
        figures.append(cpu_share(program.process.pid, seconds))
        program.type(window_e2e.PLUS_RUN)
        typed = "24\r2\r5\r" + window_e2e.PLUS_RUN
        program.wait_for_image(window, window_e2e.headless_image(typed), timeout=120)
        time.sleep(1)
        figures.append(cpu_share(program.process.pid, seconds))
        program.key("x")
        program.wait_for_image(window, window_e2e.headless_image(typed, when_idle=["x"]))
        time.sleep(1)
        figures.append(cpu_share(program.process.pid, seconds))
        program.key("y")
        program.wait_exit(5)
    finally:
        program.stop()
        window_e2e.SCHEMES = saved
    return figures


def print_idle_figures(figures, baseline):
    for index, (what, goal) in enumerate(IDLE_GOALS):
        share, threads = figures[index]
        line = "CPU while %s: %.2f %% of one core" % (what, share)
        if baseline:
            line += " (baseline %.2f %%)" % baseline[index][0]
        print(line + " (goal: below %.1f %%)" % goal)
        for name in sorted(threads):
            if threads[name] > 0 or (baseline and baseline[index][1].get(name, 0) > 0):
                row = "  %-16s %.2f %%" % (name, threads[name])
                if baseline:
                    row += "  (baseline %.2f %%)" % baseline[index][1].get(name, 0.0)
                print(row)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--schemes", required=True)
    parser.add_argument("--baseline", help="an older build of schemes to measure beside it")
    parser.add_argument("--presses", type=int, default=40)
    parser.add_argument("--seconds", type=int, default=10, help="length of each CPU figure")
    options = parser.parse_args()
    window_e2e.SCHEMES = options.schemes
    window_e2e.HEADLESS = os.path.join(os.path.dirname(os.path.abspath(options.schemes)),
                                       "schemes-headless")
    window_e2e.SERVER = window_e2e.XServer()
    program = window_e2e.Program()
    try:
        window, latencies = prompt_latencies(program, options.presses)
        print("key press to changed pixels over %d presses: %s (goal: median within 25 ms, p95 "
              "within 45 ms)" % (len(latencies), latency_summary(latencies)))
        if options.baseline:
            print("  baseline %s: %s" % (options.baseline, latency_summary(
                baseline_latencies(options.baseline, options.presses))))
    finally:
        program.stop()
    try:
        figures = idle_figures(options.schemes, options.seconds)
        baseline = idle_figures(options.baseline, options.seconds) if options.baseline else None
        print_idle_figures(figures, baseline)
    finally:
        window_e2e.SERVER.stop()
    return 0


if __name__ == "__main__":
    sys.exit(main())
