# SPDX-FileCopyrightText: 2026 Prognoz pogody authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program on KDE Plasma's compositor, kwin, as Plasma's users run it: the title bar is
kwin's own (Breeze), as Qt asks for one there.

The window is whole at start; kwin's maximise key, a double-click on its title bar and its
tiling keys leave the window at its size; full screen (from kwin's window actions, as its window
menu gives them) and back leaves it whole with its forecast. kwin shows its screen in a window of
an X display of the test's own (Xvfb), where the test moves the pointer and presses keys as a
person does and takes its screenshots; every step is confirmed from the program's own Wayland log
before its outcome is judged.

kwin gets file capabilities from its package that a container may not grant: the test runs a
copy, which has none. Its settings live in a folder of the test's own, with animations off.
Screenshots, the program's output with its protocol log and kwin's are kept with the test's
artifacts."""
import os
import shutil
import sys
import tempfile
import unittest

from desktop import Desktop
import fixed_window

PROGRAM, ARTIFACTS = sys.argv[1:3]
OUTPUT = (1024, 768)
# xdotool's names of the keys fixed_window names.
KEYSYMS = {"Down": "Down", "Tab": "Tab", "Up": "Up", "Left": "Left", "Right": "Right", "super": "Super_L",
           "shift": "Shift_L", "alt": "Alt_L", "ctrl": "Control_L", "f": "f", "F10": "F10", "PageUp": "Prior",
           "F11": "F11"}
# A window of kwin's scripting: the active window, under either name kwin has given it.
FULL_SCREEN_SCRIPT = """const window = workspace.activeWindow || workspace.activeClient;
window.fullScreen = !window.fullScreen;
"""


class KWin:
    """kwin_wayland on an X display of its own; use as a context manager."""

    def __enter__(self):
        self.artifacts = ARTIFACTS
        self.scratch = tempfile.mkdtemp(prefix="prognoz-kde-")
        self.desktop = Desktop("%dx%dx24" % OUTPUT, artifacts=ARTIFACTS, name="kde").__enter__()
        self.programs = self.desktop.programs
        self.scripts = 0
        try:
            self._set_up()
        except BaseException:
            self.__exit__()
            raise
        return self

    def _set_up(self):
        runtime = os.path.join(self.scratch, "runtime")
        os.mkdir(runtime, 0o700)
        config = os.path.join(self.scratch, "config")
        os.mkdir(config)
        with open(os.path.join(config, "kdeglobals"), "w") as out:
            out.write("[KDE]\nAnimationDurationFactor=0\n")
        kwin = os.path.join(self.scratch, "kwin_wayland")
        shutil.copy(shutil.which("kwin_wayland"), kwin)
        self.env = dict(self.desktop.env, XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=config, HOME=self.scratch,
                        WAYLAND_DISPLAY="wayland-kde")
        for key in [key for key in self.env if key.startswith(("QT_", "KDE_", "XDG_CURRENT", "XDG_SESSION"))]:
            del self.env[key]
        # QPainter: Xvfb's GL gives kwin no way to show its frames.
        self.kwin = self.desktop.start(kwin, "--x11-display", self.desktop.display, "--socket", "wayland-kde",
                                       "--width", str(OUTPUT[0]), "--height", str(OUTPUT[1]), "--no-lockscreen",
                                       env=dict(self.env, KWIN_COMPOSE="Q"), name="kwin", log="kde-kwin.log")
        self.desktop.wait_until(lambda: os.path.exists(os.path.join(runtime, "wayland-kde")), "kwin is listening")
        self.desktop.wait_until(
            lambda: "loadScript" in self.desktop.run("gdbus", "introspect", "--session", "-d", "org.kde.KWin",
                                                     "-o", "/Scripting", check=False),
            "kwin offers its scripting on D-Bus")

    def __exit__(self, *exc):
        self.desktop.__exit__(*exc)
        shutil.rmtree(self.scratch, ignore_errors=True)

    def run_script(self, text):
        """Runs a script of kwin's own, as its window actions do."""
        self.scripts += 1
        name = f"prognoz-test-{self.scripts}"
        path = os.path.join(self.scratch, name + ".js")
        with open(path, "w") as out:
            out.write(text)
        reply = self.desktop.run("gdbus", "call", "--session", "-d", "org.kde.KWin", "-o", "/Scripting",
                                 "-m", "org.kde.kwin.Scripting.loadScript", path, name)
        number = int(reply.strip("()\n ,").split()[-1].rstrip(","))
        # kwin 5 registers each script at /<number>, kwin 6 under /Scripting.
        for path in (f"/Scripting/Script{number}", f"/{number}"):
            if self.desktop.run("gdbus", "call", "--session", "-d", "org.kde.KWin", "-o", path,
                                "-m", "org.kde.kwin.Script.run", check=False):
                return
        raise AssertionError(f"kwin did not run the script {name} (number {number})")

    # The Screen that fixed_window's Hand drives.
    def move(self, x, y):
        self.desktop.check()
        self.desktop.run("xdotool", "mousemove", str(x), str(y))

    def button(self, pressed):
        self.desktop.check()
        self.desktop.run("xdotool", "mousedown" if pressed else "mouseup", "1")

    def key(self, name, pressed):
        self.desktop.check()
        self.desktop.run("xdotool", "keydown" if pressed else "keyup", KEYSYMS[name])

    def screenshot(self, path):
        self.desktop.check()
        self.desktop.run("import", "-window", "root", path)
        return path


def double_click_on_bar(scenario):
    """kwin's title bar, whose double-click maximises a window that may be: the program hears
    nothing of it, so the Tab after it is what confirms kwin has handled it. Both clicks go in one
    call, 80 ms apart, well within the 400 ms that make a double-click."""
    box = scenario.box
    scenario.hand.move((box[0] + 100, box[1] - 10), box, on_surface=False)
    scenario.screen.desktop.run("xdotool", "click", "--repeat", "2", "--delay", "80", "1")
    scenario.hand.keys(["Tab"])


def shortcut(*names):
    return lambda scenario: scenario.hand.shortcut(list(names))


class KdeTest(unittest.TestCase):
    def test_fixed_window_refuses_every_maximise_and_survives_full_screen(self):
        with KWin() as kwin:
            env = dict(kwin.env, QT_QPA_PLATFORM="wayland", XDG_CURRENT_DESKTOP="KDE")
            env.pop("DISPLAY", None)
            program = fixed_window.Client(kwin.programs, [PROGRAM], env, "kde-kwin-program")
            try:
                scenario = fixed_window.Scenario(self, kwin, program, "kde-kwin")
                scenario.start()
                self.assertFalse(program.sent("xdg_toplevel", "set_maximized"))
                for name, request in [("double-click on the title bar", double_click_on_bar),
                                      ("Meta+PgUp", shortcut("super", "PageUp")),
                                      ("Meta+Left, a tile of half the screen", shortcut("super", "Left")),
                                      ("Meta+Up, a tile of a quarter", shortcut("super", "Up"))]:
                    scenario.refused(name, request)

                def full(scenario):
                    scenario.hand.wait_for_focus()
                    kwin.run_script(FULL_SCREEN_SCRIPT)
                for turn in ("full screen and back", "full screen and back again"):
                    scenario.imposed(turn, full, full, OUTPUT)
            finally:
                program.stop()


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
