# SPDX-FileCopyrightText: 2026 Prognoz pogody authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The program on Wayland.

In a headless compositor, at an output scale of 1 and of 2, it opens its window under the
application id and title the desktop knows it by, draws at the output's density, and shows the
layout. In a compositor shown on an X display, where the test clicks and presses keys as a person
does, no request to change the window's size (Qt's own title bar, the compositor's keys) ends the
program or loses its forecast, and the window comes back to its size afterwards; a drag of the
frame leaves it at the size the compositor offered, drawn whole. Every click,
key and drag is confirmed received (from the program's Wayland log, or the compositor's answer to
it) before its outcome is judged, and no screenshot is judged before the pointer is confirmed away
from what is compared. The screenshots and the program's output (with its Wayland protocol log)
are kept with the test's artifacts."""
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import unittest

from desktop import Desktop, Image
from program import DEADLINE, Programs
import wayland_log


PROGRAM, ASSETS, ARTIFACTS = sys.argv[1:4]
# The desktop entry is named after the application id.
APP_ID = next(name[:-len(".desktop")] for name in os.listdir(ASSETS) if name.endswith(".desktop"))
TITLE = "Прогноз погоды"
WIDTH, HEIGHT = 483, 346            # the client area and its band, all in the window colour
OUTPUT = (1024, 768)
# The Qt the program runs with (the one qtpaths links).
QT = tuple(int(part) for part in subprocess.run(["qtpaths6", "--qt-version"], capture_output=True, text=True,
                                                check=True).stdout.split(".")[:2])
# Qt's own title bar is 30 pixels high, its frame 3 wide on the other sides; its buttons are 18
# wide, 5 apart, 8 from the frame's right edge, centred in the bar: maximise is the middle one.
BAR, FRAME = 30, 3
MAXIMISE_FROM_RIGHT = FRAME + 8 + 18 + 5 + 18 // 2
MAXIMISED = (OUTPUT[0] - 2 * FRAME, OUTPUT[1] - BAR - FRAME)
FULL_SCREEN = OUTPUT
# The photograph's box with the five result lines over it and the blue beyond them, from the
# window's top left.
RESULTS = (3 + 208, 3 + 16, 477 - 208, 308 - 16)
# The selector that Tab moves the focus to from the season's, from the window's top left: its rows.
NEXT_SELECTOR_ROWS = (153, 153 + 21)


class Client:
    """The program as a Wayland client among the programs of a compositor (a Programs): its output,
    with its Wayland protocol log, is read back as it is written. Every wait fails at once, with
    the exit status and own output of whichever has ended, when the program, the compositor or its
    X server has ended."""

    def __init__(self, programs, env, name):
        self.programs = programs
        self.program = programs.start([PROGRAM], dict(env, WAYLAND_DEBUG="client"), f"the program ({name})",
                                      log=f"wayland-{name}.log", leave_out=wayland_log.LINE.pattern)
        self.reader = open(self.program.path, "rb")
        self.complete, self.partial = [], b""

    def lines(self, since=0):
        """Its lines of output from the since-th on; a line still being written waits for its end."""
        *done, self.partial = (self.partial + self.reader.read()).split(b"\n")
        self.complete += [line.decode("utf-8", "replace") for line in done]
        return self.complete[since:]

    def mark(self):
        """Where its output has got to: what it says from now on is lines(mark)."""
        return len(self.lines())

    def messages(self, since=0):
        """The Wayland requests it has sent and events it has received, from line since on, each
        with the mark of its line."""
        return wayland_log.messages(self.lines(since), since)

    def sent(self, interface, name, since=0):
        """The requests of that name on objects of that interface since a mark."""
        return [m for m in self.messages(since) if m.sent and m.interface == interface and m.name == name]

    def window_surface(self):
        """The id of the surface its window draws on (the one with the shell's role)."""
        made = self.sent("xdg_wm_base", "get_xdg_surface")
        return wayland_log.object_id(made[0].arguments[1]) if made else None

    def output(self):
        return "\n".join(self.lines())

    def check(self):
        self.programs.check()

    def wait_until(self, condition, what, timeout=DEADLINE):
        """condition()'s first true value."""
        return self.programs.wait_until(condition, what, timeout)

    def stop(self):
        self.program.stop(signal.SIGKILL)
        self.reader.close()


def blue_box(path):
    """(left, top, width, height) of the box around everything in the window colour: the window's
    band and background; None where there is none."""
    # A black frame around it all: the trimmed colour is the corners', which must not be blue.
    box = subprocess.run(["convert", path, "-fill", "black", "+opaque", "#0000ff", "-bordercolor", "black",
                          "-border", "1", "-format", "%@", "info:"],
                         check=True, capture_output=True, text=True).stdout
    width, height, left, top = map(int, re.match(r"(\d+)x(\d+)\+(\d+)\+(\d+)", box).groups())
    return None if width * height <= 1 else (left - 1, top - 1, width, height)


def crop(image, left, top, width, height):
    """The rows of pixels of a box, as bytes."""
    return b"".join(image.data[3 * ((top + y) * image.width + left):3 * ((top + y) * image.width + left + width)]
                    for y in range(height))


def results(box, image):
    """The pixels of the photograph's box with the forecast over it, in a window at that box, as
    far down as the window reaches."""
    return crop(image, box[0] + RESULTS[0], box[1] + RESULTS[1], RESULTS[2],
                max(0, min(RESULTS[3], box[3] - RESULTS[1])))


class Compositor:
    """A headless compositor of its own, drawing in memory so that it can take screenshots."""

    def __init__(self, scale):
        self.scale = scale

    def __enter__(self):
        self.runtime = tempfile.mkdtemp(prefix="prognoz-wayland-")   # private, as Wayland wants
        self.env = dict(os.environ, XDG_RUNTIME_DIR=self.runtime, WAYLAND_DISPLAY="wayland-test",
                        QT_QPA_PLATFORM="wayland")
        self.env.pop("DISPLAY", None)
        self.programs = Programs(ARTIFACTS)
        try:
            self.programs.start(
                ["weston", "--backend=headless-backend.so", "--use-pixman", "--width=1024", "--height=768",
                 f"--scale={self.scale}", "--socket=wayland-test", "--idle-time=0", "--debug"],
                self.env, f"the compositor (scale {self.scale})", log=f"weston-headless-scale-{self.scale}.log")
            self.programs.wait_until(lambda: os.path.exists(os.path.join(self.runtime, "wayland-test")),
                                     "the compositor is listening")
        except BaseException:
            self.__exit__()
            raise
        return self

    def __exit__(self, *exc):
        self.programs.stop()
        shutil.rmtree(self.runtime, ignore_errors=True)

    def screenshot(self, path):
        """The whole output, through the compositor's screenshot client."""
        folder = tempfile.mkdtemp(dir=self.runtime)
        subprocess.run(["weston-screenshooter"], env=self.env, cwd=folder, check=True, timeout=DEADLINE,
                       capture_output=True)
        shutil.move(os.path.join(folder, os.listdir(folder)[0]), path)


class NestedCompositor:
    """The compositor with its desktop shell in a window of an X display of its own, so that the
    test can use its mouse and keyboard. A plain background, no panel and no on-screen keyboard:
    the only pure blue on the screen is the program's window. No animations: a window shows at
    once as it is, and is gone when its program has ended."""

    def __enter__(self):
        self.desktop = Desktop("%dx%dx24" % OUTPUT, artifacts=ARTIFACTS, name="wayland").__enter__()
        # Its programs are the compositor's: every wait watches the X server, the compositor and
        # the program alike.
        self.programs = self.desktop.programs
        try:
            self.runtime = tempfile.mkdtemp(prefix="prognoz-wayland-")
            config = os.path.join(self.runtime, "weston.ini")
            with open(config, "w") as ini:
                ini.write("[shell]\nbackground-color=0xff808080\npanel-position=none\nanimation=none\n"
                          "close-animation=none\nstartup-animation=none\nfocus-animation=none\n"
                          "[input-method]\npath=\n")
            wayland = dict(XDG_RUNTIME_DIR=self.runtime, WAYLAND_DISPLAY="wayland-test", QT_QPA_PLATFORM="wayland")
            self.env = dict(self.desktop.env, **wayland)
            self.desktop.start(
                "weston", "--backend=x11-backend.so", "--use-pixman", "--width=%d" % OUTPUT[0],
                "--height=%d" % OUTPUT[1], "--socket=wayland-test", "--idle-time=0", f"--config={config}",
                env=wayland, name="the compositor", log="weston-x11.log")
            self.desktop.wait_until(lambda: os.path.exists(os.path.join(self.runtime, "wayland-test")),
                                    "the compositor is listening")
            # weston's X11 backend moves its own pointer by the difference between X's motions,
            # held to its output, from wherever it first put it: where it missed X's pointer
            # entering its window (its window shows under the pointer), its pointer lies off X's
            # by as much, for good, and input goes elsewhere than the test moved to. A sweep from
            # corner to corner holds both against the same edges, after which they agree.
            for corner in ((0, 0), (OUTPUT[0] - 1, OUTPUT[1] - 1), (0, 0)):
                self.xdotool("mousemove", *map(str, corner))
        except BaseException:
            self.__exit__()
            raise
        return self

    def __exit__(self, *exc):
        self.desktop.__exit__(*exc)
        if getattr(self, "runtime", None):
            shutil.rmtree(self.runtime, ignore_errors=True)

    def screen(self, path):
        self.desktop.check()
        self.desktop.run("import", "-window", "root", path)
        return path

    def xdotool(self, *arguments):
        self.desktop.check()
        self.desktop.run("xdotool", *arguments)


def surface_of(box):
    """The program's surface on the screen, (left, top, width, height), from its blue box: it
    holds Qt's title bar and frame, which Qt does not draw at full screen."""
    if box[2:] == FULL_SCREEN:
        return box
    return (box[0] - FRAME, box[1] - BAR, box[2] + 2 * FRAME, box[3] + BAR + FRAME)


# Where the pointer waits while the screen is judged: far from the forecast wherever the window is.
PARKED = (OUTPUT[0] - 1, OUTPUT[1] - 1)
LEFT_BUTTON = "272"     # evdev's BTN_LEFT, as the program hears it
# evdev's codes of the keys the test presses, as the program hears them.
KEY_CODES = {"Down": 108, "Tab": 15, "super": 125, "shift": 42}
# Qt's default: two presses closer in time are a double-click.
DOUBLE_CLICK_MS = 400


class Hand:
    """A person's mouse and keyboard on the nested compositor, driven through the X display it
    shows on. Each step is confirmed by what the program then receives, from its Wayland log: a
    step that did not arrive fails and says so, and no outcome is judged before its input arrived."""

    def __init__(self, compositor, program):
        self.compositor, self.program = compositor, program

    def pointer(self):
        """Where the program last heard the pointer: (x, y) on its surface, or None when the pointer
        is over no surface of the program."""
        where = None
        for message in self.program.messages():
            if message.sent or message.interface != "wl_pointer":
                continue
            if message.name == "enter":
                where = tuple(float(value) for value in message.arguments[2:4])
            elif message.name == "motion":
                where = tuple(float(value) for value in message.arguments[1:3])
            elif message.name == "leave":
                where = None
        return where

    @staticmethod
    def on(surface, point):
        """The point on the surface, or None when the surface does not hold it."""
        x, y = point[0] - surface[0], point[1] - surface[1]
        return (x, y) if 0 <= x < surface[2] and 0 <= y < surface[3] else None

    def heard_at(self, surface, point):
        """Whether the program last heard the pointer at the point (over its surface or not)."""
        where, expected = self.pointer(), self.on(surface, point)
        if where is None or expected is None:
            return where == expected
        return abs(where[0] - expected[0]) < 1 and abs(where[1] - expected[1]) < 1

    def move(self, point, surface):
        """Moves the pointer and waits until the program hears it there (or leaving its surface)."""
        self.compositor.xdotool("mousemove", *map(str, point))
        self.program.wait_until(
            lambda: self.heard_at(surface, point),
            lambda: f"the program hears the pointer moved to {point} on the screen, at {self.on(surface, point)} "
                    f"on its surface at {surface} (None: off it); it last heard it at {self.pointer()}")

    def park(self):
        """Sends the pointer where it hides nothing that is judged; parked() confirms it is there.
        It goes by a point beside, so that it moves even where it was there already: a window that
        has come under a pointer at rest may not have heard of it."""
        self.compositor.xdotool("mousemove", str(PARKED[0] - 1), str(PARKED[1] - 1), "mousemove", *map(str, PARKED))

    def parked(self, surface):
        return self.heard_at(surface, PARKED)

    def buttons(self, since, state):
        """The left button's wl_pointer.button events since a mark, in a state: "1" pressed, "0"
        released."""
        return [message for message in self.program.messages(since)
                if not message.sent and message.interface == "wl_pointer" and message.name == "button"
                and message.arguments[2:] == [LEFT_BUTTON, state]]

    def press(self):
        """Presses the left button; waits until the program hears it. Where it was heard: its mark."""
        start = self.program.mark()
        self.compositor.xdotool("mousedown", "1")
        self.program.wait_until(lambda: self.buttons(start, "1"),
                                "the program hears the left button pressed (it heard no wl_pointer.button)")
        return start

    def released(self, since):
        """Whether the button pressed at since has been released: the program hears the release,
        or, where the press started a move or resize of the compositor's (which takes the release
        for itself), the pointer comes back to it as the compositor ends it."""
        return self.buttons(since, "0") or any(
            not message.sent and message.interface == "wl_pointer" and message.name == "enter"
            for message in self.program.messages(since))

    def release(self, since):
        self.compositor.xdotool("mouseup", "1")
        self.program.wait_until(lambda: self.released(since),
                                "the program hears the left button released, or the pointer given back to it")

    def click(self, point, surface):
        self.move(point, surface)
        self.release(self.press())

    def double_click(self, point, surface, attempts=5):
        """Two clicks at the point, which the program must hear as a double-click: both presses
        and releases arrive, the presses closer than its double-click interval by the compositor's
        clock. On a busy machine the X server may space them out further; that delivery is then
        made again. The mark of the last delivery."""
        self.move(point, surface)
        for _ in range(attempts):
            start = self.program.mark()
            self.compositor.xdotool("click", "--repeat", "2", "--delay", "80", "1")
            presses = self.program.wait_until(lambda: len(self.buttons(start, "1")) >= 2 and self.buttons(start, "1"),
                                              lambda: f"the program hears two presses of the left button at "
                                                      f"{point} on the screen (it heard "
                                                      f"{len(self.buttons(start, '1'))})")
            self.program.wait_until(lambda: self.released(presses[1].line),
                                    "the program hears the second click's release, or the pointer given back to it")
            apart = int(presses[1].arguments[1]) - int(presses[0].arguments[1])
            if apart < DOUBLE_CLICK_MS:
                return start
        raise AssertionError(f"could not deliver a double-click in {attempts} tries: its presses arrived "
                             f"{apart} ms apart, the last time")

    def keys(self, chord, heard):
        """Presses a chord of keys (xdotool's names), and waits until the program hears the keys
        heard (theirs names) pressed and released; keys the compositor takes for itself it does not
        hear."""
        start = self.program.mark()
        self.compositor.xdotool("key", chord)

        def arrived():
            keys = [message.arguments[2:] for message in self.program.messages(start)
                    if not message.sent and message.interface == "wl_keyboard" and message.name == "key"]
            return all([str(KEY_CODES[name]), state] in keys for name in heard for state in "10")
        self.program.wait_until(arrived, f"the program hears {', '.join(heard)} pressed and released "
                                         f"(sent: {chord})")
        return start


def configures(program, since):
    """The sizes the compositor has configured the program's window to since a mark, with the
    number of states each carries (the log shows only their array's length)."""
    return [(int(m.arguments[0]), int(m.arguments[1]), int(re.search(r"\d+", m.arguments[2])[0]) // 4)
            for m in program.messages(since)
            if not m.sent and m.interface == "xdg_toplevel" and m.name == "configure"]


def sizes_taken(program, since):
    """The sizes of the configures the program has acknowledged since a mark, in order. Qt applies
    only the newest of the configures waiting for it, so one the compositor offered may be passed
    over for the one that followed it."""
    offered, size, taken = {}, None, []
    for m in program.messages(since):
        if not m.sent and m.interface == "xdg_toplevel" and m.name == "configure":
            size = (int(m.arguments[0]), int(m.arguments[1]))
        elif not m.sent and m.interface == "xdg_surface" and m.name == "configure":
            offered[m.arguments[0]] = size
        elif m.sent and m.interface == "xdg_surface" and m.name == "ack_configure" and m.arguments[0] in offered:
            taken.append(offered[m.arguments[0]])
    return taken


def requested(program, since, name):
    """The arguments of each request of that name on the window since a mark."""
    return [m.arguments for m in program.messages(since)
            if m.sent and m.interface == "xdg_toplevel" and m.name == name]


class WaylandLogTest(unittest.TestCase):
    def test_each_libwaylands_lines_are_read_alike(self):
        minimum = (True, "xdg_toplevel", 20, "set_min_size", ["483", "346"])
        done = (False, "wl_callback", 3, "done", ["0"])
        for line, expected in [
            ("[1234567.890]  -> xdg_toplevel@20.set_min_size(483, 346)", minimum),                 # 1.21
            ("[ 833388.627] wl_callback@3.done(0)", done),
            ("[ 833381.703] {Default Queue}  -> xdg_toplevel#20.set_min_size(483, 346)", minimum),  # 1.23
            ("[ 833388.627] {Display Queue} wl_callback#3.done(0)", done),
            ("[00:16:59.207897] {Default Queue}  -> xdg_toplevel#20.set_min_size(483, 346)", minimum),  # 1.26
            ("[00:16:59.210305] {Qt frame queue} wl_callback#3.done(0)", done),
            ("[00:16:59.210305] discarded wl_callback#3.done(0)", done),
            ("[00:16:59.210305]  -> wl_surface#7.commit()", (True, "wl_surface", 7, "commit", [])),
            ("qt.qpa.wayland: Creating a shell surface", None),
        ]:
            with self.subTest(line):
                found = wayland_log.message(line)
                self.assertEqual(found and tuple(found[1:]), expected)
        self.assertEqual([wayland_log.object_id(argument) for argument in
                          ("new id xdg_surface@13", "wl_surface#7", "new id [unknown]#4")], [13, 7, 4])


class WaylandTest(unittest.TestCase):
    def test_window_opens_under_its_id_at_the_outputs_density(self):
        for scale in (1, 2):
            with self.subTest(scale=scale), Compositor(scale) as compositor:
                program = Client(compositor.programs, compositor.env, f"scale-{scale}")
                try:
                    def drawn():
                        surface = program.window_surface()
                        return any(m.id == surface and m.arguments[0] != "nil"
                                   for m in program.sent("wl_surface", "attach"))
                    program.wait_until(drawn, "the window is drawn")
                    self.assertEqual(program.sent("xdg_toplevel", "set_app_id")[-1].arguments, [f'"{APP_ID}"'])
                    self.assertEqual(program.sent("xdg_toplevel", "set_title")[-1].arguments, [f'"{TITLE}"'])
                    scales = [m.arguments for m in program.sent("wl_surface", "set_buffer_scale")
                              if m.id == program.window_surface()]
                    self.assertEqual(scales[-1:] == [["2"]], scale == 2)
                    shot = os.path.join(ARTIFACTS, f"wayland-scale-{scale}.png")
                    size = (scale * WIDTH, scale * HEIGHT)
                    seen = {}

                    def shown():
                        compositor.screenshot(shot)
                        seen["box"] = blue_box(shot)
                        return seen["box"] and seen["box"][2:] == size
                    program.wait_until(shown, lambda: f"the compositor shows the window at {size} "
                                                      f"(its blue box: {seen['box']})")
                finally:
                    program.stop()


# What a person may do to the window's size, and how they undo it. Each takes the window's blue
# box on the screen and the hand, and returns once the compositor has the request.
def maximise_button(box, hand):
    left, top, width, _ = box
    hand.click((left + width + FRAME - MAXIMISE_FROM_RIGHT, top - BAR // 2), surface_of(box))


def title_bar_double_click(box, hand):
    """Qt 6.4's own title bar has no double-click action: each press on the bar starts a move of
    the compositor's, and nothing more. The double-click must have arrived as one (both clicks,
    close enough in time) for its being ignored to mean anything."""
    start = hand.double_click((box[0] + 100, box[1] - BAR // 2), surface_of(box))
    moves = requested(hand.program, start, "move")
    if len(moves) != 2:
        raise AssertionError(f"the title bar took {len(moves)} of the double-click's two presses as the start "
                             f"of a move (Qt 6.4's title bar takes each)")


def frame_edge_drag(box, hand):
    """Pulls the frame's lower edge down, or its upper edge up where the screen has no room, and
    back over the window, where the compositor gives the pointer back to the program when the
    button is released: that confirms the whole drag arrived."""
    program, surface = hand.program, surface_of(box)
    left, top, _, height = box
    edge, to = (top + height + 1, 60) if top + height + 80 < OUTPUT[1] else (top - BAR + 1, -60)
    hand.move((left + 200, edge), surface)
    start = hand.press()

    def resizing():
        asked = requested(program, start, "resize")
        return asked and configures(program, start)
    program.wait_until(resizing, "the compositor starts resizing the window from its frame (the program asked "
                                 f"it to: {bool(requested(program, start, 'resize'))})")
    before = configures(program, start)[-1][:2]
    hand.compositor.xdotool("mousemove", str(left + 200), str(edge + to // 2), "mousemove", str(left + 200),
                            str(edge + to))
    # Where the window may grow, the compositor offers it the size the pointer pulled it to.
    limit = (requested(program, 0, "set_max_size") or [["0", "0"]])[-1]
    if limit == ["0", "0"] or int(limit[1]) > HEIGHT + BAR + FRAME:
        program.wait_until(lambda: any(size[:2] != before for size in configures(program, start)),
                           lambda: f"the compositor offers another size as the frame is pulled "
                                   f"(it offered {configures(program, start)})")
    back = (left + 200, edge - to)
    hand.compositor.xdotool("mousemove", *map(str, back))
    hand.release(start)
    program.wait_until(lambda: hand.heard_at(surface, back),
                       lambda: f"the program hears the pointer at {hand.on(surface, back)} on its surface after the "
                               f"drag (it last heard it at {hand.pointer()})")


def keys(chord):
    """A key binding of the compositor's: the program hears the modifiers, not the key; the
    compositor's configure that follows is the rest of the confirmation."""
    def press(box, hand):
        start = hand.keys(chord, ("super", "shift"))
        hand.program.wait_until(lambda: configures(hand.program, start),
                                f"the compositor answers {chord} with a new configure of the window")
    return press


# Where the request leaves the window at whatever size the compositor offered last. A drag of
# the frame is a resize the compositor imposes, as a tiling compositor's resize command is: the
# window takes the size, whole, with its layout at the top left (weston's resize honours the
# declared size only partly, so the size depends on how far the pointer went).
OFFERED = "offered"
# Where Qt's own title bar asks the compositor to maximise the window, which grants it: the
# program undoes it once granted, and the window is back at its size.
UNDONE = "undone"

REQUESTS = [
    # (what the person does, the size the window must take: its own size where it must refuse
    # or ignore what it is offered)
    ("maximise button", maximise_button, UNDONE),
    ("double-click on the title bar", title_bar_double_click, (WIDTH, HEIGHT)),
    ("compositor's maximise key", keys("super+shift+m"), MAXIMISED),
    ("compositor's full-screen key", keys("super+shift+f"), FULL_SCREEN),
    ("drag of the frame's edge", frame_edge_drag, OFFERED),
]


class DesktopRequestTest(unittest.TestCase):
    """Each request on a program showing a forecast, then the same request again to undo it."""

    @classmethod
    def setUpClass(cls):
        cls.compositor = NestedCompositor().__enter__()

    @classmethod
    def tearDownClass(cls):
        cls.compositor.__exit__(None, None, None)

    def look(self, name):
        """The window's blue box on the screen (None if not shown) and the screenshot's pixels."""
        path = self.compositor.screen(os.path.join(ARTIFACTS, f"wayland-{name}.png"))
        box = blue_box(path)
        return box, Image.load(path) if box else None

    def wait_for_window(self, hand, size, name, forecast=None):
        """Waits until the window shows at that size, the same in two screenshots in a row (one
        may catch the compositor halfway through drawing a frame), with the pointer heard where it
        hides nothing judged, and with that forecast where one is given; its blue box and the
        forecast's pixels."""
        hand.park()
        seen = {}

        def shown():
            last = seen.get("results")
            seen["box"], image = self.look(name)
            seen["results"] = None
            # A size the window's log decides is asked again at every look.
            seen["size"] = size() if callable(size) else size
            if seen["box"] and seen["box"][2:] == seen["size"]:
                if hand.parked(surface_of(seen["box"])):
                    seen["results"] = results(seen["box"], image)
                else:
                    # A window that has grown under the pointer or shrunk from it may learn of
                    # that only when the pointer moves.
                    hand.park()
            # A window shorter than its layout shows the forecast's upper rows.
            return (seen["results"] is not None and seen["results"] == last
                    and (forecast is None or forecast.startswith(last)))
        hand.program.wait_until(
            shown, lambda: f"the window shows at {seen.get('size')}" + (" with its forecast" if forecast else "")
                           + f" (its blue box: {seen.get('box')}; the program last heard the pointer at "
                             f"{hand.pointer()}, parked at {PARKED} on the screen)")
        return seen["box"], seen["results"]

    def test_no_request_ends_the_program_or_loses_its_forecast(self):
        for name, request, imposed in REQUESTS:
            with self.subTest(name):
                slug = re.sub(r"\W+", "-", name)
                program = Client(self.compositor.programs, self.compositor.env, slug)
                try:
                    self.check_request(Hand(self.compositor, program), slug, request, imposed)
                finally:
                    program.stop()
                    # The next program's window must not be taken for this one's.
                    self.compositor.desktop.wait_until(lambda: not self.look(f"{slug}-gone")[0],
                                                       "the window has gone")

    def check_request(self, hand, slug, request, imposed):
        program, own = hand.program, (WIDTH, HEIGHT)
        box, empty = self.wait_for_window(hand, own, f"{slug}-start")
        # A click on the blue below the selectors makes the window active and leaves the focus in
        # the season's selector; Down there picks "Весна" and gives a forecast.
        hand.click((box[0] + 30, box[1] + 335), surface_of(box))
        hand.keys("Down", ("Down",))
        seen = {}

        def forecast_shown():
            seen["box"], seen["results"] = self.wait_for_window(hand, own, f"{slug}-forecast")
            return seen["results"] != empty
        program.wait_until(forecast_shown, "a forecast is shown")
        box, forecast = seen["box"], seen["results"]

        declared = self.limits(program)
        self.assertEqual(declared[0], declared[1], "the window is declared fixed before the request")
        start = program.mark()
        request(box, hand)
        if imposed == OFFERED:
            # Where the compositor then leaves the size to the program (weston 14 at once), Qt keeps
            # the size it took last: the one offered last, or, where that came together with the
            # configure that leaves the size to the program, the one before. Qt 6.4 to 6.6, which
            # tell of such a configure in their log, take their own size at once.
            def offered():
                if configures(program, start)[-1][:2] == (0, 0) and QT < (6, 7):
                    return own
                sizes = [size for size in sizes_taken(program, start) if size != (0, 0)]
                if not sizes:
                    return own
                width, height = sizes[-1]
                return (width - 2 * FRAME, height - BAR - FRAME)
            self.wait_for_window(hand, offered, f"{slug}-offered", forecast)
            offered = offered()
            if offered != own:
                # Weston before 14 ends the drag at the size it offered last; maximised and back,
                # the normal state leaves the size to the program.
                maximise = keys("super+shift+m")
                box, _ = self.wait_for_window(hand, offered, f"{slug}-offered", forecast)
                maximise(box, hand)
                box, _ = self.wait_for_window(hand, MAXIMISED, f"{slug}-maximised", forecast)
                maximise(box, hand)
                self.wait_for_window(hand, own, f"{slug}-after", forecast)
            # Back at its size, the window is fixed again, as it was declared at the start: a
            # tiling compositor would take it for resizable, weston lets the next drag resize.
            self.assertEqual(self.limits(program), declared, "the fixed size is declared again after the drag")
            program.check()
            return
        if imposed == UNDONE:
            # Qt asks to leave maximised only once the compositor's configure has made it so.
            def undone():
                return requested(program, start, "set_maximized") and requested(program, start, "unset_maximized")
            program.wait_until(undone, lambda: "the title bar asks for maximised, the compositor grants it and the "
                                               "program asks to leave it (asked: "
                                               f"{bool(requested(program, start, 'set_maximized'))}, configured: "
                                               f"{configures(program, start)})")
            self.wait_for_window(hand, own, f"{slug}-after", forecast)
            program.check()
            return
        if imposed == own:
            self.handled(hand, start)
            self.assertFalse(requested(program, start, "set_maximized"), "the program asked to be maximised")
        else:
            box, _ = self.wait_for_window(hand, imposed, f"{slug}-imposed", forecast)
            self.assertEqual(box[:2], (0, 0) if imposed == FULL_SCREEN else (FRAME, BAR))
            request(box, hand)
        self.wait_for_window(hand, own, f"{slug}-after", forecast)
        program.check()

    @staticmethod
    def limits(program):
        """The least and largest sizes the window declared last (in the compositor's window
        geometry, which holds Qt's frame from Qt 6.8 on): equal while it is fixed."""
        sizes = [program.sent("xdg_toplevel", name) for name in ("set_min_size", "set_max_size")]
        return [found[-1].arguments if found else None for found in sizes]

    def handled(self, hand, start):
        """Waits until the program has handled what it received since a mark: it has drawn the
        focus moved by a Tab pressed after it, on the window in its normal state. That frame
        repaints the selector the focus moves to: a frame for anything else (the focused field's
        blinking cursor, a commit of the declared size alone) does not count."""
        tab = hand.keys("Tab", ("Tab",))
        surface = hand.program.window_surface()
        rows = tuple(BAR + row for row in NEXT_SELECTOR_ROWS)

        def drawn():
            messages = hand.program.messages(tab)
            pressed = next((m.line for m in messages if not m.sent and m.interface == "wl_keyboard"
                            and m.name == "key" and m.arguments[2:] == [str(KEY_CODES["Tab"]), "1"]), None)
            if pressed is None:
                return False
            frame = [m for m in messages if m.line > pressed and m.sent and m.interface == "wl_surface"
                     and m.id == surface]
            repainted = next((m.line for m in frame if m.name in ("damage", "damage_buffer")
                              and int(m.arguments[1]) < rows[1] and int(m.arguments[1]) + int(m.arguments[3]) > rows[0]),
                             None)
            return repainted is not None and any(m.name == "commit" and m.line > repainted for m in frame)
        hand.program.wait_until(drawn, "the program has drawn the focus moved by Tab to the next selector")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
