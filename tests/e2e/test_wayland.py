"""The program on Wayland: in a headless compositor, at an output scale of 1 and of 2, it opens its
window under the application id and title the desktop knows it by, draws at the output's density,
and shows the layout (the screenshots are kept with the test's artifacts)."""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest


PROGRAM, ASSETS, ARTIFACTS = sys.argv[1:4]
# The desktop entry is named after the application id.
APP_ID = next(name[:-len(".desktop")] for name in os.listdir(ASSETS) if name.endswith(".desktop"))
TITLE = "Прогноз погоды"
WIDTH, HEIGHT = 483, 346
BLUE = (0, 0, 255)


def wait_until(condition, what, timeout=30):
    deadline = time.monotonic() + timeout
    while not condition():
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out waiting until {what}")
        time.sleep(0.1)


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


def blue_size(path):
    """The size of the box around everything in the window colour: the window's band and background."""
    box = subprocess.run(["convert", path, "-fill", "black", "+opaque", "#0000ff", "-format", "%@", "info:"],
                         check=True, capture_output=True, text=True).stdout
    width, height = re.match(r"(\d+)x(\d+)", box).groups()
    return int(width), int(height)


class WaylandTest(unittest.TestCase):
    def test_window_opens_under_its_id_at_the_outputs_density(self):
        for scale in (1, 2):
            with self.subTest(scale=scale), Compositor(scale) as compositor:
                protocol = open(os.path.join(compositor.runtime, "protocol.log"), "w+")
                program = subprocess.Popen([PROGRAM], env=dict(compositor.env, WAYLAND_DEBUG="client"),
                                           stdout=subprocess.DEVNULL, stderr=protocol)
                try:
                    def said(pattern):
                        protocol.seek(0)
                        return re.search(pattern, protocol.read())
                    wait_until(lambda: said(r"wl_surface@\d+\.commit\(\)") and said(r"wl_surface@\d+\.attach\(wl_buffer")
                               or program.poll() is not None, "the window is drawn")
                    self.assertIsNone(program.poll(), "the program ended by itself")
                    self.assertTrue(said(re.escape(f'set_app_id("{APP_ID}")')))
                    self.assertTrue(said(re.escape(f'set_title("{TITLE}")')))
                    self.assertEqual(bool(said(r"set_buffer_scale\(2\)")), scale == 2)
                    time.sleep(1.0)   # let the compositor show the frame
                    shot = os.path.join(ARTIFACTS, f"wayland-scale-{scale}.png")
                    compositor.screenshot(shot)
                    self.assertIsNone(program.poll(), "the program ended by itself")
                finally:
                    program.kill()
                    program.wait()
                    protocol.close()
                self.assertEqual(blue_size(shot), (scale * WIDTH, scale * HEIGHT))


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
