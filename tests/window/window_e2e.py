#!/usr/bin/env python3
"""End-to-end tests of the windowed program in a private Xvfb with Mesa's software GL.

Each run starts its own X server (Xvfb picks a free display number), starts build/schemes in it,
drives it with xdotool and python3-xlib (the close button as a window manager sends it), captures
the window's client area and compares it pixel for pixel with what build/schemes-headless dumps
for the same keys. Exit status 77 (skip) only when the X server cannot start.

Usage: window_e2e.py --schemes PATH --headless PATH [unittest test names...]
"""
import argparse
import collections
import ctypes
import mmap
import os
import random
import select
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import unittest

import Xlib.error
from Xlib import X, XK, display as xdisplay, protocol
from Xlib.ext import xtest

SKIP_EXIT_CODE = 77
SCREEN_SIZE = (1024, 768)
MAIN_TITLE = "SCHEMES: WAVE, SINGLE LAYER, SHORT PITCH WINDING"
PLUS_RUN = "+" * 14  # halves the step delay to well under a millisecond
# Z = 24, p' = 2, y1 = 5 and the animation sped up to its end: the finished diagram.
TO_THE_END = "24\r2\r5\r" + PLUS_RUN

SCHEMES = None
HEADLESS = None
SERVER = None
SOFTWARE_GL = True  # LIBGL_ALWAYS_SOFTWARE=1; otherwise Mesa picks its path itself
# How long to wait for what the program is expected to do: a deadline that holds on a loaded
# machine, never a guess at how long it takes. The waits return as soon as it is done.
LOADED_MACHINE_S = 30
# The animation waits a second before each step until "+" or "-" change its pace: a picture that
# stays the same for longer than that is held by a pause.
HELD_FOR_S = 1.5
# Where the static diagram is drawn once the prompts are answered, and where the prompts never
# draw: the rows from here down.
DIAGRAM_TOP = 60
BACKGROUND = b"\x00\x00\x55"


class XServer:
    """A private Xvfb, with further options of its own; the display number is the one it reports
    on -displayfd. With shared_framebuffer, the screen's pixels lie in a file of a private folder
    that FrameSampler reads without asking the server."""

    def __init__(self, *options, shared_framebuffer=False):
        read_end, write_end = os.pipe()
        self.framebuffer_folder = tempfile.mkdtemp(prefix="schemes-fb-") if shared_framebuffer \
            else None
        extra = ["-fbdir", self.framebuffer_folder] if shared_framebuffer else []
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0",
             "%dx%dx24" % SCREEN_SIZE, "-nolisten", "tcp", "+extension", "GLX", *options] + extra,
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + LOADED_MACHINE_S
        while not number.endswith(b"\n") and time.monotonic() < deadline:
            ready, _, _ = select.select([read_end], [], [], 0.5)
            if ready:
                chunk = os.read(read_end, 16)
                if not chunk:
                    break
                number += chunk
        os.close(read_end)
        if not number.strip().isdigit():
            self.stop()
            reason = self.process.stderr.read().decode(errors="replace")[-400:]
            raise RuntimeError("Xvfb did not start: %s" % reason)
        self.name = ":" + number.strip().decode()
        self.x = xdisplay.Display(self.name)

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            self.process.wait(LOADED_MACHINE_S)
        if self.framebuffer_folder:
            shutil.rmtree(self.framebuffer_folder, ignore_errors=True)


class FrameSampler:
    """Reads an area of the screen straight from Xvfb's memory-mapped framebuffer (an XWD file:
    a big-endian header, a colour map, then rows of 32-bit pixels B, G, R, X), so it can look
    every millisecond or so without a round trip to the server and see every frame the window
    shows for longer than that."""

    def __init__(self, server):
        path = os.path.join(server.framebuffer_folder, "Xvfb_screen0")
        with open(path, "rb") as stream:
            self.map = mmap.mmap(stream.fileno(), 0, access=mmap.ACCESS_READ)
        fields = struct.unpack(">25I", self.map[:100])
        header_size, bits_per_pixel, self.bytes_per_line, colours = (
            fields[0], fields[11], fields[12], fields[19])
        assert bits_per_pixel == 32, bits_per_pixel
        self.data_offset = header_size + 12 * colours

    def area(self, left, top, width, height):
        """The area's rows (root coordinates), each as width * 4 bytes B, G, R, X."""
        rows = []
        for y in range(top, top + height):
            start = self.data_offset + y * self.bytes_per_line + left * 4
            rows.append(self.map[start:start + width * 4])
        return rows


def root_origin(x, window):
    """Where the window's client area starts on the screen."""
    origin = window.translate_coords(x.screen().root, 0, 0)
    return -origin.x, -origin.y


# The line editor's entry at the Z= prompt: text row 3 from column 10 on, ten cells wide.
ENTRY_AREA = (72, 28, 80, 14)  # left, top, width, height in the window, pixel for pixel
ENTRY_CELLS = ENTRY_AREA[2] // 8


# What one key did on the screen: milliseconds to the first changed pixel and to the edit shown
# whole (the entry as it stood before the next key), and whether a frame lacked the input cursor.
KeyResult = collections.namedtuple("KeyResult", "first_change_ms whole_ms lacked_cursor")


class EntryWatch:
    """Types digits and Backspaces into the line editor at a typist's pace and samples the entry
    in between through a FrameSampler: when each key first changed the pixels, and whether any
    sample lacked the input cursor (a frame taken between the steps of one edit)."""

    def __init__(self, program, window, sampler, seed):
        self.program, self.sampler = program, sampler
        left, top = root_origin(program.x, window)
        self.area = (left + ENTRY_AREA[0], top + ENTRY_AREA[1], ENTRY_AREA[2], ENTRY_AREA[3])
        self.random = random.Random(seed)
        self.entry = ""
        self.typed = ""
        # With an empty entry the input cursor fills the first cell: its middle has its colour.
        deadline = time.monotonic() + LOADED_MACHINE_S
        while True:
            middle = self.sample()[ENTRY_AREA[3] // 2]
            self.cursor_row = middle[0:32]
            if len(set(bytes(self.cursor_row[i:i + 3]) for i in range(0, 32, 4))) == 1 and \
                    middle[32:36] != middle[0:4]:
                break
            if time.monotonic() > deadline:
                raise AssertionError("the input cursor never showed at the Z= prompt")
            time.sleep(0.02)

    def sample(self):
        return self.sampler.area(*self.area)

    def shows_cursor(self, rows):
        """True when some pixel row has a whole cell in the cursor's colour. A sample taken while
        the window copies a frame in is old above and new below; each half still has the cursor."""
        return any(row[4 * 8 * cell:4 * 8 * (cell + 1)] == self.cursor_row
                   for row in rows for cell in range(ENTRY_CELLS))

    def next_key(self):
        if self.entry and (len(self.entry) >= 6 or self.random.random() < 0.4):
            self.entry = self.entry[:-1]
            self.typed += "\\b"
            return "BackSpace"
        digit = str(self.random.randint(1, 9))
        self.entry += digit
        self.typed += digit
        return digit

    def type_keys(self, count, slowest=0.120, fastest=0.040):
        """Presses count keys; returns one KeyResult per key."""
        results = []
        for _ in range(count):
            before = self.sample()
            key = self.next_key()
            keycode = self.program.x.keysym_to_keycode(XK.string_to_keysym(key))
            start = time.perf_counter()
            xtest.fake_input(self.program.x, X.KeyPress, keycode)
            xtest.fake_input(self.program.x, X.KeyRelease, keycode)
            self.program.x.sync()
            pace = self.random.uniform(fastest, slowest)
            changes = []  # (milliseconds after the key, rows) whenever the area changed
            lacked = False
            while True:
                rows = self.sample()
                now = time.perf_counter() - start
                if rows != (changes[-1][1] if changes else before):
                    changes.append((now * 1000, rows))
                shows_cursor = self.shows_cursor(rows)
                lacked = lacked or not shows_cursor
                if (changes and shows_cursor and now >= pace) or now > LOADED_MACHINE_S:
                    break
                time.sleep(0.0005)
            if not changes:
                raise AssertionError("no change on the screen after %s" % key)
            whole_ms = next(ms for ms, rows in changes if rows == changes[-1][1])
            results.append(KeyResult(changes[0][0], whole_ms, lacked))
        return results

    def matches(self, picture):
        """True when the entry area shows what picture (width, height, RGB) shows there."""
        width, _, pixels = picture
        left, top, area_width, _ = ENTRY_AREA
        for y, row in enumerate(self.sample()):
            start = ((top + y) * width + left) * 3
            expected = pixels[start:start + area_width * 3]
            shown = bytearray(area_width * 3)
            shown[0::3], shown[1::3], shown[2::3] = row[2::4], row[1::4], row[0::4]
            if bytes(shown) != expected:
                return False
        return True


def env_for(server):
    env = dict(os.environ)
    env["DISPLAY"] = server.name
    if SOFTWARE_GL:
        env["LIBGL_ALWAYS_SOFTWARE"] = "1"
    else:
        env.pop("LIBGL_ALWAYS_SOFTWARE", None)
    return env


def read_ppm(path):
    with open(path, "rb") as stream:
        data = stream.read()
    magic, size, maxval, pixels = data.split(b"\n", 3)
    assert magic == b"P6" and maxval == b"255", path
    width, height = map(int, size.split())
    return width, height, pixels


def headless_image(typed, answers=(), when_idle=()):
    """The screen that the headless runner ends with for the same keys, as RGB bytes."""
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "screen.ppm")
        command = [HEADLESS, "--type", typed, "--dump-rgb", path]
        for text in when_idle:
            command += ["--type-when-idle", text]
        for answer in answers:
            command += ["--answer", answer]
        subprocess.run(command, check=True, stdout=subprocess.DEVNULL, timeout=2 * LOADED_MACHINE_S)
        return read_ppm(path)


class Program:
    """build/schemes running in SERVER."""

    def __init__(self):
        self.x = SERVER.x
        self.process = subprocess.Popen([SCHEMES], env=env_for(SERVER),
                                        stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
        _, errors = self.process.communicate(timeout=LOADED_MACHINE_S)
        if errors:
            sys.stderr.write(errors.decode(errors="replace"))

    # Windows
    def find_window(self, title_prefix, timeout=LOADED_MACHINE_S):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            for child in self.x.screen().root.query_tree().children:
                try:
                    name = child.get_wm_name()
                    mapped = child.get_attributes().map_state == X.IsViewable
                except Exception:  # the window went away meanwhile
                    continue
                if mapped and isinstance(name, str) and name.startswith(title_prefix):
                    return child
            time.sleep(0.05)
        raise AssertionError("no window titled %r appeared" % title_prefix)

    def main_window(self):
        window = self.find_window(MAIN_TITLE)
        self.wait_for_focus(window)
        return window

    def wait_for_focus(self, window, timeout=LOADED_MACHINE_S):
        """With no window manager the program gives its windows the keyboard itself."""
        deadline = time.monotonic() + timeout
        while self.x.get_input_focus().focus != window:
            if time.monotonic() > deadline:
                raise AssertionError("window %#x never got the keyboard" % window.id)
            time.sleep(0.02)

    def size(self, window):
        geometry = window.get_geometry()
        return geometry.width, geometry.height

    def capture(self, window, left=0, top=0, width=None, height=None):
        # The window may change its size between reading it and reading its pixels (the first
        # mode set shrinks it, a resize is being corrected): the server then refuses the area,
        # and the capture is taken again at the new size.
        for attempt in range(50):
            geometry = window.get_geometry()
            area_width = width or geometry.width
            area_height = height or geometry.height
            try:
                image = window.get_image(left, top, area_width, area_height, X.ZPixmap,
                                         0xFFFFFFFF)
                break
            except Xlib.error.BadMatch:
                if attempt == 49:
                    raise
                time.sleep(0.02)
        width, height = area_width, area_height
        data = image.data
        rgb = bytearray(width * height * 3)
        rgb[0::3] = data[2::4]
        rgb[1::3] = data[1::4]
        rgb[2::3] = data[0::4]
        return width, height, bytes(rgb)

    def wait_for_image(self, window, expected, what="the expected picture",
                       timeout=LOADED_MACHINE_S):
        deadline = time.monotonic() + timeout
        shown = None
        while time.monotonic() < deadline:
            shown = self.capture(window)
            if shown == expected:
                return
            time.sleep(0.1)
        raise AssertionError("the window never showed %s: %s" %
                             (what, describe_difference(shown, expected)))

    def wait_until(self, condition, what, timeout=LOADED_MACHINE_S):
        deadline = time.monotonic() + timeout
        while not condition():
            if time.monotonic() > deadline:
                raise AssertionError(what)
            time.sleep(0.05)

    def enter_the_animation(self, window):
        """Answers the prompts with Z = 24, p' = 2, y1 = 5 and returns once the static diagram
        shows: the program then waits a second before the first step of the animation."""
        self.enter_numbers("24", "2", "5")
        self.wait_until(lambda: shows_the_diagram(self.capture(window)),
                        "the static diagram never showed")

    def run_to_the_finished_diagram(self, window):
        """Types TO_THE_END and returns once the window shows the finished diagram, which waits
        for a key."""
        self.enter_numbers("24", "2", "5")
        self.type(PLUS_RUN)
        self.wait_for_image(window, headless_image(TO_THE_END))

    def go_on_to_the_end_prompt(self, window):
        """The key that leaves the finished diagram; returns once the end prompt shows."""
        self.key("x")
        self.wait_for_image(window, headless_image(TO_THE_END, when_idle=["x"]))

    def wait_until_held(self, window):
        """The picture once it has stayed the same for longer than a step of the animation: what
        a pause holds. A frame drawn before the pause began may still come in meanwhile."""
        held = self.capture(window)
        since = time.monotonic()
        deadline = since + LOADED_MACHINE_S
        while time.monotonic() - since < HELD_FOR_S:
            if time.monotonic() > deadline:
                raise AssertionError("the picture never stayed the same: no pause held it")
            time.sleep(0.1)
            shown = self.capture(window)
            if shown != held:
                held, since = shown, time.monotonic()
        return held

    def wait_for_size(self, window, size, timeout=LOADED_MACHINE_S):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if self.size(window) == size:
                return
            time.sleep(0.05)
        raise AssertionError("window size %s, expected %s" % (self.size(window), size))

    # Input
    def xdotool(self, *arguments):
        subprocess.run(["xdotool"] + list(arguments), env=env_for(SERVER), check=True,
                       timeout=LOADED_MACHINE_S)

    def type(self, text):
        self.xdotool("type", "--delay", "30", text)

    def key(self, *names):
        self.xdotool("key", "--delay", "30", *names)

    def keys_1_ms_apart(self, *names):
        """As close together as a person's fingers can press them."""
        self.xdotool("key", "--delay", "1", *names)

    def press_together(self, *names):
        """The keys pressed in order and released the other way round, as fingers chord them,
        through XTEST on this connection; returns once the server has them all."""
        keycodes = [self.x.keysym_to_keycode(XK.string_to_keysym(name)) for name in names]
        for keycode in keycodes:
            xtest.fake_input(self.x, X.KeyPress, keycode)
        for keycode in reversed(keycodes):
            xtest.fake_input(self.x, X.KeyRelease, keycode)
        self.x.sync()

    def modifier_mask(self):
        """The modifiers now in force, locked ones (Num Lock, Caps Lock) included."""
        return self.x.screen().root.query_pointer().mask

    def enter_numbers(self, *numbers):
        for number in numbers:
            self.type(number)
            self.key("Return")

    def press_close_button(self, window):
        """WM_DELETE_WINDOW, sent the way a window manager sends it."""
        protocols = self.x.intern_atom("WM_PROTOCOLS")
        delete = self.x.intern_atom("WM_DELETE_WINDOW")
        event = protocol.event.ClientMessage(window=window, client_type=protocols,
                                             data=(32, [delete, X.CurrentTime, 0, 0, 0]))
        window.send_event(event, event_mask=0)
        self.x.flush()

    def click(self, window, x, y):
        self.xdotool("mousemove", "--window", str(window.id), str(x), str(y), "click", "1")

    def wait_exit(self, timeout=LOADED_MACHINE_S):
        """The exit code, once the program has ended."""
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            raise AssertionError("the program did not end within %s s" % timeout)

    def assert_ends(self, test, code=0):
        """The program ends, however long its end takes on a loaded machine, with the exit code
        and nothing on stderr."""
        ended_with = self.wait_exit()
        errors = self.process.stderr.read().decode(errors="replace")
        test.assertEqual((ended_with, errors), (code, ""))


def shows_the_diagram(picture):
    """Whether the picture (width, height, RGB) shows anything but the background where the
    static diagram is drawn: the prompts have been answered."""
    width, height, _ = picture
    return not is_background_block(picture, 0, DIAGRAM_TOP, width, height - DIAGRAM_TOP)


def describe_difference(shown, expected):
    if shown is None:
        return "nothing captured"
    if shown[:2] != expected[:2]:
        return "size %dx%d, expected %dx%d" % (shown[0], shown[1], expected[0], expected[1])
    width = shown[0]
    for index in range(0, len(expected[2]), 3):
        if shown[2][index:index + 3] != expected[2][index:index + 3]:
            pixel = index // 3
            return "first differing pixel (%d, %d): %s, expected %s" % (
                pixel % width, pixel // width, shown[2][index:index + 3].hex(),
                expected[2][index:index + 3].hex())
    return "identical"


class WindowTest(unittest.TestCase):
    def setUp(self):
        self.program = Program()
        self.addCleanup(self.program.stop)

    def finish_with_two_end_keys(self, window, typed, answers=()):
        """One key leaves the finished diagram for the end prompt, a second ends the program."""
        self.program.key("x")
        self.program.wait_for_image(window, headless_image(typed, answers, when_idle=["x"]))
        self.program.key("y")
        self.program.assert_ends(self)


class DiagramTest(WindowTest):
    def test_finished_diagram_matches_the_headless_run_and_two_keys_end_it(self):
        window = self.program.main_window()
        self.program.wait_for_size(window, (640, 350))
        self.program.enter_numbers("24", "2", "5")
        self.program.type(PLUS_RUN)
        typed = "24\r2\r5\r" + PLUS_RUN
        self.program.wait_for_image(window, headless_image(typed))
        self.finish_with_two_end_keys(window, typed)


def open_report_at_once(program):
    """Z = 0 with p' = 2 raises error 9 at line 105, once, right after y1: the main window and the
    report, once it has the keyboard."""
    window = program.main_window()
    program.enter_numbers("0", "2", "5")
    report = program.find_window("Unhandled Error #9")
    program.wait_for_focus(report)
    return window, report


class ErrorReportTest(WindowTest):
    def open_report(self):
        return open_report_at_once(self.program)

    def test_yes_goes_on_to_the_finished_diagram(self):
        window, report = self.open_report()
        self.program.key("y")
        self.program.wait_for_focus(window)  # back to the main window
        typed = "0\r2\r5\r"
        self.program.wait_for_image(window, headless_image(typed, ["yes"]))
        self.finish_with_two_end_keys(window, typed, ["yes"])

    def test_no_ends_the_program_without_the_end_prompt(self):
        window, report = self.open_report()
        width, height = self.program.size(report)
        # The No button: the right one of the two centred at the bottom.
        self.program.click(report, width // 2 + 50, height - 33)
        self.program.assert_ends(self)


SYS_TGKILL = 234  # x86-64


def raise_on_program_thread(test, program, signal_number):
    """Delivers the signal to the program thread alone, as a fault of its own would be."""
    pid = program.process.pid
    for task in os.listdir("/proc/%d/task" % pid):
        with open("/proc/%d/task/%s/comm" % (pid, task)) as stream:
            if stream.read().strip() == "program":
                libc = ctypes.CDLL(None, use_errno=True)
                test.assertEqual(libc.syscall(SYS_TGKILL, pid, int(task), signal_number), 0)
                return
    test.fail("no program thread")


class CriticalErrorTest(WindowTest):
    def test_an_arithmetic_fault_shows_the_critical_box_whose_ok_ends_with_0(self):
        window = self.program.main_window()
        self.program.wait_for_image(window, headless_image(""))
        raise_on_program_thread(self, self.program, signal.SIGFPE)
        box = self.program.find_window("Critical Error")
        self.program.wait_for_focus(box)
        self.program.key("Return")
        self.program.assert_ends(self)


class StopTest(WindowTest):
    """How quickly the program ends is a figure of the window benchmark; here it must end, in
    order, however long that takes on a loaded machine."""

    def test_close_button_in_the_line_editor_ends_the_program(self):
        window = self.program.main_window()
        self.program.wait_for_image(window, headless_image(""))
        self.program.press_close_button(window)
        self.program.assert_ends(self)

    def test_close_button_in_a_timed_wait_ends_the_program(self):
        window = self.program.main_window()
        self.program.enter_the_animation(window)
        self.program.press_close_button(window)
        self.program.assert_ends(self)

    def test_the_window_destroyed_from_outside_ends_the_program(self):
        window = self.program.main_window()
        self.program.wait_for_image(window, headless_image(""))
        self.program.xdotool("windowclose", str(window.id))
        self.program.assert_ends(self)

    def test_ctrl_break_and_ctrl_scroll_lock_end_the_program(self):
        for key in ("ctrl+Pause", "ctrl+Scroll_Lock"):
            with self.subTest(key=key):
                if self.program.process.poll() is not None:
                    self.program = Program()
                    self.addCleanup(self.program.stop)
                window = self.program.main_window()
                self.program.enter_the_animation(window)
                self.program.key(key)
                self.program.assert_ends(self)


def open_report_after_the_animation(program):
    """Z = 12 runs the animation (sped up) to the clean-up, whose view ports report error 5."""
    window = program.main_window()
    program.enter_numbers("12", "2", "5")
    program.type("+" * 12)
    report = program.find_window("Unhandled Error #5")
    program.wait_for_focus(report)
    return window, report


class StopDuringReportTest(unittest.TestCase):
    """A stop while the program waits in a box closes the box and ends the program as No does."""

    def stop_each_way(self, open_box, runs):
        stops = {
            "ctrl+Pause": lambda program, window: program.key("ctrl+Pause"),
            "ctrl+Scroll_Lock": lambda program, window: program.key("ctrl+Scroll_Lock"),
            "close button": lambda program, window: program.press_close_button(window),
            "window destroyed": lambda program, window: program.xdotool("windowclose",
                                                                        str(window.id)),
        }
        for run in range(runs):
            for name, stop in stops.items():
                with self.subTest(stop=name, run=run):
                    program = Program()
                    try:
                        window = open_box(program)
                        stop(program, window)
                        program.assert_ends(self)
                    finally:
                        program.stop()

    def test_a_stop_while_the_error_report_is_open(self):
        self.stop_each_way(lambda program: open_report_after_the_animation(program)[0], runs=3)

    def test_a_stop_while_the_critical_error_box_is_open(self):
        def open_critical_box(program):
            window = program.main_window()
            program.wait_for_image(window, headless_image(""))
            raise_on_program_thread(self, program, signal.SIGFPE)
            program.wait_for_focus(program.find_window("Critical Error"))
            return window
        self.stop_each_way(open_critical_box, runs=1)


class PauseTest(WindowTest):
    def test_the_key_that_ends_a_pause_is_used_up(self):
        window = self.program.main_window()
        self.program.wait_for_image(window, headless_image(""))
        typed = ""
        for pause_key in ("Pause", "ctrl+Num_Lock"):
            with self.subTest(pause_key=pause_key):
                # The 7 only ends the pause: Z= shows the 1 that follows it, and no 7.
                self.program.key(pause_key, "7", "1")
                typed += "1"
                self.program.wait_for_image(window, headless_image(typed))
        self.program.key(*["BackSpace"] * len(typed))
        self.program.enter_numbers("24", "2", "5")
        self.program.type(PLUS_RUN)
        self.program.wait_for_image(window, headless_image("24\r2\r5\r" + PLUS_RUN))

    def test_a_pause_freezes_the_animation_until_a_key(self):
        window = self.program.main_window()
        self.program.enter_the_animation(window)
        self.program.key("Pause")
        # Unpaused, the picture would change every second all through the loaded-machine
        # deadline: the animation of Z = 24 takes 66 steps.
        self.program.wait_until_held(window)
        self.program.key("x")
        self.program.type(PLUS_RUN)
        self.program.wait_for_image(window, headless_image("24\r2\r5\r" + PLUS_RUN))


class WindowSizeTest(WindowTest):
    def test_a_resize_is_brought_back_to_the_aspect_ratio(self):
        window = self.program.main_window()
        self.program.wait_for_size(window, (640, 350))
        self.program.wait_for_image(window, headless_image(""))
        cases = [
            ((800, 350), (800, 438)),  # the width moved further: the height follows it
            ((800, 500), (914, 500)),  # the height moved further
            ((964, 550), (1006, 550)),  # both moved as far: the height is kept
        ]
        for requested, corrected in cases:
            with self.subTest(requested=requested):
                self.program.xdotool("windowsize", str(window.id), *map(str, requested))
                self.program.wait_for_size(window, corrected)

    def test_alt_enter_steps_through_four_full_screen_views_and_back(self):
        window = self.program.main_window()
        self.program.wait_for_size(window, (640, 350))
        expected = headless_image("")
        self.program.wait_for_image(window, expected)
        self.program.key("alt+Return")
        self.program.wait_for_size(window, SCREEN_SIZE)
        self.program.key("alt+Return", "alt+Return")
        # Scaled by the whole factor 1: the picture pixel for pixel in the middle, black around.
        left = (SCREEN_SIZE[0] - 640) // 2
        top = (SCREEN_SIZE[1] - 350) - (SCREEN_SIZE[1] - 350) // 2
        deadline = time.monotonic() + LOADED_MACHINE_S
        while self.program.capture(window, left, top, 640, 350) != expected:
            self.assertLess(time.monotonic(), deadline, "the centred picture never appeared")
            time.sleep(0.1)
        corner = self.program.capture(window, 0, 0, 1, 1)
        self.assertEqual(corner[2], b"\x00\x00\x00")
        self.program.key("alt+Return", "alt+Return")
        self.program.wait_for_size(window, (640, 350))
        # No Alt+Enter reached the line editor.
        self.program.wait_for_image(window, expected)


def is_background_block(picture, left, top, width, height):
    """The picture's block is all the screen's dark blue background."""
    pixels = picture[2]
    for y in range(top, top + height):
        row = pixels[(y * picture[0] + left) * 3:(y * picture[0] + left + width) * 3]
        if row != BACKGROUND * width:
            return False
    return True


class PauseRaceTest(WindowTest):
    """Keys 1 ms apart around Pause: each takes effect in the order pressed, and the newest
    picture is on the window once the pause has ended."""

    def test_a_digit_typed_just_before_pause_shows_once_the_pause_ends(self):
        window = self.program.main_window()
        self.program.wait_for_image(window, headless_image(""))
        typed = ""
        for _ in range(4):
            self.program.keys_1_ms_apart("2", "Pause")
            time.sleep(0.3)  # a moment of pause; the outcome is the same however long it lasts
            self.program.key("x")  # ends the pause and is used up by it
            typed += "2"
            self.program.wait_for_image(window, headless_image(typed))

    def test_a_key_right_after_pause_ends_the_pause(self):
        window = self.program.main_window()
        self.program.enter_the_animation(window)  # one step a second
        for delay in ("1", "8", "1", "8", "1"):
            with self.subTest(delay_ms=delay):
                self.program.xdotool("key", "--delay", delay, "Pause", "x")
                time.sleep(0.1)
                before = self.program.capture(window)
                # The next step comes within a second unless the program stayed paused.
                deadline = time.monotonic() + LOADED_MACHINE_S
                while self.program.capture(window) == before:
                    self.assertLess(time.monotonic(), deadline, "the animation stayed paused")
                    time.sleep(0.1)

    def test_a_full_screen_view_chosen_during_a_pause_shows_once_the_pause_ends(self):
        window = self.program.main_window()
        self.program.wait_for_size(window, (640, 350))
        self.program.wait_for_image(window, headless_image(""))
        for _ in range(3):
            self.program.keys_1_ms_apart("Pause", "alt+Return")
            self.program.wait_for_size(window, SCREEN_SIZE)
            time.sleep(0.2)  # a moment of pause in full screen; the outcome is the same without
            self.program.key("x")
            # Stretched over the whole screen: its bottom right corner is the background.
            width, height = SCREEN_SIZE
            deadline = time.monotonic() + LOADED_MACHINE_S
            while not is_background_block(self.program.capture(window), width - 100,
                                          height - 100, 100, 100):
                self.assertLess(time.monotonic(), deadline, "the stretched picture never showed")
                time.sleep(0.1)
            self.program.keys_1_ms_apart(*["alt+Return"] * 4)
            self.program.wait_for_size(window, (640, 350))
        # Neither x nor any Alt+Enter reached the line editor.
        self.program.wait_for_image(window, headless_image(""))


class KeyFocusTest(unittest.TestCase):
    def test_a_key_released_while_the_error_box_had_the_keyboard_is_no_longer_held(self):
        # Z = 8 reports error 5 at once after y1; the last Enter is held while the box opens, so
        # its release goes to the box. Alt+Enter afterwards is a fresh press, not a repeat.
        for run in range(3):
            with self.subTest(run=run):
                program = Program()
                try:
                    window = program.main_window()
                    program.enter_numbers("8", "2")
                    program.type("5")
                    program.xdotool("keydown", "Return")
                    report = program.find_window("Unhandled Error #5")
                    program.wait_for_focus(report)
                    program.xdotool("keyup", "Return")
                    program.key("y")
                    program.wait_for_focus(window)
                    program.key("alt+Return")
                    program.wait_for_size(window, SCREEN_SIZE)
                finally:
                    program.stop()

    def test_ctrl_break_right_after_the_window_appears_ends_the_program(self):
        for run in range(5):
            with self.subTest(run=run):
                program = Program()
                try:
                    program.find_window(MAIN_TITLE)
                    program.key("ctrl+Pause")
                    program.assert_ends(self)
                finally:
                    program.stop()


class KeyboardStateTest(WindowTest):
    def test_ctrl_letter_gives_the_letter_in_the_case_caps_lock_gives(self):
        window = self.program.main_window()
        self.program.wait_for_image(window, headless_image(""))
        # Not Enter, Backspace and Tab: the line editor refuses the letters.
        self.program.key("2", "4", "ctrl+m", "ctrl+h", "ctrl+i")
        self.program.wait_for_image(window, headless_image("24mhi"))
        self.program.key("Caps_Lock")
        self.addCleanup(self.program.key, "Caps_Lock")
        self.program.key("ctrl+e")
        self.program.wait_for_image(window, headless_image("24mhiE"))

    def test_ctrl_num_lock_pauses_and_leaves_num_lock_as_it_was(self):
        window = self.program.main_window()
        self.program.wait_for_image(window, headless_image(""))
        typed = ""
        for was_on in (False, True, False, True):
            with self.subTest(num_lock_on=was_on):
                if bool(self.program.modifier_mask() & X.Mod2Mask) != was_on:
                    # Num Lock alone does nothing in the program.
                    self.program.press_together("Num_Lock")
                self.program.press_together("Control_L", "Num_Lock")
                # The press turned Num Lock over in the server; the program turns it back.
                self.program.wait_until(
                    lambda: bool(self.program.modifier_mask() & X.Mod2Mask) == was_on,
                    "Num Lock is %s, expected %s" % (not was_on, was_on))
                self.program.key("7", "8")  # the 7 ends the pause, the 8 is typed
                typed += "8"
                self.program.wait_for_image(window, headless_image(typed))
        self.program.press_together("Num_Lock")  # back to off for the next test


class NoDisplayTest(unittest.TestCase):
    def test_without_a_display_the_program_ends_with_1_and_says_why(self):
        env = dict(os.environ)
        env.pop("DISPLAY", None)
        result = subprocess.run([SCHEMES], env=env, capture_output=True,
                                timeout=LOADED_MACHINE_S)
        self.assertEqual(result.returncode, 1)
        message = result.stderr.decode()
        self.assertIn("cannot open the window", message)
        self.assertEqual(message.count("\n"), 1, message)


class NoKeyboardTest(unittest.TestCase):
    def test_when_the_key_listener_cannot_connect_the_program_ends_with_1_and_says_why(self):
        # A server of its own that takes its smallest number of clients, filled up but for one:
        # the window's connection takes the last, the key listener's second one is refused.
        server = XServer("-maxclients", "64")
        fillers = []
        try:
            while True:
                try:
                    fillers.append(xdisplay.Display(server.name))
                except Xlib.error.DisplayError:
                    break
            self.assertGreater(len(fillers), 1)
            fillers.pop().close()
            result = subprocess.run([SCHEMES], env=env_for(server), capture_output=True,
                                    timeout=LOADED_MACHINE_S)
        finally:
            for connection in fillers:
                connection.close()
            server.stop()
        self.assertEqual(result.returncode, 1)
        self.assertIn("schemes: cannot read the keys", result.stderr.decode())


class LostDisplayTest(unittest.TestCase):
    def test_when_the_display_goes_away_the_program_ends_with_1_and_says_why(self):
        server = XServer()
        try:
            process = subprocess.Popen([SCHEMES], env=env_for(server),
                                       stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
            # The window takes the keyboard once both its connections are open.
            deadline = time.monotonic() + LOADED_MACHINE_S
            while server.x.get_input_focus().focus in (X.NONE, X.PointerRoot):
                self.assertLess(time.monotonic(), deadline, "the window never took the keyboard")
                time.sleep(0.05)
        finally:
            server.stop()
        try:
            _, errors = process.communicate(timeout=LOADED_MACHINE_S)
        finally:
            process.kill()
        self.assertEqual(process.returncode, 1)
        message = errors.decode(errors="replace")
        self.assertIn("schemes: lost the connection to the display", message)
        self.assertEqual(message.count("\n"), 1, message)


def main():
    global SCHEMES, HEADLESS, SERVER
    parser = argparse.ArgumentParser()
    parser.add_argument("--schemes", required=True)
    parser.add_argument("--headless", required=True)
    options, rest = parser.parse_known_args()
    SCHEMES, HEADLESS = options.schemes, options.headless
    try:
        SERVER = XServer()
    except (RuntimeError, OSError) as error:
        print("SKIPPED: the X server cannot start here: %s" % error)
        return SKIP_EXIT_CODE
    try:
        program = unittest.main(argv=[sys.argv[0]] + rest, exit=False, verbosity=2)
        return 0 if program.result.wasSuccessful() else 1
    finally:
        SERVER.stop()


if __name__ == "__main__":
    sys.exit(main())
