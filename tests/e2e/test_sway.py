# SPDX-FileCopyrightText: 2026 Prognoz pogody authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The program under a tiling compositor, headless, as its users run it.

The window floats at its own size, as a fixed-size window does there. Whatever the user then
makes of it (full screen and back, a tile of the whole screen, a tile beside another window, a
tile smaller than the layout, a floating window resized by command), the program is still
running, its forecast is still shown, it draws exactly the size the compositor asked for with no
wallpaper showing inside, and the keyboard still reaches every selector. Each request is checked
as received (the compositor's reply and its layout tree, and the configure in the program's own
protocol log) before its outcome is judged.

The compositor refuses to run as root: under root the test runs it, and every client, as the user
nobody, in a session of its own, from a scratch folder that user can read (the build tree may sit
in a folder only root can enter). The program's output (with its protocol log), the compositor's
and the screenshots are kept with the test's artifacts."""
import json
import os
import pwd
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

from desktop import Image
from program import DEADLINE, Programs
import wayland_log

PROGRAM, ARTIFACTS = sys.argv[1:3]
WIDTH, HEIGHT = 483, 346            # the window's designed size, its band included
OUTPUT = (1280, 800)
# A colour the window never shows: any pixel of it inside the window is the wallpaper.
WALLPAPER = (0x13, 0xEE, 0x88)
# The photograph's box with the five result lines over it, from the window's top left.
RESULTS = (3 + 208, 3 + 16, 477 - 208, 308 - 16)
CONFIG = f"""
output * bg #{bytes(WALLPAPER).hex()} solid_color
output HEADLESS-1 mode {OUTPUT[0]}x{OUTPUT[1]}
xwayland disable
"""

# The forecasts as copied, after the keys typed so far (the same keys give them on X11).
WIND = "Сильный ветер продержится совсем недолго (меньше суток). Возможно будет ливень или гроза."
THAW = "Хорошая погода продержится совсем недолго (меньше суток). Возможно будет оттепель."
THAW_LATER = "Хорошая погода продержится несколько дней. Возможно будет оттепель."
COPY = ["-M", "ctrl", "-M", "shift", "-k", "c", "-m", "shift", "-m", "ctrl"]


class CommandFailed(Exception):
    """A tool the test runs said it failed."""


class Sway:
    """A headless compositor of its own with its clients; use as a context manager."""

    def __enter__(self):
        self.programs = Programs(ARTIFACTS)
        self.scratch = tempfile.mkdtemp(prefix="prognoz-sway-")
        try:
            self._set_up()
        except BaseException:
            self.__exit__()
            raise
        return self

    def _set_up(self):
        # Root's runs drop to nobody; anyone else runs as themselves.
        self.ids = {}
        if os.geteuid() == 0:
            nobody = pwd.getpwnam("nobody")
            self.ids = dict(user=nobody.pw_uid, group=nobody.pw_gid, extra_groups=[])
        os.chmod(self.scratch, 0o755)
        self.program = os.path.join(self.scratch, "prognoz")
        shutil.copy(PROGRAM, self.program)   # its photograph and texts are built in
        os.chmod(self.program, 0o755)
        config = os.path.join(self.scratch, "config")
        with open(config, "w") as out:
            out.write(CONFIG)
        os.chmod(config, 0o644)
        self.runtime = os.path.join(self.scratch, "runtime")
        os.mkdir(self.runtime, 0o700)
        if self.ids:
            os.chown(self.runtime, self.ids["user"], self.ids["group"])
        self.env = {key: value for key, value in os.environ.items()
                    if not key.startswith(("XDG_", "WAYLAND_", "DISPLAY", "QT_", "SWAY"))}
        self.env.update(HOME=self.scratch, XDG_RUNTIME_DIR=self.runtime,
                        SWAYSOCK=os.path.join(self.runtime, "sway-ipc.sock"))
        self._share_leak_suppressions()
        self.sway = self.start("sway", ["sway", "-c", config],
                               env=dict(WLR_BACKENDS="headless", WLR_HEADLESS_OUTPUTS="1",
                                        WLR_LIBINPUT_NO_DEVICES="1", WLR_RENDERER="pixman"))

        def display():
            names = [name for name in os.listdir(self.runtime)
                     if name.startswith("wayland-") and not name.endswith(".lock")]
            return names and os.path.exists(self.env["SWAYSOCK"]) and names[0]
        self.env["WAYLAND_DISPLAY"] = self.wait_until(display, "the compositor is listening")
        self.wait_until(lambda: any(output["active"] for output in self.message("get_outputs")),
                        "the compositor's output is on")

    def _share_leak_suppressions(self):
        """The sanitizers' suppressions, where the program's user can read them."""
        options = self.env.get("LSAN_OPTIONS", "")
        found = re.search(r"suppressions=([^:]+)", options)
        if found:
            copy = os.path.join(self.scratch, "lsan.supp")
            shutil.copy(found.group(1), copy)
            os.chmod(copy, 0o644)
            self.env["LSAN_OPTIONS"] = options.replace(found.group(1), copy)

    def __exit__(self, *exc):
        # Each started in a session of its own: the compositor's group holds its helpers.
        self.programs.stop()
        shutil.rmtree(self.scratch, ignore_errors=True)

    def start(self, name, command, env=None):
        """Runs a program on this compositor (a Program, see program.py), in a session of its own,
        its output going to a file in the artifacts."""
        return self.programs.start(command, dict(self.env, **(env or {})), name, log=f"sway-{name}.log",
                                   leave_out=wayland_log.LINE.pattern, cwd=self.scratch, start_new_session=True,
                                   **self.ids)

    def check(self):
        """Fails at once, with its own output, when a program started here has ended."""
        self.programs.check()

    def wait_until(self, condition, what):
        """condition()'s first true value; what may be a function, to say what was last seen."""
        return self.programs.wait_until(condition, what)

    def run(self, *command, check=True, text=True, **options):
        self.check()
        done = subprocess.run(list(command), env=self.env, cwd=self.scratch, capture_output=True, text=text,
                              timeout=DEADLINE, **self.ids, **options)
        if check and done.returncode != 0:
            raise CommandFailed(f"{command} failed with status {done.returncode}: {done.stderr}")
        return done.stdout

    def serve_clipboard(self, text):
        # The copying program stays behind to serve the text, so it must not hold our pipes.
        self.check()
        subprocess.run(["wl-copy", text], env=self.env, cwd=self.scratch, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, check=True, timeout=DEADLINE, **self.ids)

    def message(self, kind):
        return json.loads(self.run("swaymsg", "-r", "-t", kind))

    def command(self, command):
        """A command to the compositor, failing unless it says it was carried out."""
        replies = json.loads(self.run("swaymsg", "-r", command, check=False))
        if not all(reply.get("success") for reply in replies):
            raise AssertionError(f"the compositor refused {command!r}: {replies}")

    def screenshot(self, path):
        shot = self.run("grim", "-t", "ppm", "-", text=False)
        with open(path, "wb") as out:
            out.write(shot)
        return Image.from_ppm(shot)

    def view(self, process):
        """The compositor's node for the window of that program, with where it lies: floating or
        not, and its content (the surface's window geometry) on the screen."""
        def find(node, floating):
            if node.get("pid") == process.pid:
                node["floating"] = floating
                rect, inner = node["rect"], node["window_rect"]
                node["content"] = (rect["x"] + inner["x"], rect["y"] + inner["y"], inner["width"], inner["height"])
                return node
            for child in node.get("nodes", []):
                found = find(child, floating)
                if found:
                    return found
            for child in node.get("floating_nodes", []):
                found = find(child, True)
                if found:
                    return found
            return None
        return find(self.message("get_tree"), False)


def crop(image, box):
    left, top, width, height = box
    return b"".join(image.data[3 * ((top + y) * image.width + left):3 * ((top + y) * image.width + left + width)]
                    for y in range(height))


def intersection(a, b):
    left, top = max(a[0], b[0]), max(a[1], b[1])
    right, bottom = min(a[0] + a[2], b[0] + b[2]), min(a[1] + a[3], b[1] + b[3])
    return (left, top, max(0, right - left), max(0, bottom - top))


class SwayTest(unittest.TestCase):
    """One program through everything a user may do to its window, in order."""

    def setUp(self):
        self.sway = Sway().__enter__()
        self.addCleanup(self.sway.__exit__, None, None, None)
        self.program = self.sway.start("prognoz", [self.sway.program],
                                       env=dict(QT_QPA_PLATFORM="wayland", WAYLAND_DEBUG="client"))

    def protocol(self):
        """The requests the program has sent and the events it has received."""
        with open(self.program.path, encoding="utf-8", errors="replace") as log:
            return wayland_log.messages(log.read().splitlines())

    def sent(self, interface, name):
        return [m.arguments for m in self.protocol() if m.sent and m.interface == interface and m.name == name]

    def copied(self, *keys):
        """What the program copies after those keys, typed in one go, are handled."""
        before = "до копирования"
        self.sway.serve_clipboard(before)
        self.sway.wait_until(lambda: self.sway.run("wl-paste", "-n", check=False) == before, "the clipboard is set")
        # Each call is a new keyboard whose keymap the program is sent first, and a key that
        # arrives along with a keymap is lost: the keys wait a moment.
        self.sway.run("wtype", "-s", "400", *keys, *COPY)
        seen = []

        def changed():
            seen[:] = [self.sway.run("wl-paste", "-n", check=False)]
            return seen[0] not in ("", before)
        self.sway.wait_until(changed, f"the forecast is copied after {keys}")
        return seen[0]

    def settled(self, name, floating, size=None):
        """Waits until the compositor lays the window out as asked, the program has drawn the
        size it was configured with, and two screenshots in a row agree; the view and the last
        screenshot."""
        seen = {}

        def laid_out():
            view = seen["view"] = self.sway.view(self.program)
            return view and view["floating"] == floating and (size is None or view["content"][2:] == size)
        self.sway.wait_until(laid_out, lambda: f"the compositor lays the window out ({name}): {seen.get('view')}")
        view = seen["view"]
        width, height = view["content"][2:]

        def drawn():
            # The configure for this size, then the same window geometry, then a frame.
            messages = self.protocol()
            configures = [m for m in messages if not m.sent and m.interface == "xdg_toplevel" and m.name == "configure"]
            geometries = [m.arguments for m in messages if m.sent and m.name == "set_window_geometry"]
            size = [str(width), str(height)]
            seen["protocol"] = (configures[-1].arguments[:2] if configures else None, geometries[-1:] or None)
            return (configures and configures[-1].arguments[:2] == size and geometries and geometries[-1] == ["0", "0", *size]
                    and any(m.sent and m.name == "commit" and m.line > configures[-1].line for m in messages))
        self.sway.wait_until(drawn, lambda: f"the program draws the configured {width}x{height} ({name}; "
                                            f"last configure and window geometry: {seen['protocol']})")

        def steady():
            # The compositor may still move a floating window it has just placed (sway centres
            # it again): steady means the same place and the same pixels twice in a row.
            last = seen.get("pixels"), seen.get("at")
            seen["at"] = self.sway.view(self.program)["content"]
            seen["image"] = self.sway.screenshot(os.path.join(ARTIFACTS, f"sway-{name}.png"))
            seen["pixels"] = crop(seen["image"], seen["at"])
            return seen["at"][2:] == (width, height) and (seen["pixels"], seen["at"]) == last
        self.sway.wait_until(steady, lambda: f"the window shows steadily ({name}; at {seen.get('at')})")
        view["content"] = seen["at"]
        self.assertEqual(self.sway.view(self.program)["content"], view["content"], "the window moved meanwhile")
        return view, seen["image"]

    def assertNoWallpaper(self, view, image, name):
        left, top, width, height = view["content"]
        shown = [(x, y) for y in range(top, top + height) for x in range(left, left + width)
                 if image.pixel(x, y) == WALLPAPER]
        self.assertFalse(shown, f"{name}: the wallpaper shows inside the window at {shown[:5]}"
                                f"{' and elsewhere' if len(shown) > 5 else ''}")

    def assertForecastShown(self, view, image, reference, name):
        """The result lines' pixels as they were, as far as the window shows them."""
        left, top = view["content"][:2]
        box = intersection((left + RESULTS[0], top + RESULTS[1], *RESULTS[2:]), view["content"])
        origin = (box[0] - left - RESULTS[0], box[1] - top - RESULTS[1], *box[2:])
        self.assertTrue(box[2] and box[3], f"{name}: no part of the forecast is inside the window")
        self.assertEqual(crop(image, box), crop(reference, origin), f"{name}: the forecast's pixels changed")

    def test_every_size_the_user_gives_the_window_keeps_it_running_whole_and_usable(self):
        sway = self.sway
        view, _ = self.settled("start", floating=True, size=(WIDTH, HEIGHT))
        declared = [str(WIDTH), str(HEIGHT)]
        self.assertEqual([self.sent("xdg_toplevel", name)[:1] for name in ("set_min_size", "set_max_size")],
                         [[declared], [declared]], "the fixed size declared before the window was placed")
        self.assertEqual(self.copied("-k", "Down"), WIND)           # "Весна"
        view, image = self.settled("forecast", floating=True, size=(WIDTH, HEIGHT))
        left, top = view["content"][:2]
        reference = Image(RESULTS[2], RESULTS[3], crop(image, (left + RESULTS[0], top + RESULTS[1], *RESULTS[2:])))
        con = f"[con_id={view['id']}]"

        def check(name, floating, size=None, forecast=WIND):
            view, image = self.settled(name, floating, size)
            self.assertNoWallpaper(view, image, name)
            self.assertForecastShown(view, image, reference, name)
            self.assertEqual(self.copied(), forecast, name)
            return view

        sway.command(f"{con} fullscreen enable")
        check("full screen", floating=True, size=OUTPUT)
        sway.command(f"{con} fullscreen disable")
        check("full screen left", floating=True, size=(WIDTH, HEIGHT))
        for size in [(800, 600), (300, 200), (WIDTH, HEIGHT)]:
            # The command sizes the window with the compositor's title bar and border.
            view = sway.view(self.program)
            frame = (view["rect"]["width"] - view["window_rect"]["width"],
                     view["rect"]["height"] + view["deco_rect"]["height"] - view["window_rect"]["height"])
            sway.command(f"{con} resize set {size[0] + frame[0]} px {size[1] + frame[1]} px")
            check(f"resized to {size[0]}x{size[1]}", floating=True, size=size)
        self.assertEqual([self.sent("xdg_toplevel", name)[-1] for name in ("set_min_size", "set_max_size")],
                         [declared, declared], "the fixed size declared again at the window's own size")

        sway.command(f"{con} floating toggle")
        whole = check("tiled", floating=False)
        self.assertGreater(whole["content"][2], WIDTH)
        self.assertGreater(whole["content"][3], HEIGHT)

        # Another window beside it, then below it, where its tile is lower than the layout.
        other = sway.start("prognoz-beside", [sway.program], env=dict(QT_QPA_PLATFORM="wayland"))
        opened = sway.wait_until(lambda: sway.view(other), "the other window opens")
        sway.command(f"[con_id={opened['id']}] floating disable")   # it floats as this one does
        sway.command(f"{con} focus")
        beside = check("tiled beside another window", floating=False)
        self.assertLess(beside["content"][2], whole["content"][2])
        sway.command(f"{con} move down")
        sway.command(f"{con} resize set height 200 px")
        low = check("tiled lower than the layout", floating=False)
        self.assertLess(low["content"][3], HEIGHT)

        # The barometer's and its change's selectors lie below the tile: the keyboard reaches them.
        self.assertEqual(self.copied("-k", "Tab", "-k", "Tab", "-k", "Tab", "-k", "Down", "-k", "Down"), THAW)
        self.assertEqual(self.copied("-k", "Tab", "-k", "Down", "-k", "Down"), THAW_LATER)
        view, image = self.settled("typed in a low tile", floating=False)
        self.assertNoWallpaper(view, image, "typed in a low tile")
        sway.check()


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
