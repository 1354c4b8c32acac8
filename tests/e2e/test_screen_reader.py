# SPDX-FileCopyrightText: 2026 Prognoz pogody authors <authors@prognozpogody.org>
# SPDX-License-Identifier: GPL-3.0-or-later

"""A blind user's keyboard session with Orca, the screen reader, judged by what Orca says and writes
to a braille display (its debug log): each new forecast is spoken once, right after the pick or the
typing that made it and after the selector's new value, and shown on the braille display; an
unchanged forecast is not spoken again, nor an old one on coming back to a selector; each selector
is still announced by its caption, its kind and its value. Orca in Russian says no word that mixes
Latin and Cyrillic letters (it would read the Latin letter in English)."""
import re
import sys
import unittest

import accessibility as a11y
from desktop import Desktop
from screen_reader import Braille, ScreenReader, keysyms
from words import mixed_script_words

PROGRAM, ARTIFACTS = sys.argv[1:3]
TITLE = "Прогноз погоды"

# How Orca 43 in English names an editable combo box after its caption.
SEASON, STATUS, PERIOD, BAROMETER = (caption + " editable combo box." for caption in (
    "ВРЕМЯ ГОДА:", "СОСТОЯНИЕ ПОГОДЫ:", "ДАВНО ЛИ СТОИТ ТАКАЯ ПОГОДА ?", "ПОКАЗАНИЯ БАРОМЕТРА:"))
# What it says of a notification before the forecast inside, in either language.
NOTIFICATION = {True: "notification.", False: "уведомление."}
# What Orca says in English only; the Russian run expects the rest.
ENGLISH = re.compile("[A-Za-z]")

# The forecasts, spoken in proper Russian: the Cyrillic р, which the window draws where the stored
# phrases have the Latin p.
WIND = "Сильный ветер продержится совсем недолго (меньше суток). Возможно будет ливень или гроза."
THAW = "Хорошая погода продержится совсем недолго (меньше суток). Возможно будет оттепель."
FROST = "Хорошая погода продержится несколько дней. После возможно будет мороз."
THAW_AFTER_BAD = "Плохая погода продержится совсем недолго (меньше суток). Возможно будет оттепель."
# Any forecast, in either spelling of the letter er: every one says how long the weather holds.
ANY_FORECAST = re.compile("[Пп][pр]оде[pр]ж")

# The session, step by step: what the user does (keys, then text typed), what Orca must say in
# this order (among other things: key names, selection news), and the forecast it must then say
# once, after all of those, or None where the forecast stays as it was.
SESSION = [
    ("Down in the season: Весна, the text already in the field", ["Down"], None, [], WIND),
    ("Tab", ["Tab"], None, [STATUS, "Хорошая."], None),
    ("Tab", ["Tab"], None, [PERIOD, "Недавно."], None),
    ("Tab to the barometer", ["Tab"], None, [BAROMETER, "Падают."], None),
    ("Down: Падают, as the forecast already has it", ["Down"], None, [], None),
    ("Down: Растут", ["Down"], None, ["Растут"], THAW),
    ("opening the list", ["alt+Down"], None, ["List with 3 items."], None),
    ("re-picking Растут in the list", ["Return"], None, [BAROMETER, "Растут."], None),
    ("Shift+Tab back to a selector", ["shift+Tab"], None, [PERIOD, "Недавно."], None),
    ("Shift+Tab", ["shift+Tab"], None, [STATUS, "Хорошая."], None),
    ("typing плохая", ["ctrl+a"], "плохая", ["я "], THAW_AFTER_BAD),
    ("typing хорошая on a Russian keyboard", ["ctrl+a"], "хорошая", ["я "], THAW),
    ("typing on, to match nothing", [], "!", [], None),
    ("Shift+Tab to the season", ["shift+Tab"], None, [SEASON, "Весна."], None),
    ("typing зима", ["ctrl+a"], "зима", ["а "], FROST),
]


def heard(spoken, expected):
    """Whether Orca said all that is expected, in this order."""
    at = 0
    for text in expected:
        try:
            at = spoken.index(text, at) + 1
        except ValueError:
            return False
    return True


class ScreenReaderSessionTest(unittest.TestCase):
    def start(self, name, language="en", braille=False):
        """The desktop, Orca (first, as a blind user has it: it hears the program start) and the
        program, with the window focused; everyone's output in the artifacts folder."""
        self.desktop = Desktop(extra_env=a11y.ACCESSIBLE_ENV, artifacts=ARTIFACTS, name=f"screen-reader-{name}").__enter__()
        self.addCleanup(self.desktop.__exit__, None, None, None)
        self.bus = a11y.start_bus()
        self.addCleanup(self.bus.stop)
        self.desktop.env["XDG_RUNTIME_DIR"] = self.bus.runtime
        self.braille = None
        if braille:
            self.braille = Braille(ARTIFACTS, name).__enter__()
            self.addCleanup(self.braille.__exit__, None, None, None)
        self.reader = ScreenReader(self.desktop, self.bus, ARTIFACTS, name, language, self.braille).__enter__()
        self.addCleanup(self.reader.__exit__, None, None, None)
        self.program = self.desktop.start(PROGRAM, name=f"prognoz-{name}")
        self.reader.watch(self.program)
        self.reader.wait_until(lambda: self.desktop.windows(TITLE), "the window is shown")
        # As a window manager does for a new window; there is none here.
        self.desktop.run("xdotool", "windowfocus", "--sync", self.desktop.windows(TITLE)[0])

    def wait_for_speech(self, since, expected):
        """Waits until Orca has said all that is expected since the mark, in order; returns what it
        said since the mark."""
        self.reader.wait_until(lambda: heard(self.reader.spoken()[since:], expected), "Orca has said " + repr(expected))
        return self.reader.spoken()[since:]

    def run_session(self, english):
        """The session step by step; in Russian only what Orca says alike in both languages is
        expected."""
        start = self.wait_for_speech(0, [SEASON, "Весна."] if english else ["Весна."])
        self.assertEqual([text for text in start if ANY_FORECAST.search(text)], [], "a forecast before any pick")
        for what, keys, typed, said, forecast in SESSION:
            with self.subTest(what):
                said = said if english else [text for text in said if not ENGLISH.search(text)]
                mark, shown = len(self.reader.spoken()), len(self.reader.braille_lines())
                if keys:
                    self.desktop.run("xdotool", "key", "--delay", "150", *keys)
                if typed:
                    self.desktop.run("xdotool", "key", "--delay", "150", *keysyms(typed))
                spoken = self.wait_for_speech(mark, said + ([forecast] if forecast else []))
                forecasts = [i for i, text in enumerate(spoken) if ANY_FORECAST.search(text)]
                # Once, whole; a forecast said late, where none is due, shows in the next step.
                self.assertEqual([spoken[i] for i in forecasts], [forecast] if forecast else [],
                                 f"all that was said: {spoken}")
                # What is expected comes in order, and the forecast after all of it.
                at = [spoken.index(text) for text in said]
                if forecast:
                    self.assertEqual(spoken[forecasts[0] - 1], NOTIFICATION[english], f"all that was said: {spoken}")
                if forecast and at:
                    self.assertGreater(forecasts[0], max(at), f"all that was said: {spoken}")
                if forecast and self.braille:
                    self.reader.wait_until(lambda: forecast in self.reader.braille_lines()[shown:],
                                           "the forecast is on the braille display")
        everything = self.reader.spoken() + self.reader.braille_lines()
        self.assertEqual([word for text in everything for word in mixed_script_words(text)], [],
                         "words with Latin and Cyrillic letters, said or shown")
        self.program.check("the session ended")

    def test_in_english_with_a_braille_display(self):
        self.start("english-braille", braille=True)
        self.run_session(english=True)

    def test_in_russian(self):
        self.start("russian", language="ru")
        self.run_session(english=False)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
