"""The program on Wayland.

In a headless compositor, at an output scale of 1 and of 2, it opens its window under the
application id and title the desktop knows it by, draws at the output's density, and shows the
layout. In a compositor shown on an X display, where the test clicks and presses keys as a person
does, no request to change the window's size (Qt's own title bar, the compositor's keys) ends the
program or loses its forecast, and the window comes back to its size afterwards.
The screenshots and the program's output (with its Wayland protocol log) are kept with the test's
artifacts."""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

from desktop import Desktop, Image


PROGRAM, ASSETS, ARTIFACTS = sys.argv[1:4]
# The desktop entry is named after the application id.
APP_ID = next(name[:-len(".desktop")] for name in os.listdir(ASSETS) if name.endswith(".desktop"))
TITLE = "Прогноз погоды"
WIDTH, HEIGHT = 483, 346            # the client area and its band, all in the window colour
OUTPUT = (1024, 768)
# Qt's own title bar is 30 pixels high, its frame 3 wide on the other sides; its buttons are 18
# wide, 5 apart, 8 from the frame's right edge, centred in the bar: maximise is the middle one.
BAR, FRAME = 30, 3
MAXIMISE_FROM_RIGHT = FRAME + 8 + 18 + 5 + 18 // 2
MAXIMISED = (OUTPUT[0] - 2 * FRAME, OUTPUT[1] - BAR - FRAME)
FULL_SCREEN = OUTPUT
# The photograph's box with the five result lines over it and the blue beyond them, from the
# window's top left.
RESULTS = (3 + 208, 3 + 16, 477 - 208, 308 - 16)
PROTOCOL_LINE = re.compile(r"^\[ *\d+\.\d+\] ")


class Program:
    """The program with its output in a file of the artifacts; every wait notices at once when it
    has ended, and fails with its exit status and its own lines of output."""

    def __init__(self, env, name):
        self.path = os.path.join(ARTIFACTS, name + ".log")
        self.log = open(self.path, "w")
        self.process = subprocess.Popen([PROGRAM], env=env, stdout=self.log, stderr=subprocess.STDOUT)

    def output(self):
        with open(self.path, encoding="utf-8", errors="replace") as log:
            return log.read()

    def check_running(self):
        status = self.process.poll()
        if status is not None:
            own = [line for line in self.output().splitlines() if not PROTOCOL_LINE.match(line)]
            raise AssertionError(f"the program ended with exit status {status}; its output "
                                 f"(protocol lines left out, all in {self.path}):\n" + "\n".join(own[-40:]))

    def wait_until(self, condition, what, timeout=90):
        deadline = time.monotonic() + timeout
        while True:
            self.check_running()
            if condition():
                return
            if time.monotonic() > deadline:
                raise AssertionError(f"timed out waiting until {what() if callable(what) else what}")
            time.sleep(0.1)

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
        self.process.wait()
        self.log.close()


def wait_until(condition, what, timeout=30):
    deadline = time.monotonic() + timeout
    while not condition():
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out waiting until {what}")
        time.sleep(0.1)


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
    """The pixels of the photograph's box with the forecast over it, in a window at that box."""
    return crop(image, box[0] + RESULTS[0], box[1] + RESULTS[1], *RESULTS[2:])


class Compositor:
    """A headless compositor of its own, drawing in memory so that it can take screenshots."""

    def __init__(self, scale):
        self.scale = scale

    def __enter__(self):
        self.runtime = tempfile.mkdtemp(prefix="prognoz-wayland-")   # private, as Wayland wants
        self.env = dict(os.environ, XDG_RUNTIME_DIR=self.runtime, WAYLAND_DISPLAY="wayland-test",
                        QT_QPA_PLATFORM="wayland")
        self.env.pop("DISPLAY", None)
        self.log = open(os.path.join(self.runtime, "weston.log"), "w+")
        self.weston = subprocess.Popen(
            ["weston", "--backend=headless-backend.so", "--use-pixman", "--width=1024", "--height=768",
             f"--scale={self.scale}", "--socket=wayland-test", "--idle-time=0", "--debug"],
            env=self.env, stdout=self.log, stderr=subprocess.STDOUT)
        wait_until(lambda: os.path.exists(os.path.join(self.runtime, "wayland-test")) or self.weston.poll() is not None,
                   "the compositor is listening")
        if self.weston.poll() is not None:
            self.log.seek(0)
            raise AssertionError("the compositor did not start:\n" + self.log.read())
        return self

    def __exit__(self, *exc):
        self.weston.terminate()
        self.weston.wait(timeout=30)
        self.log.close()
        shutil.rmtree(self.runtime, ignore_errors=True)

    def screenshot(self, path):
        """The whole output, through the compositor's screenshot client."""
        folder = tempfile.mkdtemp(dir=self.runtime)
        subprocess.run(["weston-screenshooter"], env=self.env, cwd=folder, check=True, timeout=60,
                       capture_output=True)
        shutil.move(os.path.join(folder, os.listdir(folder)[0]), path)


class NestedCompositor:
    """The compositor with its desktop shell in a window of an X display of its own, so that the
    test can use its mouse and keyboard. A plain background, no panel and no on-screen keyboard:
    the only pure blue on the screen is the program's window. No animations: a window shows at
    once as it is, and is gone when its program has ended."""

    def __enter__(self):
        self.desktop = Desktop("%dx%dx24" % OUTPUT).__enter__()
        try:
            self.runtime = tempfile.mkdtemp(prefix="prognoz-wayland-")
            config = os.path.join(self.runtime, "weston.ini")
            with open(config, "w") as ini:
                ini.write("[shell]\nbackground-color=0xff808080\npanel-position=none\nanimation=none\n"
                          "close-animation=none\nstartup-animation=none\nfocus-animation=none\n"
                          "[input-method]\npath=\n")
            self.env = dict(self.desktop.env, XDG_RUNTIME_DIR=self.runtime, WAYLAND_DISPLAY="wayland-test",
                            QT_QPA_PLATFORM="wayland")
            self.log = open(os.path.join(ARTIFACTS, "weston-x11.log"), "w")
            self.weston = subprocess.Popen(
                ["weston", "--backend=x11-backend.so", "--use-pixman", "--width=%d" % OUTPUT[0],
                 "--height=%d" % OUTPUT[1], "--socket=wayland-test", "--idle-time=0", f"--config={config}"],
                env=self.env, stdout=self.log, stderr=subprocess.STDOUT)
            wait_until(lambda: os.path.exists(os.path.join(self.runtime, "wayland-test"))
                       or self.weston.poll() is not None, "the compositor is listening")
            self.check_running()
        except BaseException:
            self.__exit__()
            raise
        return self

    def __exit__(self, *exc):
        if getattr(self, "weston", None):
            self.weston.terminate()
            self.weston.wait(timeout=30)
            self.log.close()
        if getattr(self, "runtime", None):
            shutil.rmtree(self.runtime, ignore_errors=True)
        self.desktop.__exit__(*exc)

    def check_running(self):
        if self.weston.poll() is not None:
            with open(self.log.name, errors="replace") as log:
                raise AssertionError(f"the compositor ended with status {self.weston.returncode}:\n" + log.read())

    def screen(self, path):
        self.check_running()
        self.desktop.run("import", "-window", "root", path)
        return path

    def xdotool(self, *arguments, keep_pointer=False):
        """Then the pointer waits in the screen's corner, where it hides no part of the window
        that a test compares."""
        corner = [] if keep_pointer else ["mousemove", str(OUTPUT[0] - 1), str(OUTPUT[1] - 1)]
        self.desktop.run("xdotool", *arguments, *corner)


class WaylandTest(unittest.TestCase):
    def test_window_opens_under_its_id_at_the_outputs_density(self):
        for scale in (1, 2):
            with self.subTest(scale=scale), Compositor(scale) as compositor:
                program = Program(dict(compositor.env, WAYLAND_DEBUG="client"), f"wayland-scale-{scale}")
                try:
                    def said(pattern):
                        return re.search(pattern, program.output())
                    program.wait_until(lambda: said(r"wl_surface@\d+\.commit\(\)") and said(r"wl_surface@\d+\.attach\(wl_buffer"),
                                       "the window is drawn")
                    self.assertTrue(said(re.escape(f'set_app_id("{APP_ID}")')))
                    self.assertTrue(said(re.escape(f'set_title("{TITLE}")')))
                    self.assertEqual(bool(said(r"set_buffer_scale\(2\)")), scale == 2)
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


# What a person may do to the window's size, and how they undo it. Each takes the window's
# position on the screen (its blue box), the compositor and the program.
def maximise_button(box, compositor, program):
    left, top, width, _ = box
    compositor.xdotool("mousemove", str(left + width + FRAME - MAXIMISE_FROM_RIGHT), str(top - BAR // 2),
                       "click", "1")


def title_bar_double_click(box, compositor, program):
    compositor.xdotool("mousemove", str(box[0] + 100), str(box[1] - BAR // 2), "click", "--repeat", "2",
                       "--delay", "80", "1")


def frame_edge_drag(box, compositor, program):
    """Pulls the frame's lower edge down, or its upper edge up where the screen has no room, once
    the compositor has taken the press as the start of a resize."""
    left, top, _, height = box
    edge, to = (top + height + 1, 60) if top + height + 80 < OUTPUT[1] else (top - BAR + 1, -60)
    start = len(program.output())
    compositor.xdotool("mousemove", str(left + 200), str(edge), "mousedown", "1", keep_pointer=True)
    def resizing():
        asked = re.search(r"xdg_toplevel@\d+\.resize\(", program.output()[start:])
        return asked and re.search(r"xdg_toplevel@\d+\.configure\(", program.output()[start + asked.end():])
    program.wait_until(resizing, "the compositor resizes the window")
    compositor.xdotool("mousemove", str(left + 200), str(edge + to // 2),
                       "mousemove", str(left + 200), str(edge + to), "mouseup", "1")


def keys(*names):
    return lambda box, compositor, program: compositor.xdotool("key", *names)


REQUESTS = [
    # (what the person does, the size the window must take: None where the title bar may choose;
    # its own size where the compositor offers another that the window must refuse)
    ("maximise button", maximise_button, MAXIMISED),
    ("double-click on the title bar", title_bar_double_click, None),
    ("compositor's maximise key", keys("super+shift+m"), MAXIMISED),
    ("compositor's full-screen key", keys("super+shift+f"), FULL_SCREEN),
    ("drag of the frame's edge", frame_edge_drag, (WIDTH, HEIGHT)),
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

    def wait_for_window(self, program, size, name, forecast=None):
        """Waits until the window shows at that size, the same in two screenshots in a row (one
        may catch the compositor halfway through drawing a frame), and with that forecast where
        one is given; its blue box and the forecast's pixels."""
        seen = {}

        def shown():
            last = seen.get("results")
            seen["box"], image = self.look(name)
            seen["results"] = results(seen["box"], image) if seen["box"] and seen["box"][2:] == size else None
            return seen["results"] is not None and seen["results"] == last and forecast in (None, last)
        program.wait_until(shown, lambda: f"the window shows at {size}" + (" with its forecast" if forecast else "")
                           + f" (its blue box: {seen.get('box')})")
        return seen["box"], seen["results"]

    def test_no_request_ends_the_program_or_loses_its_forecast(self):
        for name, request, imposed in REQUESTS:
            with self.subTest(name):
                slug = re.sub(r"\W+", "-", name)
                program = Program(dict(self.compositor.env, WAYLAND_DEBUG="client"), f"wayland-{slug}")
                try:
                    self.check_request(program, slug, request, imposed)
                finally:
                    program.stop()
                    # The next program's window must not be taken for this one's.
                    wait_until(lambda: not self.look(f"{slug}-gone")[0], "the window has gone")

    def check_request(self, program, slug, request, imposed):
        own = (WIDTH, HEIGHT)
        box, empty = self.wait_for_window(program, own, f"{slug}-start")
        # A click on the blue below the selectors makes the window active and leaves the focus in
        # the season's selector; Down there picks "Весна" and gives a forecast.
        self.compositor.xdotool("mousemove", str(box[0] + 30), str(box[1] + 335), "click", "1")
        self.compositor.xdotool("key", "Down")
        seen = {}

        def forecast_shown():
            seen["box"], seen["results"] = self.wait_for_window(program, own, f"{slug}-forecast")
            return seen["results"] != empty
        program.wait_until(forecast_shown, "a forecast is shown")
        box, forecast = seen["box"], seen["results"]

        start = len(program.output())
        request(box, self.compositor, program)
        if imposed is None:
            imposed = self.size_chosen(program, start)
        elif imposed == own:
            self.size_chosen(program, start)
            offered = {tuple(map(int, size)) for size in
                       re.findall(r"xdg_toplevel@\d+\.configure\((\d+), (\d+)", program.output()[start:])}
            self.assertTrue(offered - {(0, 0), (WIDTH + 2 * FRAME, HEIGHT + BAR + FRAME)},
                            "the compositor offered no other size")
        if imposed != own:
            box, _ = self.wait_for_window(program, imposed, f"{slug}-imposed", forecast)
            self.assertEqual(box[:2], (0, 0) if imposed == FULL_SCREEN else (FRAME, BAR))
            request(box, self.compositor, program)
        self.wait_for_window(program, own, f"{slug}-after", forecast)
        program.check_running()

    def size_chosen(self, program, start):
        """The size the title bar asked for. The program has handled the request once it has drawn
        the focus moved by a Tab pressed after it."""
        self.compositor.xdotool("key", "Tab")

        def handled():
            after = program.output()[start:]
            tab = re.search(r"wl_keyboard@\d+\.key\(\d+, \d+, 15, 0\)", after)
            return tab and re.search(r"-> wl_surface@\d+\.commit\(\)", after[tab.end():])
        program.wait_until(handled, "the program has handled the request")
        return MAXIMISED if "set_maximized()" in program.output()[start:] else (WIDTH, HEIGHT)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
