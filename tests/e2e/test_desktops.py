# SPDX-FileCopyrightText: 2026 Prognoz pogody authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The program on desktops unlike the one it was laid out on: dark, light and high-contrast themes,
an English locale, a screen of 256 colours, fractional scales. Judged from the screen's pixels and
from what the accessibility bus shows; screenshots are kept with the test's artifacts."""
import os
import re
import subprocess
import sys
import unittest
from collections import Counter

import accessibility as a11y
from desktop import Desktop

PROGRAM, ARTIFACTS = sys.argv[1:3]
TITLE = "Прогноз погоды"
# The selectors' tops in the client area, top to bottom; each is 109 by 21 at x 52.
SELECTOR_TOPS = [105, 153, 201, 249, 298]
# The client area starts inside a band of 3 pixels.
BAND = 3


def luminance(rgb):
    def channel(value):
        c = value / 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (channel(v) for v in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


def text_lines(shot, left, top, width, height):
    """The contrast of each line of text in a box with the background it is drawn on, measured on
    the text's own pixels, top to bottom. Each row of pixels has its own background, its commonest
    colour: a highlighted row's is the highlight, and a frame's or a focus rectangle's line across
    is background to itself. Columns that stand out in most rows (a frame's or a focus rectangle's
    sides) are not text. Each run of rows with pixels that stand out is a line of text, unless it
    has fewer than 20 (a corner, a separator's end); its contrast is the 90th percentile of its
    pixels': the letters' cores rather than their smoothed edges or a stray pixel."""
    rows = [[shot.pixel(x, y) for x in range(left, left + width)] for y in range(top, top + height)]
    backgrounds = [Counter(row).most_common(1)[0][0] for row in rows]
    marked = [[pixel != background for pixel in row] for row, background in zip(rows, backgrounds)]
    sides = {x for x in range(width) if sum(row[x] for row in marked) >= 0.8 * height}
    lines, line = [], []
    for row, background, stands_out in zip(rows, backgrounds, marked):
        text = [contrast(background, pixel) for x, pixel in enumerate(row) if stands_out[x] and x not in sides]
        line += text
        if line and (not text or row is rows[-1]):
            if len(line) >= 20:
                lines.append(sorted(line)[int(0.9 * (len(line) - 1))])
            line = []
    return lines


def settled_screenshot(desktop, path):
    """A screenshot once the screen has stopped changing: two in a row alike, so that a window
    just opened, or a row just under the pointer, is painted whole."""
    last = [desktop.screenshot(path)]

    def settled():
        shot = desktop.screenshot(path)
        alike, last[0] = shot.data == last[0].data, shot
        return alike
    desktop.wait_until(settled, "the screen stops changing")
    return last[0]


def popups(desktop, main_window):
    """The program's other windows on screen (an open list or menu), as geometries."""
    found = desktop.run("xdotool", "search", "--onlyvisible", "--class", "prognoz", check=False).split()
    shown = []
    for window in found:
        if window == main_window:
            continue
        try:
            geometry = desktop.geometry(window)
        except subprocess.CalledProcessError:
            continue  # closed since the search found it
        if geometry[2] > 1 and geometry[3] > 1:
            shown.append(geometry)
    return shown


def popup_geometry(desktop, main_window):
    """Where the open popup (list or menu) is, once it shows: the program's one other window."""
    found = desktop.wait_until(lambda: (lambda open: open if len(open) == 1 else None)(popups(desktop, main_window)),
                               "one popup is open")
    return found[0]


class DesktopTestCase(unittest.TestCase):
    def start(self, size="1024x768x24", env=None, program_env=None):
        """The program on a display of its own; returns the desktop and the program. The program's
        output is kept in the artefacts folder, and every wait fails at once if it has ended."""
        self.starts = getattr(self, "starts", 0) + 1
        name = f"{self.id().rsplit('.', 1)[-1]}-{self.starts}"
        desktop = Desktop(size=size, extra_env=env, artifacts=ARTIFACTS, name=name).__enter__()
        self.addCleanup(desktop.__exit__, None, None, None)
        program = desktop.start(PROGRAM, env=program_env)
        return desktop, program

    def window(self, desktop, program):
        return desktop.wait_window(TITLE)

    def assertAlive(self, desktop):
        desktop.check()


class ThemeTest(DesktopTestCase):
    THEMES = [
        ("reference", {}),
        ("adwaita-dark", {"QT_QPA_PLATFORMTHEME": "gtk3", "GTK_THEME": "Adwaita:dark"}),
        ("adwaita", {"QT_QPA_PLATFORMTHEME": "gtk3", "GTK_THEME": "Adwaita"}),
        ("high-contrast", {"QT_QPA_PLATFORMTHEME": "gtk3", "GTK_THEME": "HighContrast"}),
    ]

    def test_fields_lists_and_menus_read_at_least_4_5_to_1_under_every_theme(self):
        for name, theme in self.THEMES:
            with self.subTest(theme=name):
                desktop, program = self.start(env=theme)
                window = self.window(desktop, program)
                x, y, _, _ = desktop.geometry(window)
                left, top = x + BAND, y + BAND
                shot = settled_screenshot(desktop, os.path.join(ARTIFACTS, f"theme-{name}.png"))
                for selector_top in SELECTOR_TOPS:
                    # The field's text, inside its frame and left of the arrow button.
                    lines = text_lines(shot, left + 54, top + selector_top + 3, 80, 15)
                    self.assertEqual(len(lines), 1, f"lines of text in the field at {selector_top}")
                    self.assertGreaterEqual(lines[0], 4.5, f"field at {selector_top}")

                # The season's list, open, with the pointer over its second row.
                desktop.run("xdotool", "mousemove", "--sync", str(left + 152), str(top + 115), "click", "1")
                lx, ly, lw, lh = popup_geometry(desktop, window)
                desktop.run("xdotool", "mousemove", "--sync", str(lx + lw // 2), str(ly + lh * 3 // 8))
                shot = settled_screenshot(desktop, os.path.join(ARTIFACTS, f"theme-{name}-list.png"))
                lines = text_lines(shot, lx + 2, ly + 2, lw - 4, lh - 4)
                self.assertEqual(len(lines), 4, "lines of text in the list")
                for row, ratio in enumerate(lines):
                    self.assertGreaterEqual(ratio, 4.5, f"list row {row + 1}")
                desktop.run("xdotool", "key", "Escape")
                desktop.wait_until(lambda: not popups(desktop, window), "the list closes")

                # The field's own context menu: its one enabled item at least.
                desktop.run("xdotool", "mousemove", "--sync", str(left + 70), str(top + 115), "click", "3")
                mx, my, mw, mh = popup_geometry(desktop, window)
                shot = settled_screenshot(desktop, os.path.join(ARTIFACTS, f"theme-{name}-menu.png"))
                # Right of the column the items' icons take, which are not text.
                lines = text_lines(shot, mx + 26, my + 2, mw - 28, mh - 4)
                self.assertGreaterEqual(max(lines, default=1), 4.5, f"the menu's lines: {lines}")
                self.assertAlive(desktop)


class RussianTest(DesktopTestCase):
    @classmethod
    def setUpClass(cls):
        cls.bus = a11y.start_bus()

    @classmethod
    def tearDownClass(cls):
        cls.bus.stop()

    def test_field_menu_speaks_russian_under_an_english_locale(self):
        shown = a11y.Shown()
        self.addCleanup(shown.stop)
        desktop, program = self.start(env=a11y.ACCESSIBLE_ENV,
                                      program_env={"LANG": "C", "LC_ALL": "C", "LANGUAGE": ""})
        app = a11y.find_application("prognoz", check=desktop.check)
        combos = sorted((n for n in a11y.walk(app) if a11y.role(n) == "combo box"), key=lambda n: a11y.extents(n)[1])
        self.assertEqual(len(combos), 5)
        x, y, width, height = a11y.extents(combos[0])
        desktop.run("xdotool", "mousemove", "--sync", str(x + width // 3), str(y + height // 2), "click", "3")

        def menu_items():
            a11y.dispatch_events()
            for menu in shown.of_role("popup menu"):
                # An item's name ends in its shortcut after a tab, "Ctrl+C" in every language.
                items = [n.get_name().partition("\t")[0] for n in a11y.walk(menu) if a11y.role(n) == "menu item"]
                if items:
                    return items
            return None
        items = desktop.wait_until(menu_items, "the field's menu shows its items")
        self.assertAlive(desktop)
        self.assertIn("Копировать", items)
        self.assertIn("Выделить всё", items)
        self.assertEqual([item for item in items if re.search("[A-Za-z]", item)], [])


class ScreenTest(DesktopTestCase):
    def test_a_display_qt_cannot_paint_is_refused_with_one_line(self):
        for depth, refused in [(8, True), (15, False), (16, False), (24, False)]:
            with self.subTest(depth=depth):
                desktop, program = self.start(size=f"1024x768x{depth}")
                if refused:
                    program.wait_exit()
                    error = program.output()
                    self.assertEqual(program.returncode, 1, error)
                    self.assertEqual(error.count("\n"), 1, error)
                    self.assertRegex(error, r"^prognoz: cannot draw on this display: it has 8 bits per pixel")
                else:
                    self.window(desktop, program)
                    self.assertAlive(desktop)

    def test_photograph_is_smooth_at_fractional_scales(self):
        for scale in ["1.25", "1.5", "1.75"]:
            with self.subTest(scale=scale):
                desktop, program = self.start(program_env={"QT_SCALE_FACTOR": scale})
                x, y, _, _ = desktop.geometry(self.window(desktop, program))
                shot = settled_screenshot(desktop, os.path.join(ARTIFACTS, f"scale-{scale}.png"))
                self.assertAlive(desktop)
                # The photograph below the epigraph, a few pixels in from its edges; no forecast
                # is shown yet. Copied pixels make neighbours equal: at 1.5 a third of them.
                s = float(scale)
                left, top = x + round((BAND + 212) * s), y + round((BAND + 80) * s)
                right, bottom = x + round((BAND + 469) * s), y + round((BAND + 304) * s)
                pairs = [(shot.pixel(px, py), shot.pixel(px + 1, py))
                         for py in range(top, bottom) for px in range(left, right - 1)]
                equal = sum(a == b for a, b in pairs) / len(pairs)
                self.assertLess(equal, 0.06)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
