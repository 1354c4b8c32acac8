# SPDX-FileCopyrightText: 2026 Prognoz pogody authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program on GNOME's compositor, mutter, headless, as GNOME's users run it: Qt's Wayland
platform draws its own title bar there, the one GNOME gets.

The window is whole at start; every maximise a person can reach (GNOME's keys, a double-click on
Qt's title bar, and the maximise button where Qt draws one) leaves it at its size, as does
GNOME's tiling to one half of the screen; full screen and back leaves it whole with its forecast.
Input goes in through mutter's remote-desktop interface and screenshots come out through its
screen-cast stream over PipeWire, the route GNOME's own remote desktop takes; every step is
confirmed from the program's own Wayland log before its outcome is judged.

Runs in a D-Bus session of its own, with a PipeWire of its own and GNOME's settings in a file of
the test's (the full-screen key, which GNOME leaves unbound). Screenshots, the program's output
with its protocol log and the compositor's are kept with the test's artifacts."""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

import gi
gi.require_version("Gst", "1.0")
from gi.repository import Gio, GLib, Gst  # noqa: E402

from program import DEADLINE, Programs, wait_until  # noqa: E402
import fixed_window  # noqa: E402

PROGRAM, ARTIFACTS = sys.argv[1:3]
# "shell": GNOME Shell rather than mutter alone.
SHELL = sys.argv[3:4] == ["shell"]
OUTPUT = (1024, 768)
MONITOR = "Meta-0"      # the name mutter gives its first virtual monitor
SETTINGS = """[org/gnome/desktop/wm/keybindings]
toggle-fullscreen=['<Super>f']

[org/gnome/desktop/notifications]
show-banners=false
"""
EXTENSION = "prognoz-test-unsafe-mode"
UNSAFE_SCRIPT = """function init() {
    return {enable() { global.context.unsafe_mode = true; }, disable() { global.context.unsafe_mode = false; }};
}
"""
UNSAFE_MODULE = """export default class {
    enable() { global.context.unsafe_mode = true; }
    disable() { global.context.unsafe_mode = false; }
}
"""
# The focused window made full screen or maximised (both ways, META_MAXIMIZE_BOTH) and back, as
# GNOME Shell's scripts make it, and what the shell then says of it.
FOCUSED = "const w = global.display.focus_window; "
FULL_SCREEN = FOCUSED + "w.make_fullscreen(); w.is_fullscreen()"
NOT_FULL_SCREEN = FOCUSED + "w.unmake_fullscreen(); w.is_fullscreen()"
MAXIMISE = FOCUSED + "w.maximize(3); w.get_maximized()"
UNMAXIMISE = FOCUSED + "w.unmaximize(3); w.get_maximized()"
# GNOME Shell 48 moves the remote desktop's pointer but never over a client's window (tried:
# absolute motion onto the window again and again for two minutes): under the shell the pointer
# is a virtual device of its own input backend, made once through its scripting.
VIRTUAL_POINTER = ("const Clutter = imports.gi.Clutter; "
                   "if (!global.prognozPointer) global.prognozPointer = (global.backend?.get_default_seat?.() ?? "
                   "Clutter.get_default_backend().get_default_seat())"
                   ".create_virtual_device(Clutter.InputDeviceType.POINTER_DEVICE); "
                   "const pointer = global.prognozPointer; const now = imports.gi.GLib.get_monotonic_time(); ")
SHELL_NORMAL_MODE = 1     # Shell.ActionMode.NORMAL
REMOTE = "org.gnome.Mutter.RemoteDesktop"
CAST = "org.gnome.Mutter.ScreenCast"
# Qt's bradient title bar (Qt before 6.8 on GNOME): its maximise button, the middle of three 18
# wide and 5 apart, 8 from the frame's right edge (the frame 3 wide).
MAXIMISE_FROM_RIGHT = 3 + 8 + 18 + 5 + 18 // 2


class Mutter:
    """mutter headless with a virtual monitor, or GNOME Shell on it (shell), and the remote-desktop
    session that moves its pointer, presses its keys and casts its screen; use as a context
    manager."""

    def __init__(self, shell=False):
        self.shell = shell
        self.name = "gnome-shell" if shell else "mutter"

    def __enter__(self):
        self.artifacts = ARTIFACTS
        self.scratch = tempfile.mkdtemp(prefix="prognoz-gnome-")
        self.programs = Programs(ARTIFACTS)
        try:
            self._set_up()
        except BaseException:
            self.__exit__()
            raise
        return self

    def _set_up(self):
        runtime = os.path.join(self.scratch, "runtime")
        os.mkdir(runtime, 0o700)
        settings = os.path.join(self.scratch, "config", "glib-2.0", "settings")
        os.makedirs(settings)
        with open(os.path.join(settings, "keyfile"), "w") as out:
            out.write(SETTINGS)
        self.env = {key: value for key, value in os.environ.items()
                    if not key.startswith(("XDG_", "WAYLAND_", "DISPLAY", "QT_", "PIPEWIRE_"))}
        self.env.update(XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=os.path.join(self.scratch, "config"),
                        HOME=self.scratch, GSETTINGS_BACKEND="keyfile", WAYLAND_DISPLAY="wayland-gnome")
        # The screen cast is read in this process, from the test's own PipeWire.
        os.environ["XDG_RUNTIME_DIR"] = runtime
        self.programs.start(["pipewire"], self.env, "PipeWire", log="gnome-pipewire.log")
        self.programs.wait_until(lambda: os.path.exists(os.path.join(runtime, "pipewire-0")), "PipeWire is listening")
        self.programs.start(["wireplumber"], self.env, "WirePlumber", log="gnome-wireplumber.log")
        if self.shell:
            self._install_extension(settings)
            # GNOME Shell asks the system bus for its users, network and power, and does without
            # them: a bus of the test's own stands in for it.
            system = os.path.join(self.scratch, "system-bus")
            self.programs.start(["dbus-daemon", "--session", "--nofork", f"--address=unix:path={system}"],
                                self.env, "the system bus", log="gnome-system-bus.log")
            self.programs.wait_until(lambda: os.path.exists(system), "the system bus is listening")
            self.env["DBUS_SYSTEM_BUS_ADDRESS"] = f"unix:path={system}"
        self.programs.start(
            [self.name, "--headless", "--virtual-monitor", "%dx%d" % OUTPUT, "--wayland", "--no-x11",
             "--wayland-display=wayland-gnome"], self.env, self.name, log=f"gnome-{self.name}.log")
        self.bus = Gio.bus_get_sync(Gio.BusType.SESSION)
        self.session = self.wait_until(lambda: self._call_or_none(REMOTE, "/org/gnome/Mutter/RemoteDesktop", REMOTE,
                                                                  "CreateSession", None, "(o)"),
                                       "mutter offers its remote desktop")[0]
        session_id = self._call(REMOTE, self.session, "org.freedesktop.DBus.Properties", "Get",
                                GLib.Variant("(ss)", (REMOTE + ".Session", "SessionId")), "(v)")[0]
        cast = self._call(CAST, "/org/gnome/Mutter/ScreenCast", CAST, "CreateSession",
                          GLib.Variant("(a{sv})", ({"remote-desktop-session-id": GLib.Variant("s", session_id)},)),
                          "(o)")[0]
        # The pointer is left out of the cast: it hides nothing that is judged.
        self.stream = self._call(CAST, cast, CAST + ".Session", "RecordMonitor",
                                 GLib.Variant("(sa{sv})", (MONITOR, {"cursor-mode": GLib.Variant("u", 0)})), "(o)")[0]
        node = []
        self.bus.signal_subscribe(CAST, CAST + ".Stream", "PipeWireStreamAdded", self.stream, None,
                                  Gio.DBusSignalFlags.NONE, lambda *signal: node.append(signal[5][0]))
        self._remote("Start")
        self.node = self.wait_until(lambda: node and node[0], "mutter casts its screen to PipeWire")
        self._read_cast()
        # The seat gets its keyboard with the first key and its pointer with the first motion: a
        # Shift and a move to the corner now, so that the program starts with both rather than
        # losing its first input to their arrival.
        self.key("shift", True)
        self.key("shift", False)
        self.move(OUTPUT[0] - 1, OUTPUT[1] - 1)
        if self.shell:
            # GNOME Shell starts in its overview, as it does after a login: Escape leaves it once
            # its start-up is complete (a key pressed before may leave the shell stuck halfway,
            # with a cover over every window and its own keys off).
            self.wait_until(lambda: self.eval("Main.layoutManager._startingUp") == "false",
                            "GNOME Shell completes its start-up")
            self.wait_until(lambda: self.overview() is True, "GNOME Shell shows its overview")
            self.key("Escape", True)
            self.key("Escape", False)
            self.wait_until(lambda: self.overview() is False, "GNOME Shell leaves its overview on Escape")
            self.wait_until(lambda: self.eval("Main.actionMode") == str(SHELL_NORMAL_MODE),
                            "GNOME Shell is in its normal mode, its window keys on")

    def _install_extension(self, settings):
        """An extension of the test's own that turns on GNOME Shell's unsafe mode, where its Eval
        works: the window actions the shell gives only its scripts and extensions go through it."""
        folder = os.path.join(self.scratch, "data", "gnome-shell", "extensions", EXTENSION)
        os.makedirs(folder)
        self.version = version = int(self.programs.wait_until(
            lambda: subprocess.run(["gnome-shell", "--version"], capture_output=True, text=True,
                                   timeout=DEADLINE).stdout.split()[-1], "GNOME Shell says its version").split(".")[0])
        with open(os.path.join(folder, "metadata.json"), "w") as out:
            json.dump({"uuid": EXTENSION, "name": "Unsafe mode for the tests", "description": "Lets the tests call Eval",
                       "shell-version": [str(version)]}, out)
        with open(os.path.join(folder, "extension.js"), "w") as out:
            # GNOME Shell 45 made extensions modules.
            out.write(UNSAFE_MODULE if version >= 45 else UNSAFE_SCRIPT)
        with open(os.path.join(settings, "keyfile"), "a") as out:
            out.write(f"\n[org/gnome/shell]\nenabled-extensions=['{EXTENSION}']\n")
        self.env["XDG_DATA_HOME"] = os.path.join(self.scratch, "data")

    def eval(self, script):
        """Runs a script in GNOME Shell; its result, once the extension has made that possible."""
        def run():
            found = self._call_or_none("org.gnome.Shell", "/org/gnome/Shell", "org.gnome.Shell", "Eval",
                                       GLib.Variant("(s)", (script,)), "(bs)")
            return found if found and found[0] else None
        return self.wait_until(run, f"GNOME Shell runs {script!r}")[1]

    def overview(self):
        """Whether GNOME Shell shows its overview; None before it says."""
        found = self._call_or_none("org.gnome.Shell", "/org/gnome/Shell", "org.freedesktop.DBus.Properties", "Get",
                                   GLib.Variant("(ss)", ("org.gnome.Shell", "OverviewActive")), "(v)")
        return None if found is None else found[0]

    def __exit__(self, *exc):
        if getattr(self, "cast", None):
            self.cast.set_state(Gst.State.NULL)
        self.programs.stop()
        shutil.rmtree(self.scratch, ignore_errors=True)

    def _call(self, name, path, interface, method, arguments=None, reply=None):
        return self.bus.call_sync(name, path, interface, method, arguments,
                                  GLib.VariantType(reply) if reply else None, Gio.DBusCallFlags.NONE,
                                  DEADLINE * 1000, None).unpack()

    def _call_or_none(self, *arguments):
        try:
            return self._call(*arguments)
        except GLib.Error:
            return None

    def _remote(self, method, signature="()", *arguments):
        self.programs.check()
        self._call(REMOTE, self.session, REMOTE + ".Session", method, GLib.Variant(signature, arguments))

    def wait_until(self, condition, what):
        """condition()'s first true value, with D-Bus signals handled meanwhile."""
        return wait_until(condition, what, check=self.programs.check,
                          pause=lambda: GLib.MainContext.default().iteration(False) or GLib.usleep(20000))

    # The Screen that fixed_window's Hand drives.
    def move(self, x, y):
        if self.shell:
            self.eval(VIRTUAL_POINTER + f"pointer.notify_absolute_motion(now, {x}, {y}); true")
            return
        self._remote("NotifyPointerMotionAbsolute", "(sdd)", self.stream, float(x), float(y))

    def button(self, pressed):
        if self.shell:
            state = "PRESSED" if pressed else "RELEASED"
            self.eval(VIRTUAL_POINTER + f"pointer.notify_button(now, Clutter.BUTTON_PRIMARY, Clutter.ButtonState.{state}); "
                                        "true")
            return
        self._remote("NotifyPointerButton", "(ib)", fixed_window.LEFT_BUTTON, pressed)

    def key(self, name, pressed):
        self._remote("NotifyKeyboardKeycode", "(ub)", fixed_window.KEY_CODES[name], pressed)

    def _read_cast(self):
        """Keeps the newest frame of the screen cast as it comes: mutter sends one when the screen
        changes, and one joining later gets none until it changes again (only empty buffers)."""
        self.cast = Gst.parse_launch(f"pipewiresrc path={self.node} ! video/x-raw ! appsink name=frames max-buffers=4 drop=true "
                                     "sync=false")
        self.frames = self.cast.get_by_name("frames")
        self.frame = None
        self.cast.set_state(Gst.State.PLAYING)

    def _newest_frame(self):
        while sample := self.frames.emit("try-pull-sample", 0):
            if sample.get_buffer().get_size():
                self.frame = sample
        return self.frame

    def screenshot(self, path):
        """The newest frame of the screen cast, as PNG."""
        self.programs.check()
        sample = self.wait_until(self._newest_frame, "a frame of the screen cast")
        caps = sample.get_caps().get_structure(0)
        width, height, layout = caps.get_value("width"), caps.get_value("height"), caps.get_value("format")
        if layout not in ("BGRx", "BGRA", "RGBx", "RGBA"):
            raise AssertionError(f"a frame of the screen cast in a layout not read here: {layout}")
        buffer = sample.get_buffer()
        # Four bytes a pixel, rows perhaps padded: ImageMagick reads the rows whole, then crops.
        stride = buffer.get_size() // height
        subprocess.run(["convert", "-size", f"{stride // 4}x{height}", "-depth", "8", f"{layout[:3].lower()}a:-",
                        "-crop", f"{width}x{height}+0+0", "+repage", "-alpha", "off", path],
                       input=buffer.extract_dup(0, buffer.get_size()), check=True, capture_output=True,
                       timeout=DEADLINE)
        return path


def double_click_on_bar(scenario):
    """Qt's own title bar: a double-click there must not maximise the fixed-size window."""
    box = scenario.box
    scenario.hand.double_click((box[0] + 100, box[1] - 10), box)
    scenario.hand.keys(["Tab"])


def maximise_button(scenario):
    """Where Qt's bradient bar draws its maximise button: with no button there, a click on the bar.
    Qt's adwaita bar (Qt 6.8 on, on GNOME) draws none, and its close button may lie there: the
    bradient bar is the one whose window geometry starts at the surface's corner (no shadow)."""
    if scenario.declared[:2] != (0, 0):
        return
    box = scenario.box
    scenario.hand.move((box[0] + box[2] + 3 - MAXIMISE_FROM_RIGHT, box[1] - 15), box)
    start = scenario.program.mark()
    scenario.screen.button(True)
    scenario.screen.button(False)
    scenario.program.wait_until(lambda: scenario.hand.buttons(start, "1"), "the program hears the click on its bar")
    scenario.hand.keys(["Tab"])


def shortcut(*names):
    return lambda scenario: scenario.hand.shortcut(list(names))


class GnomeTest(unittest.TestCase):
    def test_desktop(self):
        """The fixed-size window refuses every maximise and tile, and survives full screen."""
        with Mutter(shell=SHELL) as mutter:
            env = dict(mutter.env, QT_QPA_PLATFORM="wayland", XDG_CURRENT_DESKTOP="GNOME")
            program = fixed_window.Client(mutter.programs, [PROGRAM], env, f"gnome-{mutter.name}-program")
            try:
                scenario = fixed_window.Scenario(self, mutter, program, f"gnome-{mutter.name}")
                scenario.start()
                pointer = [("double-click on the title bar", double_click_on_bar),
                           ("the title bar's maximise button", maximise_button)]
                for name, request in pointer:
                    # No Qt lets the program keep its title bar from asking: it is undone.
                    scenario.refused(name, request, undone=True)
                for name, request in [
                        ("Super+Up", shortcut("super", "Up")),
                        ("Alt+F10", shortcut("alt", "F10")),
                        ("Super+Left, a tile of half the screen", shortcut("super", "Left")),
                        # Bound by the test; GNOME refuses a window of fixed size full screen from
                        # its keys.
                        ("Super+F", shortcut("super", "f"))]:
                    scenario.refused(name, request)
                # GNOME Shell 43 refuses full screen to a window of fixed size from its keys and
                # menu, and one forced by a script it never ends: after unmake_fullscreen it
                # configures full screen at the normal size, and nothing after.
                if mutter.shell and mutter.version > 43:
                    def shell(script, said):
                        def run(scenario):
                            scenario.hand.wait_for_focus()
                            self.assertEqual(mutter.eval(script), said, f"GNOME Shell ran {script!r}")
                        return run
                    for turn in ("full screen and back", "full screen and back again"):
                        scenario.imposed(turn, shell(FULL_SCREEN, "true"), shell(NOT_FULL_SCREEN, "false"), OUTPUT)
                    # A maximise the shell imposes is kept, at the size it gives.
                    scenario.imposed("maximised by the shell and back", shell(MAXIMISE, "3"), shell(UNMAXIMISE, "0"),
                                     None, framed=True)
            finally:
                program.stop()


if __name__ == "__main__":
    Gst.init(None)
    unittest.main(argv=sys.argv[:1], verbosity=2)
