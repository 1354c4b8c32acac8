# SPDX-FileCopyrightText: 2026 Prognoz pogody authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The fixed-size window on a full desktop compositor, whatever drives its input and takes its
screenshots: what a person may do to its size there, and what the window must be afterwards.

A desktop (GNOME's, KDE's) gives this module a Screen: raw input (the pointer moved to a point of
the screen, the left button, a key by its evdev code) and screenshots. On it a Hand does what a
person does, confirming every step from the program's own Wayland log before anything is judged;
the Scenario then walks the window through each request, judging sizes from the log and what is
drawn from screenshots."""
import os
import re
import signal
import subprocess

from desktop import Image
from program import DEADLINE
import wayland_log

WIDTH, HEIGHT = 483, 346            # the client area and its band, all in the window colour
# The photograph's box with the five result lines over it, from the client area's top left.
RESULTS = (3 + 208, 3 + 16, 477 - 208, 308 - 16)
# Below the selectors, in the window colour: a click there activates the window and leaves the
# focus in the season's selector.
BLANK = (30, 335)
LEFT_BUTTON = 272                   # evdev's BTN_LEFT
# evdev's codes of the keys the tests press, as the program hears them.
KEY_CODES = {"Down": 108, "Tab": 15, "Up": 103, "Left": 105, "Right": 106, "super": 125, "shift": 42,
             "alt": 56, "Escape": 1, "ctrl": 29, "f": 33, "F10": 68, "PageUp": 104, "F11": 87}
# Qt's default: two presses closer in time are a double-click.
DOUBLE_CLICK_MS = 400


class Client:
    """The program as a Wayland client among a desktop's programs (a Programs), with its protocol
    log read back as it is written."""

    def __init__(self, programs, command, env, name, **popen):
        self.programs = programs
        self.program = programs.start(command, dict(env, WAYLAND_DEBUG="client"), f"the program ({name})",
                                      log=f"{name}.log", leave_out=wayland_log.LINE.pattern, **popen)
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
        return wayland_log.messages(self.lines(since), since)

    def received(self, interface, name, since=0):
        return [m for m in self.messages(since) if not m.sent and m.interface == interface and m.name == name]

    def sent(self, interface, name, since=0):
        return [m for m in self.messages(since) if m.sent and m.interface == interface and m.name == name]

    def geometry(self):
        """The window geometry it declared last: (x, y, width, height) on its surface."""
        found = self.sent("xdg_surface", "set_window_geometry")
        return tuple(map(int, found[-1].arguments)) if found else None

    def wait_until(self, condition, what, timeout=DEADLINE):
        return self.programs.wait_until(condition, what, timeout)

    def stop(self):
        self.program.stop(signal.SIGKILL)
        self.reader.close()


def blue_box(path):
    """(left, top, width, height) of the box around everything in the window colour on a
    screenshot; None where there is none."""
    box = subprocess.run(["convert", path, "-fill", "black", "+opaque", "#0000ff", "-bordercolor", "black",
                          "-border", "1", "-format", "%@", "info:"],
                         check=True, capture_output=True, text=True, timeout=DEADLINE).stdout
    width, height, left, top = map(int, re.match(r"(\d+)x(\d+)\+(\d+)\+(\d+)", box).groups())
    return None if width * height <= 1 else (left - 1, top - 1, width, height)


def results(box, image):
    """The pixels of the photograph's box with the forecast over it, in a client area at box."""
    left, top = box[0] + RESULTS[0], box[1] + RESULTS[1]
    height = max(0, min(RESULTS[3], box[3] - RESULTS[1]))
    return b"".join(image.data[3 * ((top + y) * image.width + left):3 * ((top + y) * image.width + left + RESULTS[2])]
                    for y in range(height))


class Hand:
    """A person's mouse and keyboard on a Screen. Each step waits until the program has heard it
    (its Wayland log): a step that did not arrive fails and says so.

    Where the program's surface lies is learnt once, by the first move onto its client area: the
    title bar and frame Qt draws around that area differ between Qt's decorations."""

    def __init__(self, screen, program):
        self.screen, self.program = screen, program
        self.inset = None       # the client area's top left on the program's surface

    def pointer(self, until=None):
        """Where the program last heard the pointer on its surface (up to a mark, where given); None
        when off it."""
        where = None
        for message in self.program.messages():
            if until is not None and message.line >= until:
                break
            if message.sent or message.interface != "wl_pointer":
                continue
            if message.name == "enter":
                where = tuple(float(value) for value in message.arguments[2:4])
            elif message.name == "motion":
                where = tuple(float(value) for value in message.arguments[1:3])
            elif message.name == "leave":
                where = None
        return where

    def expected(self, box, point):
        return (point[0] - box[0] + self.inset[0], point[1] - box[1] + self.inset[1])

    def move(self, point, box, on_surface=True):
        """Moves the pointer to a point of the screen, the client area being at box, and waits
        until the program hears it there on its surface, or, off_surface, off it."""
        start = self.program.mark()
        self.screen.move(*point)
        inside = box[0] <= point[0] < box[0] + box[2] and box[1] <= point[1] < box[1] + box[3]
        if self.inset is None:
            if not inside:
                raise AssertionError("the first move must be onto the client area")
            # A window still appearing may not learn of a pointer that arrived before it: the
            # pointer goes there again now and then until the program hears it. Then it moves to
            # the point from beside it, and the motion the program hears, the only one that
            # differs from beside by that step, tells where the client area lies on its surface.
            beside = (point[0] + 5, point[1])
            tries = []

            def entered():
                tries.append(None)
                if len(tries) % 20 == 1:
                    self.screen.move(*beside)
                return self.pointer() is not None
            self.program.wait_until(entered, f"the program hears the pointer over its window at {beside} on the screen")

            start = self.program.mark()
            sent = []

            def settled():
                if len(sent) % 20 == 0:
                    self.screen.move(*beside)
                    self.screen.move(*point)
                sent.append(None)
                heard = [self.pointer(until=start)] + [
                    tuple(map(float, m.arguments[1:3])) for m in self.program.received("wl_pointer", "motion", start)]
                for before, after in zip(heard, heard[1:]):
                    if before and (round(before[0] - after[0]), round(before[1] - after[1])) == (5, 0):
                        return after
                return None
            where = self.program.wait_until(settled, f"the program hears the pointer moved to {point} from beside it")
            self.inset = (round(where[0]) - (point[0] - box[0]), round(where[1]) - (point[1] - box[1]))
            return

        def heard():
            where = self.pointer()
            if not on_surface:
                return where is None
            return where is not None and all(abs(a - b) < 1 for a, b in zip(where, self.expected(box, point)))
        self.program.wait_until(heard, lambda: f"the program hears the pointer at {point} on the screen, "
                                               f"{self.expected(box, point) if on_surface else 'off its surface'} "
                                               f"(it last heard it at {self.pointer()} on its surface)")

    def double_click(self, point, box, attempts=5):
        """Two clicks at a point of the program's surface (its title bar), heard as a double-click:
        both presses and releases arrive, the presses closer than the double-click interval by the
        compositor's clock; a delivery spaced out by a busy machine is made again. Its mark."""
        self.move(point, box)
        for _ in range(attempts):
            start = self.program.mark()
            presses = []
            for click in range(2):
                self.screen.button(True)
                self.screen.button(False)
                # A press on the bar may start a move of the compositor's, which takes the release:
                # the next press reaches the bar only once the move has ended.
                presses = self.program.wait_until(
                    lambda: len(self.buttons(start, "1")) > click and self.buttons(start, "1"),
                    lambda: f"the program hears press {click + 1} of the left button at {point} on the screen")
                pressed = presses[-1].line
                ended = self.program.wait_until(
                    lambda: ("released" if self.buttons(pressed, "0") or self.program.received("wl_pointer", "enter", pressed)
                             else "moving" if self.program.sent("xdg_toplevel", "move", pressed) else None),
                    "the program hears the click's release, or asks the compositor to move the window")
                if ended == "moving":
                    # The compositor hands the pointer back afterwards (mutter 48) or keeps silent
                    # (mutter 43): either way, a key heard after the release shows the move has
                    # ended, as the compositor handles its input in order.
                    self.keys(["Tab"])
            apart = int(presses[1].arguments[1]) - int(presses[0].arguments[1])
            if apart < DOUBLE_CLICK_MS:
                return start
        raise AssertionError(f"could not deliver a double-click in {attempts} tries: its presses arrived "
                             f"{apart} ms apart, the last time")

    def buttons(self, since, state):
        return [m for m in self.program.received("wl_pointer", "button", since)
                if m.arguments[2:] == [str(LEFT_BUTTON), state]]

    def click(self, point, box):
        """A click on the client area, heard pressed and released."""
        self.move(point, box)
        start = self.program.mark()
        self.screen.button(True)
        self.screen.button(False)
        self.program.wait_until(lambda: self.buttons(start, "1") and self.buttons(start, "0"),
                                "the program hears the left button pressed and released")

    def keys(self, names, heard=None):
        """Presses keys together and lets them go; waits until the program hears the keys heard
        (by default all) pressed and released: keys the compositor takes it does not hear."""
        start = self.press(names)
        heard = names if heard is None else heard

        def arrived():
            keys = [m.arguments[2:] for m in self.program.received("wl_keyboard", "key", start)]
            return all([str(KEY_CODES[name]), state] in keys for name in heard for state in "10")
        self.program.wait_until(arrived, f"the program hears {', '.join(heard)} pressed and released "
                                         f"(sent: {'+'.join(names)})")
        return start

    def focused(self):
        """Whether the program holds the keyboard focus: a key sent before it does is lost (the
        compositor may give the seat its keyboard only with the first key)."""
        focus = False
        for message in self.program.messages():
            if not message.sent and message.interface == "wl_keyboard" and message.name in ("enter", "leave"):
                focus = message.name == "enter"
        return focus

    def wait_for_focus(self):
        self.program.wait_until(self.focused, "the program has the keyboard focus")

    def shortcut(self, names):
        """A key binding of the compositor's, then Tab: the compositor handles its input in order,
        so once the program hears the Tab the binding has been handled, whatever it did. The
        compositor must have taken the binding's key: one the program hears reached no binding."""
        start = self.press(names)
        self.keys(["Tab"])
        key = [str(KEY_CODES[names[-1]]), "1"]
        if key in [m.arguments[2:] for m in self.program.received("wl_keyboard", "key", start)]:
            raise AssertionError(f"the compositor did not take {'+'.join(names)}: the program heard {names[-1]}")
        return start

    def press(self, names):
        """Presses keys together and lets them go, once the program has the focus; the mark
        before."""
        self.wait_for_focus()
        start = self.program.mark()
        for name in names:
            self.screen.key(name, True)
        for name in reversed(names):
            self.screen.key(name, False)
        return start


class Scenario:
    """What a person may do to the window's size on one desktop, one program, in order. The
    desktop's test gives a Screen, the program started on it, and its own requests."""

    def __init__(self, test, screen, program, prefix):
        self.test, self.screen, self.program, self.prefix = test, screen, program, prefix
        self.hand = Hand(screen, program)

    def look(self, name):
        """The client area's box on the screen (None if not shown) and the screenshot's pixels."""
        path = self.screen.screenshot(os.path.join(self.screen.artifacts, f"{self.prefix}-{name}.png"))
        box = blue_box(path)
        return box, Image.load(path) if box else None

    def wait_for_window(self, size, name, forecast=None):
        """Waits until the client area shows at that size (None: any that holds the layout), the
        same in two screenshots in a row, with that forecast where one is given; its box and the
        forecast's pixels."""
        seen = {}

        def fits(box):
            return box and (box[2:] == size or (size is None and box[2] >= WIDTH and box[3] >= HEIGHT))

        def shown():
            last = seen.get("results")
            seen["box"], image = self.look(name)
            seen["results"] = results(seen["box"], image) if fits(seen["box"]) else None
            return (seen["results"] is not None and seen["results"] == last
                    and (forecast is None or seen["results"] == forecast))
        self.program.wait_until(shown, lambda: f"the window shows at {size} whole" + (" with its forecast" if forecast else "")
                                               + f" ({name}; its blue box: {seen.get('box')})")
        return seen["box"], seen["results"]

    def start(self):
        """The window whole at its size, then a forecast picked by a key after a click on the
        window."""
        box, empty = self.wait_for_window((WIDTH, HEIGHT), "start")
        self.declared = self.program.geometry()
        self.hand.click((box[0] + BLANK[0], box[1] + BLANK[1]), box)
        self.hand.keys(["Down"])            # "Весна"
        seen = {}

        def forecast_shown():
            seen["box"], seen["results"] = self.wait_for_window((WIDTH, HEIGHT), "forecast")
            return seen["results"] != empty
        self.program.wait_until(forecast_shown, "a forecast is shown")
        self.box, self.forecast = seen["box"], seen["results"]
        limits = [self.program.sent("xdg_toplevel", name) for name in ("set_min_size", "set_max_size")]
        self.test.assertTrue(all(limits), "the window declares its least and largest size")
        self.test.assertEqual(limits[0][-1].arguments, limits[1][-1].arguments, "the window is declared fixed")

    def refused(self, name, request, undone=False):
        """A request the window must refuse or the compositor must decline: afterwards the program
        has asked for no other state, declares the geometry it had, and shows itself whole at its
        size with its forecast. Where undone, the request is Qt's own title bar's, which asks to
        maximise before the program hears of it: the program must then ask to leave maximised."""
        start = self.program.mark()
        request(self)
        if undone:
            maximised = self.program.sent("xdg_toplevel", "set_maximized", start)
            if maximised:
                self.program.wait_until(
                    lambda: self.program.sent("xdg_toplevel", "unset_maximized", maximised[0].line),
                    f"{name}: Qt's title bar asked to maximise, and the program asks to leave maximised")
        else:
            self.test.assertFalse(self.program.sent("xdg_toplevel", "set_maximized", start),
                                  f"{name}: the program asked to be maximised")
        self.box, _ = self.wait_for_window((WIDTH, HEIGHT), re.sub(r"\W+", "-", name), self.forecast)
        self.test.assertEqual(self.program.geometry(), self.declared, f"{name}: the window geometry changed")

    def imposed(self, name, on, off, size, framed=False):
        """A state the compositor imposes (on) and takes back (off): the window takes the size it is
        configured to (that size, or, where None, the first it is given), whole, and comes back
        whole at its own with the forecast kept. Where framed (maximised), the size holds Qt's
        title bar: the window declares that geometry, and shows its layout whole within it."""
        slug = re.sub(r"\W+", "-", name)
        start = self.program.mark()
        on(self)

        def configured():
            sizes = [tuple(map(int, m.arguments[:2])) for m in self.program.received("xdg_toplevel", "configure", start)]
            return next((found for found in sizes if found == size or (size is None and found != (0, 0))), None)
        size = self.program.wait_until(configured, f"{name}: the compositor configures the window to "
                                                   f"{size or 'a size'}")
        if framed:
            self.program.wait_until(lambda: self.program.geometry()[2:] == size,
                                    lambda: f"{name}: the window declares the geometry {size} "
                                            f"(it declares {self.program.geometry()})")
        self.wait_for_window(None if framed else size, slug, self.forecast)
        start = self.program.mark()
        off(self)
        self.program.wait_until(lambda: self.program.received("xdg_toplevel", "configure", start),
                                f"{name}, undone: the compositor configures the window again")
        self.box, _ = self.wait_for_window((WIDTH, HEIGHT), f"{slug}-back", self.forecast)
        self.test.assertEqual(self.program.geometry(), self.declared, f"{name}, undone: the window geometry")
