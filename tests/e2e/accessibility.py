# SPDX-FileCopyrightText: 2026 Prognoz pogody authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""Reading a running program from outside, through the accessibility bus screen readers use.

Run the test under dbus-run-session: start() brings up the accessibility bus in that session,
and programs started afterwards with ACCESSIBLE_ENV expose their widgets on it."""
import os
import shutil
import subprocess
import tempfile
import unittest

import gi

from desktop import Desktop
from program import DEADLINE, wait_until

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

ACCESSIBLE_ENV = {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", "QT_ACCESSIBILITY": "1",
                  "NO_AT_BRIDGE": "0"}


class Bus:
    """The accessibility bus launcher in the current D-Bus session, until stop()."""

    def __init__(self):
        # The launcher puts its socket in XDG_RUNTIME_DIR, else at one path in the home folder
        # that every other session of the same user shares and deletes when it ends: a folder
        # of our own keeps this session's bus, and the programs on it, to ourselves.
        self.runtime = tempfile.mkdtemp(prefix="prognoz-a11y-")
        os.environ["XDG_RUNTIME_DIR"] = self.runtime
        self.launcher = subprocess.Popen(
            ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # Asked before the launcher has its name, the session bus would start a second one.
        session = Gio.bus_get_sync(Gio.BusType.SESSION)

        def launched():
            if self.launcher.poll() is not None:
                raise AssertionError(f"the accessibility bus launcher ended with {self.launcher.returncode}")
            return session.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                     "NameHasOwner", GLib.Variant("(s)", ("org.a11y.Bus",)),
                                     GLib.VariantType("(b)"), Gio.DBusCallFlags.NONE, -1, None)[0]
        wait_until(launched, "the accessibility bus is up")
        Atspi.init()
        # A busy program answers late, not never: the library's own limit is under a second. A
        # program that has ended is still noticed at once, as its name leaves the bus.
        Atspi.set_timeout(DEADLINE * 1000, DEADLINE * 1000)

    def stop(self):
        self.launcher.terminate()
        self.launcher.wait()
        shutil.rmtree(self.runtime, ignore_errors=True)


def start_bus():
    """Starts the accessibility bus for this test session; call stop() on the result."""
    return Bus()


def application(name):
    """The application of that name on the bus, or None."""
    desktop = Atspi.get_desktop(0)
    desktop.clear_cache()
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_name() == name:
            # For the whole application, its menus and lists included: the mask belongs to it.
            app.set_cache_mask(Atspi.Cache.NONE)
            return app
    return None


def find_application(name, timeout=DEADLINE, check=None):
    """Waits for the application on the bus; check (say Desktop.check) gives up if it has ended."""
    return wait_until(lambda: application(name), f"the application {name!r} is on the accessibility bus",
                      timeout, check)


def dispatch_events():
    """Hands the events that have arrived so far to their listeners, without waiting for more."""
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def walk(node):
    """Every accessible below node, depth first."""
    yield node
    node.clear_cache()
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield from walk(child)


def role(node):
    return node.get_role_name()


def extents(node):
    """(x, y, width, height) on the screen."""
    box = node.get_extents(Atspi.CoordType.SCREEN)
    return box.x, box.y, box.width, box.height


def text(node):
    """The whole text of a text-bearing accessible, or None for one without text. Called through
    the text interface itself: AT-SPI 2.56's binding gives the accessible a get_text() of its own
    that takes no range."""
    if node.get_text_iface() is None:
        return None
    return Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node))


def text_of(node):
    """What a screen reader reads for a text-bearing widget: its text, else its name."""
    node.clear_cache()
    found = text(node)
    return found if found is not None else node.get_name()


def on_show(node):
    """node and every accessible on show below it, depth first. Nothing below a hidden accessible
    counts, whatever states it claims: with Qt 6.8 the items of a selector's closed list say they
    are showing, and the current one that it has the focus."""
    yield node
    node.clear_cache()
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None and child.get_state_set().contains(Atspi.StateType.SHOWING):
            yield from on_show(child)


def focused(app):
    """The accessible that has the keyboard focus in the application, among those on show, or None."""
    for node in on_show(app):
        if node.get_state_set().contains(Atspi.StateType.FOCUSED):
            return node
    return None


class Shown:
    """The accessibles that have shown on the bus since clear(), in order, until stop(). Menus are
    not children of the application on the bus: a reader learns of them as they show."""

    def __init__(self):
        self.sources = []
        self.listener = Atspi.EventListener.new(lambda event: event.detail1 and self.sources.append(event.source))
        self.listener.register("object:state-changed:showing")

    def clear(self):
        self.sources.clear()

    def of_role(self, name):
        return [node for node in self.sources if role(node) == name]

    def stop(self):
        self.listener.deregister("object:state-changed:showing")


class ProgramOnTheBus(unittest.TestCase):
    """The accessibility bus and a record of what shows on it (self.shown) for the whole class;
    for each test the program (self.program) on a desktop of its own (self.desktop) with its window
    (self.window) focused, found on the bus (self.app). A test module sets PROGRAM and ARTIFACTS,
    and NAME, which names the files the programs' output goes to; a class whose program speaks
    another language, its environment (program_env(), given the test's artefacts folder) and TITLE."""

    PROGRAM = ARTIFACTS = None
    NAME = "bus"
    TITLE = "Прогноз погоды"

    def program_env(self):
        return {}

    @classmethod
    def setUpClass(cls):
        cls.bus = start_bus()
        cls.addClassCleanup(cls.bus.stop)
        cls.shown = Shown()
        cls.addClassCleanup(cls.shown.stop)

    def setUp(self):
        self.desktop = Desktop(extra_env=ACCESSIBLE_ENV, artifacts=self.ARTIFACTS,
                               name=f"{self.NAME}-{self._testMethodName}").__enter__()
        # Also when setting up fails: a display left behind would hold the test runner's output open.
        self.addCleanup(self.desktop.__exit__, None, None, None)
        self.program = self.desktop.start(self.PROGRAM, env=self.program_env())
        self.window = self.desktop.wait_window(self.TITLE)
        self.app = find_application("prognoz", check=self.desktop.check)
        self.focus_window()

    def tearDown(self):
        self.desktop.check("the test ended")

    def focus_window(self, window=None):
        """Gives the window (the program's, if none is named) the keyboard focus, as a window
        manager does for a new window, or when a menu closes; there is none here."""
        self.desktop.run("xdotool", "windowfocus", "--sync", window or self.window)

    def wait_for(self, condition, what):
        """condition()'s first true value, with the accessibility events that arrive handed to
        their listeners between tries; fails at once if a program has ended."""
        def handled():
            dispatch_events()
            return condition()
        return self.desktop.wait_until(handled, what)

    def open_menu(self, x, y):
        """Right-clicks there; the menu that opens and its items, once they are on the bus."""
        self.shown.clear()
        self.desktop.run("xdotool", "mousemove", "--sync", str(x), str(y), "click", "3")
        menu = self.wait_for(lambda: self.shown.of_role("popup menu"), "a menu opens")[-1]
        items = self.wait_for(lambda: [n for n in walk(menu) if role(n) == "menu item"], "the menu's items appear")
        return menu, items
