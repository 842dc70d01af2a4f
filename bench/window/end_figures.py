"""How quickly the windowed program ends: from an event that ends it to the end of its process.

Each event is sent in each state the program can be in, a fresh program per run. The clock
starts once the event's requests have reached the X server (after a sync) and stops when the
process has ended, as the kernel tells through a pidfd: no polling interval in the figure.
Imported by window_bench.py, which sets up window_e2e (the X server, the builds, the headless
runner) before it calls end_figures().
"""
import collections
import os
import select
import statistics
import time

import window_e2e

GOAL_S = 1.0
ENDED_WITHIN_S = 10  # an end slower than this is reported as such and the process killed

# One run's outcome: seconds to the end (None when it did not end in time or was not measured),
# the exit code, what the program wrote on stderr, and why it was not measured, if so.
End = collections.namedtuple("End", "seconds code errors failure", defaults=(None,))


class Run:
    """One program of one build, with a pidfd on its process opened while it runs."""

    def __init__(self, schemes):
        saved = window_e2e.SCHEMES
        window_e2e.SCHEMES = schemes
        try:
            self.program = window_e2e.Program()
        finally:
            window_e2e.SCHEMES = saved
        self.pidfd = os.pidfd_open(self.program.process.pid)
        self.x = self.program.x
        self.window = self.report = None

    def end_after(self, event):
        """Sends the event and measures the time to the end of the process."""
        event(self)
        start = time.perf_counter()
        watch = select.poll()
        watch.register(self.pidfd, select.POLLIN)
        ended = watch.poll(ENDED_WITHIN_S * 1000)
        seconds = time.perf_counter() - start if ended else None
        if not ended:
            self.program.process.kill()
        _, errors = self.program.process.communicate(timeout=10)
        return End(seconds, self.program.process.returncode, errors.decode(errors="replace"))

    def close(self):
        os.close(self.pidfd)
        if self.program.process.poll() is None:
            self.program.process.kill()
            self.program.process.communicate(timeout=10)


# The states: each brings a fresh program to the moment it waits in.

def in_line_editor(run):
    run.program.wait_for_image(run.window, window_e2e.headless_image(""))


def in_animation(run):
    """The static diagram is drawn; the program then waits a step before each segment."""
    run.program.enter_the_animation(run.window)


def in_pause(run):
    """Paused in the animation: the picture has stayed as it is for longer than a step."""
    in_animation(run)
    run.program.key("Pause")
    run.program.wait_until_held(run.window)


def in_report(run):
    """Error 9 reported at once after y1; the box has the keyboard."""
    _, run.report = window_e2e.open_report_at_once(run.program)


def at_end_prompt(run):
    run.program.run_to_the_finished_diagram(run.window)
    run.program.go_on_to_the_end_prompt(run.window)


STATES = (("line editor", in_line_editor), ("animation", in_animation), ("pause", in_pause),
          ("report", in_report), ("end prompt", at_end_prompt))


# The events: each returns once its requests have reached the X server.

def close_button(run):
    run.program.press_close_button(run.window)
    run.x.sync()


def ctrl_break(run):
    """The keys xdotool's ctrl+Pause sends, through XTEST on the open connection: the clock starts
    after their sync, not after an xdotool process has started and ended, by when the program
    may have ended already."""
    run.program.press_together("Control_L", "Pause")


def destroy_main_window(run):
    run.window.destroy()
    run.x.sync()


def destroy_report(run):
    run.report.destroy()
    run.x.sync()


EVENTS = (("close button", close_button), ("Ctrl+Break", ctrl_break),
          ("main window destroyed", destroy_main_window), ("report destroyed", destroy_report))


def cases():
    """(event, state) pairs: the report's destroy in the report state only, the others in all."""
    for event_name, event in EVENTS:
        for state_name, state in STATES:
            if event is not destroy_report or state is in_report:
                yield (event_name, state_name), state, event


def measure(schemes, state, event):
    """One End; when the state or the event fails, an End without a time, saying why."""
    run = Run(schemes)
    try:
        run.window = run.program.main_window()
        state(run)
        return run.end_after(event)
    except Exception as error:  # noqa: BLE001  (printed with the figures, not raised)
        return End(None, None, "", "not measured: %s" % error)
    finally:
        run.close()


def collect(builds, runs):
    """Per build, {case: [End, ...]}; the builds take turns case by case, so a change in the
    machine's load falls on both alike."""
    ends = [collections.defaultdict(list) for _ in builds]
    for _ in range(runs):
        for name, state, event in cases():
            for build, its_ends in zip(builds, ends):
                its_ends[name].append(measure(build, state, event))
    return ends


def summary(ends):
    """Median and slowest in milliseconds of the runs that ended, and how many did not."""
    seconds = [end.seconds for end in ends if end.seconds is not None]
    if not seconds:
        return "no end measured"
    text = "%.1f / %.1f ms" % (1000 * statistics.median(seconds), 1000 * max(seconds))
    missing = len(ends) - len(seconds)
    return text + (" (%d without an end)" % missing if missing else "")


def odd(end):
    """What is not as expected of one run: no end or a slow one, an exit code other than 0,
    anything on stderr."""
    found = [end.failure] if end.failure else []
    if end.seconds is None and not end.failure:
        found.append("did not end within %d s" % ENDED_WITHIN_S)
    elif end.seconds is not None and end.seconds > GOAL_S:
        found.append("ended after %.2f s" % end.seconds)
    if end.code not in (0, None):
        found.append("exit code %s" % end.code)
    if end.errors.strip():
        found.append("stderr: " + end.errors.strip().replace("\n", " | "))
    return found


LABELS = ("this build", "baseline")


def print_figures(ends, runs):
    print("how quickly the program ends, from the event at the X server to the end of the process\n"
          "(median / slowest of %d runs; goal on a quiet machine: every end within %g s):"
          % (runs, GOAL_S))
    def row(*cells):
        """Two or three columns: this build alone leaves the baseline's empty."""
        cells += ("",) * (4 - len(cells))
        print(("  %-22s %-12s %-19s  %s" % cells).rstrip())

    row("event", "state", *LABELS[:len(ends)])
    for name, _, _ in cases():
        row(*name, *(summary(its[name]) for its in ends))


def print_oddities(ends):
    lines = []
    for label, its_ends in zip(LABELS, ends):
        for name, runs in its_ends.items():
            for index, end in enumerate(runs):
                lines += ["    %s, %s, %s, run %d: %s" % (label, name[0], name[1], index + 1, what)
                          for what in odd(end)]
    if lines:
        print("  not as expected (exit code 0, nothing on stderr, within %g s):" % GOAL_S)
        print("\n".join(lines))
    else:
        print("  every end with exit code 0 and nothing on stderr")


def load_average():
    with open("/proc/loadavg") as stream:
        return " ".join(stream.read().split()[:3])


def end_figures(schemes, baseline, runs):
    """Measures and prints the figures of the build and, if given, the baseline beside them."""
    load = load_average()
    ends = collect([schemes] + ([baseline] if baseline else []), runs)
    print_figures(ends, runs)
    print_oddities(ends)
    print("  load average %s before, %s after" % (load, load_average()))
