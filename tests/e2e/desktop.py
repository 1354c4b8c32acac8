"""A real X server for end-to-end tests: Xvfb, programs started in it, screenshots, xdotool."""
import os
import subprocess
import time


class Desktop:
    """An Xvfb display of its own; use as a context manager."""

    def __init__(self, size="1024x768x24", extra_env=None):
        self.size = size
        self.extra_env = extra_env or {}
        self.processes = []

    def __enter__(self):
        read_fd, write_fd = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", self.size, "-nolisten", "tcp"],
            pass_fds=(write_fd,), stderr=subprocess.DEVNULL)
        os.close(write_fd)
        with os.fdopen(read_fd) as pipe:
            number = pipe.readline().strip()
        if not number:
            raise RuntimeError("Xvfb did not start")
        self.display = ":" + number
        self.env = dict(os.environ, DISPLAY=self.display, **self.extra_env)
        self.env.pop("WAYLAND_DISPLAY", None)
        self.env.pop("QT_QPA_PLATFORM", None)
        return self

    def __exit__(self, *exc):
        for process in self.processes:
            if process.poll() is None:
                process.kill()
                process.wait()
        self.xvfb.terminate()
        self.xvfb.wait()

    def start(self, *command, env=None):
        process = subprocess.Popen(list(command), env=dict(self.env, **(env or {})),
                                   stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        self.processes.append(process)
        return process

    def run(self, *command, check=True):
        return subprocess.run(list(command), env=self.env, check=check, text=True,
                              capture_output=True, timeout=60).stdout

    def windows(self, name):
        """Visible windows whose name matches, as xdotool ids."""
        out = self.run("xdotool", "search", "--onlyvisible", "--name", name, check=False)
        return out.split()

    def wait_window(self, name, timeout=90):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            found = self.windows(name)
            if found:
                time.sleep(0.5)  # let the first paint finish
                return found[0]
            time.sleep(0.1)
        raise AssertionError(f"no window named {name!r} appeared")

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
