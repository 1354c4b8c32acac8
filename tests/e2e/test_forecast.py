# SPDX-FileCopyrightText: 2026 Prognoz pogody authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""A person uses the real program: picks with the mouse and the keyboard, moves with Tab and to
other windows and back, types into a field, and reads the forecast back the way a screen reader
does, from outside the process."""
import os
import subprocess
import sys
import unittest

import accessibility as a11y

PROGRAM, ARTIFACTS = sys.argv[1:3]

# The five lines for the forecasts these sequences reach (headline, duration, addition codes).
# Written out here, not taken from the program; with the Cyrillic р, which the window draws (and
# hands over the bus) where the stored phrases have the Latin p.
LINES = {
    (4, 0, 2): ["Сильный ветер            ", "продержится совсем      ", "недолго (меньше суток). ",
                "Возможно будет ливень   ", "или гроза.              "],
    (2, 0, 4): ["Хорошая погода           ", "продержится совсем      ", "недолго (меньше суток). ",
                "Возможно будет оттепель.", " " * 24],
    (2, 1, 14): ["Хорошая погода           ", "продержится несколько   ", "дней.                   ",
                 "После возможно будет    ", "мороз.                  "],
    (2, 2, 1): ["Хорошая погода           ", "продержиться очень      ", "долго.                  ",
                "Возможно будет солнеч-  ", "ная погода."],
    (5, 2, 14): ["Оттепель или снегопад    ", "продержиться очень      ", "долго.                  ",
                 "После возможно будет    ", "мороз.                  "],
}
SEASON, STATUS, PERIOD, BAROMETER, CHANGE = range(5)


class ForecastFromOutsideTest(a11y.ProgramOnTheBus):
    PROGRAM, ARTIFACTS, NAME = PROGRAM, ARTIFACTS, "forecast"

    def setUp(self):
        super().setUp()
        self.x, self.y, _, _ = self.desktop.geometry(self.window)

    # --- what the user does ---
    def key(self, *keys):
        self.desktop.run("xdotool", "key", "--delay", "50", *keys)

    def type(self, text):
        self.desktop.run("xdotool", "type", "--delay", "80", text)

    def click(self, x, y):
        self.desktop.run("xdotool", "mousemove", "--sync", str(x), str(y), "click", "1")

    def selectors(self):
        found = [n for n in a11y.walk(self.app) if a11y.role(n) == "combo box"]
        self.assertEqual(len(found), 5)
        return sorted(found, key=lambda n: a11y.extents(n)[1])

    def pick_with_mouse(self, selector, row):
        combo = self.selectors()[selector]
        x, y, w, h = a11y.extents(combo)
        self.click(x + w - 6, y + h // 2)   # the button that opens the list
        def shown_items():
            items = [n for n in a11y.walk(combo) if a11y.role(n) == "list item"]
            return items if len(items) > row and a11y.extents(items[row])[3] > 0 else None
        items = self.desktop.wait_until(shown_items, "the list opens")
        ix, iy, iw, ih = a11y.extents(items[row])
        self.click(ix + iw // 2, iy + ih // 2)

    def handled(self):
        """Returns once the program has handled every key and click sent so far: it handles them
        in order, and the copy shortcut sent after them shows on the clipboard."""
        before = "до копиpования"
        subprocess.run(["xclip", "-i", "-selection", "clipboard"], input=before.encode(), env=self.desktop.env,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True, timeout=60)
        self.key("ctrl+shift+c")
        self.desktop.wait_until(
            lambda: self.desktop.run("xclip", "-o", "-selection", "clipboard", check=False) not in ("", before),
            "the forecast is copied")

    # --- what the user reads ---
    def result_lines(self):
        left = self.x + 3 + 216
        labels = [n for n in a11y.walk(self.app)
                  if a11y.role(n) == "label" and a11y.extents(n)[0] == left]
        self.assertEqual(len(labels), 5)
        return [a11y.text_of(n) for n in sorted(labels, key=lambda n: a11y.extents(n)[1])]

    def assertForecast(self, codes):
        self.handled()
        self.assertEqual(self.result_lines(), LINES[codes])

    # --- the sequences ---
    def test_mouse_pick_then_keyboard_pick(self):
        self.assertEqual(self.result_lines(), [""] * 5)
        self.pick_with_mouse(SEASON, 0)                    # "Весна"
        self.assertForecast((4, 0, 2))
        self.key("Tab", "Tab", "Tab")                      # to the barometer
        self.key("Down")                                   # nothing picked yet: "Падают"
        self.assertForecast((4, 0, 2))
        self.key("Down")                                   # "Растут"
        self.assertForecast((2, 0, 4))
        self.desktop.screenshot(os.path.join(ARTIFACTS, "forecast.png"))

    def test_typing_a_season_and_picking_empty_and_unknown_entries(self):
        self.pick_with_mouse(BAROMETER, 1)                 # rising
        self.click(*self.field(SEASON))
        self.key("ctrl+a")
        self.type("зима")                                  # typed, lower case
        self.assertForecast((2, 1, 14))
        self.pick_with_mouse(CHANGE, 3)                    # an empty item: nothing stored
        self.assertForecast((2, 1, 14))
        self.pick_with_mouse(CHANGE, 1)                    # "Медленно"
        self.assertForecast((2, 2, 1))
        self.key("shift+Tab", "shift+Tab", "shift+Tab")    # back to the present weather
        self.key("ctrl+a")
        self.type("ясно")                                  # matches no item: nothing stored
        self.assertForecast((2, 2, 1))
        self.key("ctrl+a")
        self.type("Плохая")
        self.assertForecast((5, 2, 14))
        x, y, w, h = [n for n in self.line_extents()][0]
        self.click(x + 2, y + h // 2)                      # a click on a line writes it again
        self.assertForecast((5, 2, 14))

    # Leaving a selector selects nothing: the first Down picks the first item, as on a fresh start.
    def test_tab_away_and_back_then_down_picks_the_first_item(self):
        self.wait_for_focus(SEASON)
        self.key("Tab")
        self.wait_for_focus(STATUS)
        self.key("shift+Tab")
        self.wait_for_focus(SEASON)
        self.key("Down")                                   # "Весна"
        self.assertForecast((4, 0, 2))

    def test_another_window_and_back_then_down_picks_the_first_item(self):
        self.wait_for_focus(SEASON)
        self.desktop.start("xmessage", "-geometry", "+600+500", "Другое окно")
        found = self.desktop.wait_until(lambda: set(self.desktop.windows("xmessage")), "the other window shows")
        self.focus_window(found.pop())
        self.wait_for(lambda: self.focused() is None, "the program's window has lost the focus")
        self.focus_window()
        self.wait_for_focus(SEASON)
        self.key("Down")                                   # "Весна"
        self.assertForecast((4, 0, 2))

    def focused(self):
        return a11y.focused(self.app)

    def wait_for_focus(self, selector):
        target = self.selectors()[selector]
        self.wait_for(lambda: self.focused() == target, f"selector {selector + 1} has the focus")

    def field(self, selector):
        x, y, w, h = a11y.extents(self.selectors()[selector])
        return x + 20, y + h // 2

    def line_extents(self):
        left = self.x + 3 + 216
        return sorted((a11y.extents(n) for n in a11y.walk(self.app)
                       if a11y.role(n) == "label" and a11y.extents(n)[0] == left), key=lambda e: e[1])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
