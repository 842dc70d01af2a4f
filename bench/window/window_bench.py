#!/usr/bin/env python3
"""Figures of the windowed program in a private Xvfb with Mesa's software GL (no assertions).

1. Keys in the line editor at a typist's pace: at the Z= prompt, digits and Backspaces pressed
   through XTEST 40 to 120 ms apart, the entry read straight from the server's framebuffer about
   every half millisecond. For each key, the time until the entry's pixels first change and
   until they show the whole edit (as they stand before the next key), and whether a frame
   without the input cursor showed (a frame taken between the steps of one edit: half drawn).
   Goals: median within 15 ms, p95 within 20 ms, no half-drawn frame. With --baseline, the same
   figures of an older build beside them, measured in the same run.
2. CPU time of the process's threads per second (the scheduler's nanosecond counts), with their
   wake-ups a second and each thread's share, while the program waits:
   - the animation between its steps (one step a second); goal below 1.5 % of one core;
   - the finished diagram, waiting for a key after the clean-up; goal below 0.5 %;
   - the end prompt, waiting for its key; goal below 0.5 %.
   With --baseline, the same waits of the older build are measured in the same run, one after
   the other, and printed beside these.
3. How quickly the program ends (end_figures.py): the close button, Ctrl+Break and the main
   window destroyed from outside, each in the line editor, the animation, a pause, a runtime-error
   report and the end prompt, and the report box destroyed from outside while it is open. From
   the event at the X server to the end of the process, median and slowest of --end-runs runs,
   any exit code but 0 and anything on stderr printed. Goal on a quiet machine: every end within
   1 s. With --baseline, the older build takes turns with this one in the same run.

Usage: window_bench.py --schemes PATH [--baseline PATH] [--presses N] [--seconds S]
                       [--end-runs N] [--only-ends]
"""
import argparse
import os
import statistics
import sys
import time

sys.dont_write_bytecode = True  # no __pycache__ beside the shared helpers in the work tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests",
                                "window"))
import window_e2e  # noqa: E402  (the X server, program and framebuffer helpers)
from end_figures import end_figures  # noqa: E402


def typed_key_figures(schemes, presses):
    """A KeyResult per key of one build, in a server of its own."""
    saved = window_e2e.SCHEMES, window_e2e.SERVER
    window_e2e.SCHEMES = schemes
    window_e2e.SERVER = window_e2e.XServer(shared_framebuffer=True)
    program = window_e2e.Program()
    try:
        window = program.main_window()
        program.wait_for_size(window, (640, 350))
        time.sleep(0.5)
        sampler = window_e2e.FrameSampler(window_e2e.SERVER)
        return window_e2e.EntryWatch(program, window, sampler, seed=13).type_keys(presses)
    finally:
        program.stop()
        window_e2e.SERVER.stop()
        window_e2e.SCHEMES, window_e2e.SERVER = saved


def latency_summary(latencies):
    latencies = sorted(latencies)
    p95 = latencies[min(len(latencies) - 1, int(round(0.95 * len(latencies))) - 1)]
    return "median %.1f ms, p95 %.1f ms, max %.1f ms" % (statistics.median(latencies), p95,
                                                         latencies[-1])


def key_summary(results):
    half_drawn = sum(1 for result in results if result.lacked_cursor)
    return "to the first changed pixel %s; to the whole edit %s; half-drawn frames after %d of " \
        "%d keys" % (latency_summary([result.first_change_ms for result in results]),
                     latency_summary([result.whole_ms for result in results]), half_drawn,
                     len(results))


def thread_figures(pid):
    """Per thread, by name (threads of one name summed): seconds on a processor and the number of
    times it was put on one (each wake-up once), from the scheduler's nanosecond counts."""
    result = {}
    for task in os.listdir("/proc/%d/task" % pid):
        folder = "/proc/%d/task/%s" % (pid, task)
        try:
            with open(folder + "/comm") as stream:
                name = stream.read().strip()
            with open(folder + "/schedstat") as stream:
                run_ns, _, slices = map(int, stream.read().split())
        except OSError:
            continue
        if task == str(pid):
            name = "window"  # the process's first thread
        seconds, count = result.get(name, (0.0, 0))
        result[name] = (seconds + run_ns / 1e9, count + slices)
    return result


IDLE_GOALS = (("the animation waits 1 s per step", 1.5),
              ("the finished diagram waits for a key", 0.5),
              ("the end prompt waits for a key", 0.5))


def cpu_share(pid, seconds):
    """Percent of one core used by the process's threads over the next seconds, their wake-ups a
    second, and each thread's share of a core."""
    before = thread_figures(pid)
    time.sleep(seconds)
    after = thread_figures(pid)
    shares, wakes = {}, 0
    for name, (used, count) in after.items():
        used_before, count_before = before.get(name, (0.0, 0))
        shares[name] = 100 * (used - used_before) / seconds
        wakes += count - count_before
    return sum(shares.values()), wakes / seconds, shares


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
        share, wakes, threads = figures[index]
        line = "CPU while %s: %.2f %% of one core, %.0f wake-ups/s" % (what, share, wakes)
        if baseline:
            line += " (baseline %.2f %%, %.0f wake-ups/s)" % baseline[index][:2]
        print(line + " (goal: below %.1f %%)" % goal)
        for name in sorted(threads):
            older = baseline[index][2].get(name, 0.0) if baseline else 0.0
            if threads[name] >= 0.005 or older >= 0.005:
                row = "  %-16s %.2f %%" % (name, threads[name])
                if baseline:
                    row += "  (baseline %.2f %%)" % older
                print(row)


def key_and_idle_figures(options):
    """Figures 1 and 2, each build in an X server of its own for the keys."""
    print("keys at a typist's pace (goal: the whole edit in median within 15 ms, p95 within 20 ms, "
          "none half drawn):\n  %s" % key_summary(typed_key_figures(options.schemes,
                                                                   options.presses)))
    if options.baseline:
        print("  baseline %s:\n  %s" % (options.baseline, key_summary(
            typed_key_figures(options.baseline, options.presses))))
    window_e2e.SERVER = window_e2e.XServer()
    try:
        figures = idle_figures(options.schemes, options.seconds)
        baseline = idle_figures(options.baseline, options.seconds) if options.baseline else None
        print_idle_figures(figures, baseline)
    finally:
        window_e2e.SERVER.stop()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--schemes", required=True)
    parser.add_argument("--baseline", help="an older build of schemes to measure beside it")
    parser.add_argument("--presses", type=int, default=50)
    parser.add_argument("--seconds", type=int, default=10, help="length of each CPU figure")
    parser.add_argument("--end-runs", type=int, default=5, help="runs of each end figure")
    parser.add_argument("--only-ends", action="store_true",
                        help="measure only how quickly the program ends")
    options = parser.parse_args()
    window_e2e.SCHEMES = options.schemes
    window_e2e.HEADLESS = os.path.join(os.path.dirname(os.path.abspath(options.schemes)),
                                       "schemes-headless")
    if not options.only_ends:
        key_and_idle_figures(options)
    window_e2e.SERVER = window_e2e.XServer()
    try:
        end_figures(options.schemes, options.baseline, options.end_runs)
    finally:
        window_e2e.SERVER.stop()
    return 0


if __name__ == "__main__":
    sys.exit(main())
