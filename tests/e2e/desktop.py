# SPDX-FileCopyrightText: 2026 Prognoz pogody authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""A real X server for end-to-end tests: Xvfb, programs started in it, screenshots, xdotool.

Every wait here gives up at once, with the program's exit status and its own output, when a
program the test started (or the X server) has ended, and otherwise waits for the state it was
asked for."""
import os
import shutil
import subprocess
import tempfile

from program import DEADLINE, Programs, wait_equal, wait_until


class Desktop:
    """An Xvfb display of its own; use as a context manager.

    Programs' output goes to files in artifacts (a folder of its own, removed afterwards, if
    none is given), named after name."""

    def __init__(self, size="1024x768x24", extra_env=None, artifacts=None, name="desktop"):
        self.size = size
        self.extra_env = extra_env or {}
        self.artifacts = artifacts
        self.name = name

    def __enter__(self):
        self.own_artifacts = self.artifacts is None
        if self.own_artifacts:
            self.artifacts = tempfile.mkdtemp(prefix="desktop-")
        os.makedirs(self.artifacts, exist_ok=True)
        self.programs = Programs(self.artifacts)
        read_fd, write_fd = os.pipe()
        # -noreset: by default the server resets when its last client leaves, and drops the
        # connections that are still being set up, so a program starting while a short-lived
        # client (xdotool polling for its window) disconnects is refused. -br: until a window
        # is painted it shows black, not the root's pattern.
        self.xvfb = self.programs.start(
            ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", self.size, "-nolisten", "tcp", "-noreset", "-br"],
            None, "the X server", log=f"{self.name}-xvfb.log", pass_fds=(write_fd,))
        os.close(write_fd)
        with os.fdopen(read_fd) as pipe:
            number = pipe.readline().strip()
        if not number:
            self.xvfb.process.wait()
            raise AssertionError(self.xvfb.ended())
        self.display = ":" + number
        self.env = dict(os.environ, DISPLAY=self.display, **self.extra_env)
        self.env.pop("WAYLAND_DISPLAY", None)
        self.env.pop("QT_QPA_PLATFORM", None)
        # xdotool presses and releases a key as two events; on a busy machine the release can come
        # after the server's repeat delay, and one letter typed arrives as several.
        self.run("xset", "r", "off")
        self._give_letters_keys()
        return self

    def __exit__(self, *exc):
        self.programs.stop()
        if self.own_artifacts:
            shutil.rmtree(self.artifacts, ignore_errors=True)

    def _give_letters_keys(self):
        # xdotool types a character the keyboard lacks by binding it to a spare key for a moment.
        # Qt reads the binding when it gets to the key, not when the key was pressed: a program
        # lagging behind reads a later letter's binding, or none, and "Весна" arrives as "н".
        # So the Russian letters get keys of their own before any program starts.
        spare = [int(fields[1]) for fields in map(str.split, self.run("xmodmap", "-pke").splitlines())
                 if len(fields) == 3 or fields[3].startswith("XF86")]
        letters = "абвгдеёжзийклмнопрстуфхцчшщъыьэюя"
        if len(spare) < len(letters):
            raise AssertionError("the keyboard has too few spare keys for the Russian letters")
        bindings = "".join(f"keycode {code} = U{ord(letter):04X} U{ord(letter.upper()):04X}\n"
                           for code, letter in zip(spare, letters))
        subprocess.run(["xmodmap", "-"], input=bindings, env=self.env, check=True, text=True,
                       capture_output=True, timeout=DEADLINE)

    def start(self, *command, env=None, name=None, **popen):
        """Starts a program on this display (a Program, see program.py), its output going to a file
        in artifacts named after the desktop and the program, or after name. Every wait fails as
        soon as it has ended; a test that expects it to end says so with its wait_exit."""
        count = len(self.programs.started)
        name = name or f"{self.name}-{os.path.basename(command[0])}-{count}"
        return self.programs.start(list(command), dict(self.env, **(env or {})), name, **popen)

    def check(self, what=None):
        """Fails with the program's exit status and output if a program started here (or the X
        server) has ended, unless the test expects that."""
        self.programs.check(what)

    def wait_until(self, condition, what, timeout=DEADLINE, pause=None):
        return wait_until(condition, what, timeout, self.check, pause)

    def wait_equal(self, get, expected, what, timeout=DEADLINE, pause=None):
        wait_equal(get, expected, what, timeout, self.check, pause)

    def run(self, *command, check=True):
        return subprocess.run(list(command), env=self.env, check=check, text=True,
                              capture_output=True, timeout=DEADLINE).stdout

    def windows(self, name):
        """Visible windows whose name matches, as xdotool ids."""
        out = self.run("xdotool", "search", "--onlyvisible", "--name", name, check=False)
        return out.split()

    def painted(self, window):
        """Whether the window shows anything yet: an unpainted one shows the black root."""
        shot = subprocess.run(["import", "-window", window, "-depth", "8", "ppm:-"], env=self.env,
                              capture_output=True, timeout=DEADLINE)
        return shot.returncode == 0 and any(Image.from_ppm(shot.stdout).data)

    def wait_window(self, name, timeout=DEADLINE):
        """The first visible window whose name matches, once it has been painted."""
        found = self.wait_until(lambda: self.windows(name), f"a window named {name!r} appears", timeout)
        self.wait_until(lambda: self.painted(found[0]), f"the window named {name!r} is painted", timeout)
        return found[0]

    def geometry(self, window):
        """(x, y, width, height) of a window, from xwininfo."""
        info = self.run("xwininfo", "-id", window)
        value = {}
        for line in info.splitlines():
            key, _, rest = line.strip().partition(":")
            value[key] = rest.strip()
        return (int(value["Absolute upper-left X"]), int(value["Absolute upper-left Y"]),
                int(value["Width"]), int(value["Height"]))

    def screenshot(self, path):
        self.run("import", "-window", "root", path)
        return Image.load(path)


class Image:
    """RGB pixels of a picture file, read through ImageMagick as binary PPM."""

    def __init__(self, width, height, data):
        self.width, self.height, self.data = width, height, data

    @classmethod
    def load(cls, path):
        ppm = subprocess.run(["convert", path, "-depth", "8", "ppm:-"], check=True,
                             capture_output=True).stdout
        return cls.from_ppm(ppm)

    @classmethod
    def from_ppm(cls, ppm):
        fields, pos = [], 0
        while len(fields) < 4:
            while ppm[pos:pos + 1].isspace():
                pos += 1
            if ppm[pos:pos + 1] == b"#":
                pos = ppm.index(b"\n", pos)
                continue
            end = pos
            while not ppm[end:end + 1].isspace():
                end += 1
            fields.append(ppm[pos:end])
            pos = end
        if fields[0] != b"P6" or fields[3] != b"255":
            raise ValueError("not an 8-bit binary PPM")
        return cls(int(fields[1]), int(fields[2]), ppm[pos + 1:])

    def pixel(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.data[i:i + 3])
