# SPDX-FileCopyrightText: 2026 Prognoz pogody authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""A person who uses the program with a screen reader and the keyboard alone: what the reader finds
for each control, what it is told when the forecast changes, and the copy of the forecast, read back
from the clipboard. The program is read from outside, over the accessibility bus: in Russian, and in
English under en_US.UTF-8 (one class a process, as each starts its own bus)."""
import os
import subprocess
import sys
import unittest

import accessibility as a11y
from gi.repository import Atspi

from screen_reader import locale_env

PROGRAM, ARTIFACTS = sys.argv[1:3]

# The selectors' captions, top to bottom.
CAPTIONS = ["ВРЕМЯ ГОДА:", "СОСТОЯНИЕ ПОГОДЫ:", "ДАВНО ЛИ СТОИТ ТАКАЯ ПОГОДА ?", "ПОКАЗАНИЯ БАРОМЕТРА:",
            "КАК МЕНЯЮТСЯ ЭТИ ПОКАЗАНИЯ?"]
SEASON, STATUS, PERIOD, BAROMETER, CHANGE = range(5)

EPIGRAPH = ("   Когда  после  достаточно   долгого   периода       \n"
            "хорошей  погоды   барометр начинает быстро и  \n"
            "непрерывно падать - это верный признак дождя.\n"
            "   А. ЛЕСНОЙ <<Берёзовая роща>>\n")

# The forecasts as plain sentences, as read out and copied: in proper Russian, with the Cyrillic р
# that the window draws where the stored phrases have the Latin p.
WIND = "Сильный ветер продержится совсем недолго (меньше суток). Возможно будет ливень или гроза."
THAW = "Хорошая погода продержится совсем недолго (меньше суток). Возможно будет оттепель."
FROST = "Хорошая погода продержится несколько дней. После возможно будет мороз."
SUNNY = "Хорошая погода продержиться очень долго. Возможно будет солнечная погода."

# A keyboard-only session, step by step: the keys (or text typed), the selector they act on, and
# the forecast afterwards, or None where the step leaves the forecast as it was.
SESSION = [
    (["Down"], None, SEASON, WIND),                               # "Весна": the first forecast
    (["Tab", "Tab", "Tab", "Down"], None, BAROMETER, None),       # "Падают": as the record held
    (["Down"], None, BAROMETER, THAW),                            # "Растут"; second line blank
    (["shift+Tab"] * 3 + ["ctrl+a"], "зима", SEASON, FROST),      # typed, announced once
    (["Tab"] * 4 + ["Down", "Down"], None, CHANGE, SUNNY),        # "Медленно"; "солнеч-" + "ная"
]


class ScreenReaderAndKeyboardTest(a11y.ProgramOnTheBus):
    PROGRAM, ARTIFACTS, NAME = PROGRAM, ARTIFACTS, "accessibility"
    CAPTIONS, EPIGRAPH, SESSION, WIND = CAPTIONS, EPIGRAPH, SESSION, WIND
    COPY, SPRING, HEADLINE = "Копировать прогноз", "Весна", "Сильный"

    def setUp(self):
        super().setUp()
        self.wait_for(lambda: self.focused() == self.selectors()[SEASON], "the first selector has the focus")

    # --- helpers ---
    def settled(self):
        """Returns once every event the program sent before answering this has been handed on: it
        sends its events and its answers in order."""
        self.selectors()
        a11y.dispatch_events()

    def key(self, *keys):
        self.desktop.run("xdotool", "key", "--delay", "60", *keys)

    def type(self, text):
        self.desktop.run("xdotool", "type", "--delay", "80", text)

    def selectors(self):
        found = [n for n in a11y.walk(self.app) if a11y.role(n) == "combo box"]
        return sorted(found, key=lambda n: a11y.extents(n)[1])

    def focused(self):
        return a11y.focused(self.app)

    def notifications(self):
        """The messages of the notifications shown since self.shown was last cleared."""
        found = []
        for source in self.shown.sources:
            if a11y.role(source) == "notification":
                source.clear_cache()
                found.append(a11y.text_of(source.get_child_at_index(0)))
        return found

    def set_clipboard(self, text):
        # xclip stays behind to serve the text, so it must not hold our pipes.
        subprocess.run(["xclip", "-i", "-selection", "clipboard"], input=text.encode(), env=self.desktop.env,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True, timeout=60)

    def clipboard(self):
        return self.desktop.run("xclip", "-o", "-selection", "clipboard", check=False)

    def copied(self, *keys, before="до копиpования"):
        """What the clipboard holds once those keys, which should copy something, have done so."""
        self.set_clipboard(before)
        self.key(*keys)

        def changed():
            text = self.clipboard()
            return text if text not in ("", before) else None
        return self.wait_for(changed, "something is copied")

    def open_context_menu(self, x, y):
        """Right-clicks there; the menu's one item, as a reader finds it."""
        _, items = self.open_menu(x, y)
        self.assertEqual([item.get_name() for item in items], [self.COPY])
        return items[0]

    def photograph_point(self):
        photo = [n for n in a11y.walk(self.app) if a11y.role(n) == "filler" and a11y.extents(n)[2:] == (265, 292)]
        self.assertEqual(len(photo), 1)
        x, y, _, _ = a11y.extents(photo[0])
        return x + 200, y + 40   # above the result lines

    # --- what the reader finds ---
    def test_each_selector_is_labelled_by_its_caption(self):
        for selector, caption in zip(self.selectors(), self.CAPTIONS):
            with self.subTest(caption=caption):
                relations = {r.get_relation_type(): [r.get_target(i) for i in range(r.get_n_targets())]
                             for r in selector.get_relation_set()}
                labels = relations.get(Atspi.RelationType.LABELLED_BY, [])
                self.assertEqual([label.get_name() for label in labels], [caption])
                back = {r.get_relation_type(): [r.get_target(i) for i in range(r.get_n_targets())]
                        for r in labels[0].get_relation_set()}
                self.assertEqual(back.get(Atspi.RelationType.LABEL_FOR), [selector])

    def test_epigraph_is_readable_text_that_cannot_be_edited(self):
        memo = [n for n in a11y.walk(self.app) if a11y.role(n) == "text" and a11y.extents(n)[2:] == (265, 64)]
        self.assertEqual(len(memo), 1)
        self.assertEqual(a11y.text_of(memo[0]), self.EPIGRAPH)
        states = memo[0].get_state_set()
        self.assertTrue(states.contains(Atspi.StateType.SHOWING))
        self.assertFalse(states.contains(Atspi.StateType.EDITABLE))

    # --- a keyboard-only session ---
    def test_each_new_forecast_is_announced_once_as_a_notification_and_can_be_copied(self):
        self.set_clipboard("до пpогноза")
        self.key("ctrl+shift+c")                       # nothing to copy yet
        forecast = None
        for keys, text, selector, expected in self.SESSION:
            with self.subTest(keys=keys, text=text):
                self.shown.clear()
                self.key(*keys)
                if text:
                    self.type(text)
                target = self.selectors()[selector]
                self.wait_for(lambda: self.focused() == target, "the step's selector has the focus")
                if expected is not None:
                    self.wait_for(self.notifications, "the forecast is announced")
                if forecast is None:
                    # The keys are handled in order: the shortcut before the first forecast was.
                    self.assertEqual(self.clipboard(), "до пpогноза")
                forecast = expected or forecast
                # Sent after the step's keys, the copy shows once they have all been handled.
                self.assertEqual(self.copied("ctrl+shift+c"), forecast)
                self.settled()
                self.assertEqual(self.notifications(), [expected] if expected else [])
                # The notification leaves the focus where it was, and no selector carries the forecast.
                self.assertEqual(self.focused(), target)
                self.assertEqual([s.get_description() for s in self.selectors()], [""] * 5)

    def test_ctrl_c_in_a_field_still_copies_the_field(self):
        self.key("Down")                               # a forecast to copy
        self.assertEqual(self.copied("ctrl+shift+c"), self.WIND)
        self.assertEqual(self.copied("ctrl+a", "ctrl+c"), self.SPRING)

    def test_context_menu_of_the_photograph_and_its_lines_copies_the_forecast(self):
        x, y = self.photograph_point()
        item = self.open_context_menu(x, y)
        self.assertFalse(item.get_state_set().contains(Atspi.StateType.ENABLED), "copy before any forecast")
        self.key("Escape")
        self.wait_for(lambda: item.clear_cache() or not item.get_state_set().contains(Atspi.StateType.SHOWING),
                      "the menu closes")
        self.focus_window()

        # The menu took the focus for a moment; a selector that loses it selects nothing, so Down
        # still picks the first item, "Весна", as on a fresh start.
        self.key("Down")
        self.assertEqual(self.copied("ctrl+shift+c"), self.WIND)
        headline = [n for n in a11y.walk(self.app) if a11y.role(n) == "label" and a11y.text_of(n).startswith(self.HEADLINE)]
        hx, hy, hw, hh = a11y.extents(headline[0])
        for where, point in [("photograph", (x, y)), ("headline", (hx + hw // 2, hy + hh // 2))]:
            with self.subTest(where=where):
                item = self.open_context_menu(*point)
                self.assertTrue(item.get_state_set().contains(Atspi.StateType.ENABLED))
                self.assertEqual(self.copied("Down", "Return"), self.WIND)
                self.focus_window()


class EnglishScreenReaderAndKeyboardTest(ScreenReaderAndKeyboardTest):
    """The same user with the desktop in English."""
    NAME, TITLE = "accessibility-english", "Weather Forecast"
    CAPTIONS = ["SEASON:", "WEATHER NOW:", "HOW LONG HAS IT LASTED?", "BAROMETER READINGS:",
                "HOW FAST ARE THEY CHANGING?"]
    EPIGRAPH = ("When, after a long spell of fine weather,\n"
                "the barometer begins to fall quickly\n"
                "and steadily, it is a sure sign of rain.\n"
                "   A. LESNOY <<The Birch Grove>>\n")
    WIND = "Strong wind will not last long (less than a day). Possibly showers or thunderstorms."
    SESSION = [
        (["Down"], None, SEASON, WIND),
        (["Tab", "Tab", "Tab", "Down"], None, BAROMETER, None),
        (["Down"], None, BAROMETER, "Fair weather will not last long (less than a day). Possibly a thaw."),
        (["shift+Tab"] * 3 + ["ctrl+a"], "winter", SEASON, "Fair weather will last for several days. Later, possibly frost."),
        (["Tab"] * 4 + ["Down", "Down"], None, CHANGE,
         "Fair weather will last for a very long time. Possibly sunny weather."),
    ]
    COPY, SPRING, HEADLINE = "Copy Forecast", "Spring", "Strong wind"

    def program_env(self):
        return locale_env(os.path.join(self.ARTIFACTS, "locales"), "en_US")


if __name__ == "__main__":
    # The test classes to run may follow the two arguments.
    unittest.main(argv=sys.argv[:1] + sys.argv[3:], verbosity=2)
