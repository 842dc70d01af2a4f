#!/usr/bin/env python3
"""End-to-end tests of the windowed program under a real window manager (openbox), in a private
Xvfb of 1280x800 where the whole-factor views scale by 2.

The groups: the error box (its keys, its focus mark, the keys typed as it opens, kept above the main
window with the keyboard), the four full-screen views and the way back, resizes brought back to the
aspect ratio and within the display, closing through the window manager, whole frames while keys
are typed, the picture held through a pause whatever befalls the window, and windows destroyed from
outside. All but closing also run with --no-window-manager; --default-gl leaves Mesa to pick its
own path instead of LIBGL_ALWAYS_SOFTWARE=1. Exit status 77 (skip) only when the X server cannot
start; a missing openbox fails.

Usage: window_wm_e2e.py --schemes PATH --headless PATH [--no-window-manager] [--default-gl]
                        [test names...]
"""
import argparse
import os
import select
import signal
import subprocess
import sys
import time
import unittest

sys.dont_write_bytecode = True  # no __pycache__ beside the shared helpers in the work tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import window_e2e as e2e  # noqa: E402  (the X server, program and image helpers)
from Xlib import X, XK, Xatom, display as xdisplay, protocol  # noqa: E402
from Xlib.ext import xtest  # noqa: E402

SCREEN_SIZE = (1280, 800)
WHOLE_FACTOR = 2  # min(1280 / 640, 800 / 350) rounded down
WINDOW_MANAGER = None  # the openbox process, or None when the tests run without one
RESOURCE_BASE_MASK = ~0x1FFFFF  # the bits of a window id that name the client that made it
REPORT_KEYS = "0\r2\r5\r"  # Z = 0, p' = 2 raise error 9 at line 105, once


def start_window_manager(server):
    """openbox on server, once it has announced itself on the root window."""
    process = subprocess.Popen(["openbox", "--sm-disable"], env=e2e.env_for(server),
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    check = server.x.intern_atom("_NET_SUPPORTING_WM_CHECK")
    deadline = time.monotonic() + e2e.LOADED_MACHINE_S
    while server.x.screen().root.get_full_property(check, Xatom.WINDOW) is None:
        if process.poll() is not None or time.monotonic() > deadline:
            process.kill()
            raise RuntimeError("openbox did not start")
        time.sleep(0.05)
    return process


class Program(e2e.Program):
    """The program, its windows found as the window manager's clients when one runs."""

    def find_window(self, title_prefix, timeout=e2e.LOADED_MACHINE_S):
        """A mapped window with the title, of this process where the window says whose it is (the
        last program's windows may linger a moment)."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            for window in self.candidate_windows():
                try:
                    name = window.get_wm_name()
                    mapped = window.get_attributes().map_state == X.IsViewable
                    pid = window.get_full_property(self.x.intern_atom("_NET_WM_PID"),
                                                   Xatom.CARDINAL)
                except Exception:  # the window went away meanwhile
                    continue
                ours = pid is None or pid.value[0] == self.process.pid  # set under a manager
                if mapped and ours and isinstance(name, str) and name.startswith(title_prefix):
                    return window
            time.sleep(0.05)
        raise AssertionError("no window titled %r appeared" % title_prefix)

    def candidate_windows(self):
        root = self.x.screen().root
        if WINDOW_MANAGER is None:
            return root.query_tree().children
        listed = root.get_full_property(self.x.intern_atom("_NET_CLIENT_LIST"), Xatom.WINDOW)
        return [self.x.create_resource_object("window", window_id)
                for window_id in (listed.value if listed else [])]

    def states(self, window):
        prop = window.get_full_property(self.x.intern_atom("_NET_WM_STATE"), Xatom.ATOM)
        return {self.x.get_atom_name(atom) for atom in (prop.value if prop else [])}

    def top_level(self, window):
        """The window, or the window manager's frame around it: what the root stacks."""
        root = self.x.screen().root
        while True:
            parent = window.query_tree().parent
            if parent.id == root.id:
                return window
            window = parent

    def stacked_above(self, upper, lower):
        order = [child.id for child in self.x.screen().root.query_tree().children]  # bottom first
        return order.index(self.top_level(upper).id) > order.index(self.top_level(lower).id)

    def send_to_root(self, window, message_type, values):
        """A client message to the root window about window, as a pager sends it."""
        event = protocol.event.ClientMessage(window=window,
                                             client_type=self.x.intern_atom(message_type),
                                             data=(32, (list(values) + [0] * 5)[:5]))
        self.x.screen().root.send_event(
            event, event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
        self.x.flush()

    def press_fast(self, *names):
        """Each key pressed and released through XTEST, 1 ms after the one before."""
        for name in names:
            keycode = self.x.keysym_to_keycode(XK.string_to_keysym(name))
            xtest.fake_input(self.x, X.KeyPress, keycode)
            xtest.fake_input(self.x, X.KeyRelease, keycode)
            self.x.sync()
            time.sleep(0.001)

    def still_running_after(self, seconds):
        time.sleep(seconds)
        return self.process.poll() is None


class WindowTest(unittest.TestCase):
    def setUp(self):
        self.program = Program()
        self.addCleanup(self.program.stop)

    def restart(self):
        self.program.stop()
        self.program = Program()
        self.addCleanup(self.program.stop)

    def resize(self, window, size):
        """As a user's drag would: through the window manager when one runs."""
        if WINDOW_MANAGER is None:
            self.program.xdotool("windowsize", str(window.id), *map(str, size))
            return
        flags = (1 << 10) | (1 << 11) | (2 << 12)  # width and height, from a pager
        self.program.send_to_root(window, "_NET_MOVERESIZE_WINDOW", [flags, 0, 0, *size])


# The error box's buttons: 88 x 26, 12 apart, centred 20 pixels above the bottom edge.
BUTTON_SIZE = (88, 26)


def button_left_top(box_size, button):
    width, height = box_size
    row_left = (width - (2 * BUTTON_SIZE[0] + 12)) // 2
    return row_left + button * (BUTTON_SIZE[0] + 12), height - 20 - BUTTON_SIZE[1]


class ErrorBoxTest(WindowTest):
    open_report = e2e.ErrorReportTest.open_report  # the main window and the report of REPORT_KEYS

    def assert_answered(self, window, answer):
        """Yes leaves the program at the finished diagram, waiting; No ends it."""
        if answer == "no":
            self.program.assert_ends(self)
            return
        self.program.wait_for_focus(window)
        self.program.wait_for_image(window, e2e.headless_image(REPORT_KEYS, ["yes"]))
        # No key typed at the box reached the key queue: the diagram still waits for one.
        self.assertTrue(self.program.still_running_after(0.5))
        self.program.wait_for_image(window, e2e.headless_image(REPORT_KEYS, ["yes"]))

    def test_each_key_answers_as_expected(self):
        cases = [
            (("y",), "yes"), (("N",), "no"), (("Return",), "yes"), (("space",), "yes"),
            (("Tab", "Return"), "no"), (("Right", "space"), "no"), (("Left", "Return"), "no"),
            (("Down", "Tab", "Return"), "yes"), (("Up", "n"), "no"), (("Escape", "x", "y"), "yes"),
        ]
        for index, (keys, answer) in enumerate(cases):
            with self.subTest(keys=keys):
                if index:
                    self.restart()
                window, _ = self.open_report()
                self.program.key(*keys)
                self.assert_answered(window, answer)

    def test_the_focus_mark_shows_which_button_has_the_focus(self):
        _, report = self.open_report()
        size = self.program.size(report)

        def marked():
            """The buttons whose inner border, the double border of the focused one, is dark."""
            image = self.program.capture(report)
            result = []
            for button in (0, 1):
                left, top = button_left_top(size, button)
                offset = ((top + BUTTON_SIZE[1] // 2) * size[0] + left + 2) * 3
                result.append(image[2][offset] < 0x80)
            return result

        for key, expected in (("", [True, False]), ("Right", [False, True]),
                              ("Tab", [True, False]), ("Down", [False, True]),
                              ("Left", [True, False])):
            with self.subTest(key=key):
                if key:
                    self.program.key(key)
                self.program.wait_until(lambda: marked() == expected,
                                        "focus mark %s, expected %s" % (marked(), expected))

    def test_keys_typed_as_the_box_opens_answer_it(self):
        # The keys follow the box's creation within a millisecond or two, before it can have the
        # keyboard; none may reach the program's key queue.
        cases = [(("Tab", "Return"), "no"), (("Right", "Left", "Return"), "yes")] * 4
        for index, (keys, answer) in enumerate(cases):
            with self.subTest(index=index, keys=keys):
                if index:
                    self.restart()
                window = self.program.main_window()
                self.program.enter_numbers("0", "2")
                self.program.type("5")
                watcher = xdisplay.Display(e2e.SERVER.name)
                try:
                    watcher.screen().root.change_attributes(event_mask=X.SubstructureNotifyMask)
                    watcher.sync()
                    self.program.press_fast("Return")
                    wait_for_window_of(watcher, window.id)
                    self.program.press_fast(*keys)
                finally:
                    watcher.close()
                self.assert_answered(window, answer)

    def test_the_box_stays_above_the_main_window_and_keeps_the_keyboard(self):
        window, report = self.open_report()
        self.assertLessEqual({"_NET_WM_STATE_ABOVE", "_NET_WM_STATE_MODAL"},
                             self.program.states(report))
        self.assertTrue(self.program.stacked_above(report, window))

        def box_above_with_the_keyboard():
            # What the click or the step to full screen brings about has had a moment to come;
            # on a loaded machine the box may still be on its way back above.
            time.sleep(0.3)
            self.program.wait_until(
                lambda: self.program.stacked_above(report, window) and
                self.program.x.get_input_focus().focus == report,
                "the box is not above the main window with the keyboard")

        self.program.click(window, 100, 100)
        box_above_with_the_keyboard()
        # Full screen raises the main window; the box stays above it all the same.
        self.program.key("alt+Return")
        self.program.wait_for_size(window, SCREEN_SIZE)
        box_above_with_the_keyboard()
        self.program.key("n")
        self.program.assert_ends(self)


def scaled_nearest(image, size):
    """image (width, height, RGB bytes) scaled to size by sampling the nearest pixel, as GL does
    with GL_NEAREST: the texel under the centre of each pixel."""
    width, height, pixels = image
    new_width, new_height = size
    columns = [(2 * x + 1) * width // (2 * new_width) for x in range(new_width)]
    rows = []
    for y in range(new_height):
        source_y = (2 * y + 1) * height // (2 * new_height)
        source = pixels[source_y * width * 3:(source_y + 1) * width * 3]
        rows.append(b"".join(source[3 * x:3 * x + 3] for x in columns))
    return new_width, new_height, b"".join(rows)


def colours(image):
    pixels = image[2]
    return {pixels[index:index + 3] for index in range(0, len(pixels), 3)}


class FullScreenTest(WindowTest):
    def window_at_the_line_editor(self):
        """The main window in its first size, showing the empty line editor, and that picture."""
        window = self.program.main_window()
        self.program.wait_for_size(window, (640, 350))
        picture = e2e.headless_image("")
        self.program.wait_for_image(window, picture)
        return window, picture

    def test_alt_enter_steps_through_the_four_views_and_back(self):
        window, picture = self.window_at_the_line_editor()
        palette = colours(picture)
        full_screen = "_NET_WM_STATE_FULLSCREEN"
        scaled = (640 * WHOLE_FACTOR, 350 * WHOLE_FACTOR)
        left = (SCREEN_SIZE[0] - scaled[0]) // 2
        top = (SCREEN_SIZE[1] - scaled[1]) // 2

        def stretched():
            return self.program.capture(window)

        def centred():
            return self.program.capture(window, left, top, *scaled)

        def bars_are_black():
            above = self.program.capture(window, 0, 0, SCREEN_SIZE[0], top)
            below = self.program.capture(window, 0, top + scaled[1], SCREEN_SIZE[0],
                                         SCREEN_SIZE[1] - top - scaled[1])
            return colours(above) == colours(below) == {b"\x00\x00\x00"}

        def smoothed(image):
            return not colours(image) <= palette

        views = [
            ("stretched", lambda: stretched() == scaled_nearest(picture, SCREEN_SIZE)),
            ("stretched and smoothed", lambda: smoothed(stretched())),
            ("whole factor", lambda: centred() == scaled_nearest(picture, scaled) and
             bars_are_black()),
            ("whole factor and smoothed", lambda: smoothed(centred()) and bars_are_black()),
        ]
        for name, shows_the_view in views:
            with self.subTest(view=name):
                self.program.key("alt+Return")
                if WINDOW_MANAGER is not None:
                    self.program.wait_until(lambda: full_screen in self.program.states(window),
                                            "not full screen")
                self.program.wait_for_size(window, SCREEN_SIZE)
                self.program.wait_until(shows_the_view, "the picture is not %s" % name)
        self.program.key("alt+Return")
        self.program.wait_until(lambda: full_screen not in self.program.states(window),
                                "still full screen")
        self.program.wait_for_size(window, (640, 350))
        # And no Alt+Enter reached the line editor.
        self.program.wait_for_image(window, picture)

    def test_alt_enter_pressed_fast_ends_in_the_last_view_chosen(self):
        # The window manager's answers to the requests come long after the keys: a size meant for
        # full screen that arrives once the window is back must not be taken for a user's resize.
        window, picture = self.window_at_the_line_editor()
        for presses, ends_full_screen in ((10, False), (6, True), (4, False), (10, False),
                                          (10, False)):
            with self.subTest(presses=presses):
                self.program.keys_1_ms_apart(*["alt+Return"] * presses)
                wanted = SCREEN_SIZE if ends_full_screen else (640, 350)

                def settled():
                    size = self.program.size(window)
                    time.sleep(0.5)
                    full = "_NET_WM_STATE_FULLSCREEN" in self.program.states(window)
                    return size == self.program.size(window) == wanted and (
                        WINDOW_MANAGER is None or full == ends_full_screen)

                self.program.wait_until(settled, "size %s, expected %s" %
                                        (self.program.size(window), wanted))
        self.program.wait_for_image(window, picture)

    def test_a_view_chosen_during_a_pause_shows_once_the_pause_ends(self):
        window, picture = self.window_at_the_line_editor()
        width, height = SCREEN_SIZE
        for _ in range(3):
            self.program.keys_1_ms_apart("Pause", "alt+Return")
            self.program.wait_for_size(window, SCREEN_SIZE)
            time.sleep(0.3)  # a moment of pause in full screen; the outcome is the same without
            self.program.key("x")  # ends the pause and is used up by it
            # Stretched over the whole screen: its bottom right corner is the background.
            self.program.wait_until(
                lambda: e2e.is_background_block(self.program.capture(window), width - 100,
                                                height - 100, 100, 100),
                "the stretched picture never showed")
            self.program.keys_1_ms_apart(*["alt+Return"] * 4)
            self.program.wait_for_size(window, (640, 350))
        self.program.wait_for_image(window, picture)


class ResizeTest(WindowTest):
    def peak_memory_kb(self):
        with open("/proc/%d/status" % self.program.process.pid) as status:
            for line in status:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1])
        raise AssertionError("no VmHWM")

    def test_a_resize_comes_back_to_the_aspect_within_the_display(self):
        window = self.program.main_window()
        self.program.wait_for_size(window, (640, 350))
        self.program.wait_for_image(window, e2e.headless_image(""))
        peak_before = self.peak_memory_kb()
        # Each size ends elsewhere than the one before, so the new size is told from the old.
        for size in ((900, 400), (700, 600), (8192, 8192), (640, 350), (32767, 1)):
            with self.subTest(size=size):
                before = self.program.size(window)
                self.resize(window, size)

                def settled():
                    width, height = self.program.size(window)
                    time.sleep(0.2)
                    return ((width, height) == self.program.size(window) != before and
                            abs(width * 350 - height * 640) <= 640 and
                            width <= SCREEN_SIZE[0] and height <= SCREEN_SIZE[1])

                self.program.wait_until(settled, "size %s, not in proportion within %s" %
                                        (self.program.size(window), SCREEN_SIZE))
        # The sizes beyond the display that came before the corrections were never drawn: one
        # frame at 8192 x 4480 alone takes almost 300 MB.
        self.assertLess(self.peak_memory_kb() - peak_before, 150 * 1024)


class CloseTest(WindowTest):
    """_NET_CLOSE_WINDOW, as a pager or the title bar's close button asks the window manager."""

    def test_closing_ends_the_program_wherever_it_waits(self):
        for index, stage in enumerate(("line editor", "timed wait", "finished diagram",
                                       "end prompt")):
            with self.subTest(stage=stage):
                if index:
                    self.restart()
                window = self.program.main_window()
                if stage == "line editor":
                    self.program.wait_for_image(window, e2e.headless_image(""))
                elif stage == "timed wait":
                    self.program.enter_the_animation(window)
                else:
                    self.program.run_to_the_finished_diagram(window)
                    if stage == "end prompt":
                        self.program.go_on_to_the_end_prompt(window)
                self.program.send_to_root(window, "_NET_CLOSE_WINDOW", [X.CurrentTime, 2])
                self.program.assert_ends(self)

    def test_a_stop_while_the_error_report_is_open_closes_it_and_ends_the_program(self):
        stops = {
            "close": lambda window: self.program.send_to_root(window, "_NET_CLOSE_WINDOW",
                                                              [X.CurrentTime, 2]),
            "ctrl+Pause": lambda window: self.program.key("ctrl+Pause"),
        }
        for run in range(3):
            for name, stop in stops.items():
                with self.subTest(stop=name, run=run):
                    self.restart()
                    window, _ = e2e.open_report_after_the_animation(self.program)
                    stop(window)
                    self.program.assert_ends(self)


class WholeFrameTest(WindowTest):
    KEYS_PER_ROUND = 50
    ROUNDS = 3

    def test_every_frame_typed_at_a_typists_pace_shows_the_input_cursor(self):
        # Each key of the line editor takes the input cursor off, changes the entry and puts the
        # cursor back: a frame taken in between shows no cursor. The framebuffer is read every
        # half millisecond or so, while keys come 40 to 120 ms apart.
        window = self.program.main_window()
        self.program.wait_for_size(window, (640, 350))
        watch = e2e.EntryWatch(self.program, window, e2e.FrameSampler(e2e.SERVER), seed=13)
        for round_number in range(self.ROUNDS):
            with self.subTest(round=round_number):
                results = watch.type_keys(self.KEYS_PER_ROUND)
                lacking = [index for index, result in enumerate(results)
                           if result.lacked_cursor]
                self.assertEqual(lacking, [], "keys after which a frame lacked the input cursor")
                picture = e2e.headless_image(watch.typed)
                self.program.wait_until(lambda: watch.matches(picture),
                                        "the entry does not show what was typed")


def smoothed_alike(shown, picture, tolerance=8, step=3):
    """Whether shown is picture stretched with linear filtering, as GL_LINEAR samples it: each
    pixel blends the four texels around the point under its centre. Checked on a grid of pixels
    away from the edges (where the texture wraps), each channel within tolerance of the blend."""
    width, height, pixels = picture
    new_width, new_height, shown_pixels = shown
    for y in range(2, new_height - 2, step):
        v = (y + 0.5) * height / new_height - 0.5
        row, fy = int(v), v - int(v)
        for x in range(2, new_width - 2, step):
            u = (x + 0.5) * width / new_width - 0.5
            column, fx = int(u), u - int(u)
            for channel in range(3):
                def texel(dx, dy):
                    return pixels[((row + dy) * width + column + dx) * 3 + channel]
                blend = ((texel(0, 0) * (1 - fx) + texel(1, 0) * fx) * (1 - fy) +
                         (texel(0, 1) * (1 - fx) + texel(1, 1) * fx) * fy)
                if abs(shown_pixels[(y * new_width + x) * 3 + channel] - blend) > tolerance:
                    return False
    return True


class PausedPictureTest(WindowTest):
    """While a pause holds, whatever befalls the window (covered and uncovered, unmapped and mapped
    again, resized and back, stepped into full screen and back out), it shows the picture of the
    moment the pause began, in the current view, and no newer one; once the key that ends the
    pause is pressed, the program goes on where it was held. Paused in the animation (66 steps of
    a second), at the finished diagram, and at a prompt, whose line editor goes on taking keys and
    drawing them during a pause."""
    SMOOTHED_SIZE = (768, 420)  # 1.2 times the screen: kept as it is

    def pause(self, window):
        """Pauses the program and returns the picture the window holds."""
        self.program.key("Pause")
        return self.program.wait_until_held(window)

    def assert_same_picture(self, shown, expected, what):
        # Not assertEqual: its diff of two whole pictures takes minutes.
        if shown != expected:
            self.fail("%s: %s" % (what, e2e.describe_difference(shown, expected)))

    def cover_and_uncover(self, window, held):
        left, top = e2e.root_origin(self.program.x, window)
        screen = self.program.x.screen()
        cover = screen.root.create_window(left, top, 640, 350, 0, screen.root_depth,
                                          background_pixel=screen.white_pixel,
                                          override_redirect=True)
        cover.map()
        self.program.x.sync()
        time.sleep(0.3)  # covered for a moment
        cover.destroy()
        self.program.x.sync()

    def unmap_and_map(self, window, held):
        self.program.xdotool("windowunmap", "--sync", str(window.id))
        time.sleep(0.3)  # hidden for a moment
        self.program.xdotool("windowmap", "--sync", str(window.id))
        # Nobody gives a window mapped again the keyboard without a window manager; the key that
        # ends the pause must reach it.
        window.set_input_focus(X.RevertToParent, X.CurrentTime)
        self.program.x.sync()
        self.program.wait_for_focus(window)

    def resize_and_back(self, window, held):
        self.resize(window, self.SMOOTHED_SIZE)
        self.program.wait_for_size(window, self.SMOOTHED_SIZE)
        self.program.wait_until(lambda: smoothed_alike(self.program.capture(window), held),
                                "the resized window does not show the held picture smoothed")
        self.resize(window, (640, 350))

    def full_screen_and_back(self, window, held):
        self.program.key("alt+Return")
        self.program.wait_for_size(window, SCREEN_SIZE)
        self.program.wait_for_image(window, scaled_nearest(held, SCREEN_SIZE),
                                    "the held picture stretched over the screen")
        self.program.keys_1_ms_apart(*["alt+Return"] * 4)

    DAMAGES = [cover_and_uncover, unmap_and_map, resize_and_back, full_screen_and_back]

    def damage_while_paused(self, window, pause, damage):
        """Pauses, damages the window and checks it holds the picture throughout; returns it."""
        held = pause(window)
        damage(self, window, held)
        self.program.wait_for_size(window, (640, 350))
        self.program.wait_for_image(window, held, "the held picture")
        time.sleep(1.2)  # longer than a step of the animation
        self.assert_same_picture(self.program.capture(window), held,
                                 "a newer picture during the pause")
        return held

    def for_each_damage(self, start, goes_on, pause=None):
        """Each damage in a program of its own: start() brings it where the pause is to come and
        returns its window; pause(window) pauses it and returns the picture held (self.pause by
        default); goes_on(window, held) checks it once the key that ends the pause."""
        for index, damage in enumerate(self.DAMAGES):
            with self.subTest(damage=damage.__name__):
                if index:
                    self.restart()
                window = start()
                held = self.damage_while_paused(window, pause or self.pause, damage)
                self.program.key("x")
                goes_on(window, held)

    def window_in_the_animation(self):
        window = self.program.main_window()
        self.program.wait_for_size(window, (640, 350))
        self.program.enter_the_animation(window)
        return window

    def window_at_the_finished_diagram(self):
        window = self.program.main_window()
        self.program.wait_for_size(window, (640, 350))
        self.program.run_to_the_finished_diagram(window)
        return window

    def test_paused_during_the_animation(self):
        def animation_goes_on(window, held):
            self.program.wait_until(lambda: self.program.capture(window) != held,
                                    "the animation did not go on after the pause")
        self.for_each_damage(self.window_in_the_animation, animation_goes_on)

    def test_paused_at_the_finished_diagram(self):
        finished = e2e.headless_image(e2e.TO_THE_END)

        def diagram_waits_for_its_key(window, held):
            self.assert_same_picture(held, finished, "held another picture than the diagram")
            # The key that ended the pause was used up by it: the diagram still shows a moment
            # later (had the key reached the program, the end prompt would follow it), and the
            # next key leaves it.
            time.sleep(0.5)
            self.assert_same_picture(self.program.capture(window), finished,
                                     "the finished diagram left by the key that ended the pause")
            self.program.go_on_to_the_end_prompt(window)
        self.for_each_damage(self.window_at_the_finished_diagram, diagram_waits_for_its_key)

    def test_paused_as_a_digit_is_typed_at_a_prompt(self):
        # "2" and Pause 1 ms apart: the line editor takes the 2 and draws it, most often after the
        # pause has begun, and then the window holds the empty entry until the pause ends.
        empty, digit = e2e.headless_image(""), e2e.headless_image("2")

        def window_at_the_prompt():
            window = self.program.main_window()
            self.program.wait_for_size(window, (640, 350))
            self.program.wait_for_image(window, empty)
            return window

        def digit_and_pause(window):
            """The empty entry, held while the 2 is drawn behind it. A 2 held instead shows
            nothing: the line editor may have drawn it before the pause began, or the window may
            show what is drawn during a pause. So the pause is ended, the 2 rubbed out and the
            pair sent again, until the empty entry is held."""
            deadline = time.monotonic() + e2e.LOADED_MACHINE_S
            tries = 1
            while True:
                self.program.keys_1_ms_apart("2", "Pause")
                held = self.program.wait_until_held(window)
                if held == empty:
                    return held
                self.assertTrue(held == digit, "held neither the empty entry nor the 2: %s" %
                                e2e.describe_difference(held, empty))
                if time.monotonic() > deadline:
                    self.fail("the 2 was held in each of %d tries: the window showed a frame "
                              "drawn during the pause" % tries)
                self.program.key("x")  # ends the pause and is used up by it
                self.program.key("BackSpace")
                self.program.wait_for_image(window, empty, "the entry emptied again")
                tries += 1

        def digit_shows(window, held):
            self.program.wait_for_image(window, digit, "the 2 once the pause ended")
        self.for_each_damage(window_at_the_prompt, digit_shows, digit_and_pause)


# When a window is destroyed: as soon as it is made, just as it takes the keyboard, or once
# everything is quiet.
AS_MADE, AS_FOCUSED, ONCE_QUIET = "as it is made", "as it takes the keyboard", "once quiet"


class DestroyedWindowTest(WindowTest):
    """A window destroyed from outside (XDestroyWindow, as `xdotool windowclose` or a session tool
    does it) ends the run in order: the main window as its close button does, wherever the
    program waits; a box as its way out answers it, the report's No and the critical box's OK.
    Always exit code 0 and nothing on stderr. Each case runs several times: the program learns of
    the loss while its requests about the window are on their way."""
    RUNS = 2

    def destroy(self, window):
        window.destroy()
        self.program.x.sync()

    def for_each_run(self, cases, run_case):
        for run in range(self.RUNS):
            for case in cases:
                with self.subTest(case=case, run=run):
                    self.restart()
                    run_case(*case)

    def main_window_waiting_in(self, state):
        window = self.program.main_window()
        if state == "line editor":
            self.program.wait_for_image(window, e2e.headless_image(""))
            return window
        if state in ("animation", "paused"):
            self.program.enter_the_animation(window)  # in the first step's wait of 1 s
            if state == "paused":
                self.program.key("Pause")
                self.program.wait_until_held(window)
            return window
        self.program.run_to_the_finished_diagram(window)
        if state == "end prompt":
            self.program.go_on_to_the_end_prompt(window)
        return window

    def open_box(self, box, moment):
        """The main window and the box, opened by the program; returned at the moment asked."""
        window = self.program.main_window()
        if box == "report":
            self.program.enter_numbers("0", "2")  # Z = 0: error 9 at line 105 after y1
            self.program.type("5")
            open_it = lambda: self.program.press_fast("Return")  # noqa: E731
        else:
            self.program.wait_for_image(window, e2e.headless_image(""))
            open_it = lambda: e2e.raise_on_program_thread(  # noqa: E731
                self, self.program, signal.SIGFPE)
        watcher = xdisplay.Display(e2e.SERVER.name)
        try:
            watcher.screen().root.change_attributes(event_mask=X.SubstructureNotifyMask)
            watcher.sync()
            open_it()
            made = wait_for_window_of(watcher, window.id)
        finally:
            watcher.close()
        box_window = self.program.x.create_resource_object("window", made)
        if moment == AS_FOCUSED:
            deadline = time.monotonic() + e2e.LOADED_MACHINE_S
            while self.program.x.get_input_focus().focus != box_window:
                self.assertLess(time.monotonic(), deadline, "the box never got the keyboard")
        elif moment == ONCE_QUIET:
            self.program.wait_for_focus(box_window)
            time.sleep(0.3)  # whatever the box's opening set going has had a moment to settle
        return window, box_window

    def test_the_main_window_destroyed_wherever_the_program_waits(self):
        def case(state):
            window = self.main_window_waiting_in(state)
            self.destroy(window)
            self.program.assert_ends(self)
        self.for_each_run([("line editor",), ("animation",), ("paused",), ("finished diagram",),
                           ("end prompt",)], case)

    def test_the_main_window_destroyed_while_a_box_is_open(self):
        def case(box, moment):
            window, _ = self.open_box(box, moment)
            self.destroy(window)
            self.program.assert_ends(self)
        self.for_each_run([(box, moment) for box in ("report", "critical error box")
                           for moment in (AS_MADE, AS_FOCUSED, ONCE_QUIET)], case)

    def test_a_box_destroyed_is_answered_by_its_way_out(self):
        def case(box, moment):
            _, box_window = self.open_box(box, moment)
            self.destroy(box_window)
            self.program.assert_ends(self)  # the report's No and the critical box's OK end the run
        self.for_each_run([(box, moment) for box in ("report", "critical error box")
                           for moment in (AS_MADE, AS_FOCUSED, ONCE_QUIET)], case)


def wait_for_window_of(watcher, sibling_id, timeout=e2e.LOADED_MACHINE_S):
    """Waits for the CreateNotify of a new window made by the client that made sibling_id, and
    returns the new window's id."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        while watcher.pending_events():
            event = watcher.next_event()
            if (event.type == X.CreateNotify and event.window.id != sibling_id and
                    event.window.id & RESOURCE_BASE_MASK == sibling_id & RESOURCE_BASE_MASK):
                return event.window.id
        select.select([watcher.fileno()], [], [], 0.05)
    raise AssertionError("the program opened no window")


def main():
    global WINDOW_MANAGER
    parser = argparse.ArgumentParser()
    parser.add_argument("--schemes", required=True)
    parser.add_argument("--headless", required=True)
    parser.add_argument("--no-window-manager", action="store_true")
    parser.add_argument("--default-gl", action="store_true")
    options, rest = parser.parse_known_args()
    e2e.SCHEMES, e2e.HEADLESS = options.schemes, options.headless
    e2e.SOFTWARE_GL = not options.default_gl
    e2e.SCREEN_SIZE = SCREEN_SIZE
    try:
        e2e.SERVER = e2e.XServer(shared_framebuffer=True)
    except (RuntimeError, OSError) as error:
        print("SKIPPED: the X server cannot start here: %s" % error)
        return e2e.SKIP_EXIT_CODE
    try:
        if not options.no_window_manager:
            WINDOW_MANAGER = start_window_manager(e2e.SERVER)
        program = unittest.main(argv=[sys.argv[0]] + rest, exit=False, verbosity=2)
        return 0 if program.result.wasSuccessful() else 1
    finally:
        if WINDOW_MANAGER is not None:
            WINDOW_MANAGER.terminate()
            WINDOW_MANAGER.wait(e2e.LOADED_MACHINE_S)
        e2e.SERVER.stop()


if __name__ == "__main__":
    sys.exit(main())
