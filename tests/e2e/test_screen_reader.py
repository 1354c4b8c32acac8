# SPDX-FileCopyrightText: 2026 Prognoz pogody authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""A blind user's keyboard session with Orca, the screen reader, judged by what Orca says and writes
to a braille display (its debug log): each new forecast is spoken once, right after the pick or the
typing that made it and after the selector's new value, and shown on the braille display; an
unchanged forecast is not spoken again, nor an old one on coming back to a selector; each selector
is still announced by its caption, its kind and its value. Orca in Russian says no word that mixes
Latin and Cyrillic letters (it would read the Latin letter in English). In English the program runs
under en_US.UTF-8 and speaks English: Orca says no Cyrillic word at all."""
import os
import re
import sys
import unittest

import accessibility as a11y
from desktop import Desktop
from screen_reader import Braille, ScreenReader, keysyms, locale_env
from words import cyrillic_words, mixed_script_words

PROGRAM, ARTIFACTS = sys.argv[1:3]
TITLE = {True: "Weather Forecast", False: "Прогноз погоды"}


class Selector:
    """A selector as Orca presents it on coming to it: its caption, its kind and its value, each once.
    Orca 43 says the caption and the kind, then the value ("ВРЕМЯ ГОДА: editable combo box.",
    "Весна."); Orca 48 all three in one utterance ("ВРЕМЯ ГОДА: editable combo box Весна."). Its braille
    line holds the caption, the value once, then the kind ("ВРЕМЯ ГОДА: Весна combo box", after the
    application's name with Orca 43)."""

    KIND = "editable combo box"   # in English; the Russian run checks the caption and value only

    def __init__(self, caption, value):
        self.caption, self.value = caption, value

    def __repr__(self):
        return f"the selector {self.caption} {self.value}"

    def said_at(self, spoken, start, english):
        """The index of the utterance, from start on, that completes it, or None."""
        for i in range(start, len(spoken)):
            text = spoken[i]
            if not text.startswith(self.caption + " ") or (english and self.KIND not in text):
                continue
            if text.endswith(f" {self.value}.") and text.count(self.value) == 1:
                return i
            if self.value not in text and spoken[i + 1:i + 2] == [f"{self.value}."]:
                return i + 1
        return None

    def shown_in(self, line):
        """Whether the braille line shows it."""
        caption, _, rest = line.partition(self.caption + " ")
        return rest.startswith(self.value + " ") and rest.endswith("combo box") and line.count(self.value) == 1 \
            and caption in ("", "prognoz application ")


# The selectors' captions.
SEASON, STATUS, PERIOD, BAROMETER = (
    "ВРЕМЯ ГОДА:", "СОСТОЯНИЕ ПОГОДЫ:", "ДАВНО ЛИ СТОИТ ТАКАЯ ПОГОДА ?", "ПОКАЗАНИЯ БАРОМЕТРА:")
# What it says of a notification before the forecast inside, in either language (Orca 48 without
# the full stop).
NOTIFICATION = {True: "notification", False: "уведомление"}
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
# this order (among other things: key names, selection news; a tuple where Orca 43 and 48 say
# different things), and the forecast it must then say once, after all of those, or None where the
# forecast stays as it was.
SESSION = [
    ("Down in the season: Весна, the text already in the field", ["Down"], None, [], WIND),
    ("Tab", ["Tab"], None, [Selector(STATUS, "Хорошая")], None),
    ("Tab", ["Tab"], None, [Selector(PERIOD, "Недавно")], None),
    ("Tab to the barometer", ["Tab"], None, [Selector(BAROMETER, "Падают")], None),
    ("Down: Падают, as the forecast already has it", ["Down"], None, [], None),
    ("Down: Растут", ["Down"], None, ["Растут"], THAW),
    # Orca 43 names the list (in English or Russian); Orca 48 its chosen item.
    ("opening the list", ["alt+Down"], None, [("List with 3 items.", "Список с 3 элементами.", "Растут.")], None),
    ("re-picking Растут in the list", ["Return"], None, [Selector(BAROMETER, "Растут")], None),
    ("Shift+Tab back to a selector", ["shift+Tab"], None, [Selector(PERIOD, "Недавно")], None),
    ("Shift+Tab", ["shift+Tab"], None, [Selector(STATUS, "Хорошая")], None),
    ("typing плохая", ["ctrl+a"], "плохая", ["я"], THAW_AFTER_BAD),
    ("typing хорошая on a Russian keyboard", ["ctrl+a"], "хорошая", ["я"], THAW),
    ("typing on, to match nothing", [], "!", [], None),
    ("Shift+Tab to the season", ["shift+Tab"], None, [Selector(SEASON, "Весна")], None),
    ("typing зима", ["ctrl+a"], "зима", ["а"], FROST),
]

# The same session with the program in English.
EN_SEASON, EN_STATUS, EN_PERIOD, EN_BAROMETER = (
    "SEASON:", "WEATHER NOW:", "HOW LONG HAS IT LASTED?", "BAROMETER READINGS:")
EN_WIND = "Strong wind will not last long (less than a day). Possibly showers or thunderstorms."
EN_THAW = "Fair weather will not last long (less than a day). Possibly a thaw."
EN_FROST = "Fair weather will last for several days. Later, possibly frost."
EN_THAW_AFTER_BAD = "Bad weather will not last long (less than a day). Possibly a thaw."
EN_ANY_FORECAST = re.compile("will (not )?last")
ENGLISH_SESSION = [
    ("Down in the season: Spring, the text already in the field", ["Down"], None, [], EN_WIND),
    ("Tab", ["Tab"], None, [Selector(EN_STATUS, "Good")], None),
    ("Tab", ["Tab"], None, [Selector(EN_PERIOD, "Not long")], None),
    ("Tab to the barometer", ["Tab"], None, [Selector(EN_BAROMETER, "Falling")], None),
    ("Down: Falling, as the forecast already has it", ["Down"], None, [], None),
    ("Down: Rising", ["Down"], None, ["Rising"], EN_THAW),
    ("opening the list", ["alt+Down"], None, [("List with 3 items.", "Rising.")], None),
    ("re-picking Rising in the list", ["Return"], None, [Selector(EN_BAROMETER, "Rising")], None),
    ("Shift+Tab back to a selector", ["shift+Tab"], None, [Selector(EN_PERIOD, "Not long")], None),
    ("Shift+Tab", ["shift+Tab"], None, [Selector(EN_STATUS, "Good")], None),
    ("typing bad", ["ctrl+a"], "bad", ["d"], EN_THAW_AFTER_BAD),
    ("typing good", ["ctrl+a"], "good", ["d"], EN_THAW),
    ("typing on, to match nothing", [], "!", [], None),
    ("Shift+Tab to the season", ["shift+Tab"], None, [Selector(EN_SEASON, "Spring")], None),
    ("typing winter", ["ctrl+a"], "winter", ["r"], EN_FROST),
]


def said_at(spoken, expected, start, english):
    """The index of the utterance, from start on, that says what is expected (an utterance, one of a
    tuple of them, or a Selector), or None."""
    if isinstance(expected, Selector):
        return expected.said_at(spoken, start, english)
    alternatives = expected if isinstance(expected, tuple) else (expected,)
    return next((i for i in range(start, len(spoken)) if spoken[i] in alternatives), None)


def expected_in(said, english):
    """What of said Orca says in that language: in Russian only what it says alike in both."""
    if english:
        return said
    kept = []
    for item in said:
        if isinstance(item, tuple):
            item = tuple(text for text in item if not ENGLISH.search(text)) or None
        elif not isinstance(item, Selector) and ENGLISH.search(item):
            item = None
        if item:
            kept.append(item)
    return kept


def heard(spoken, expected, english):
    """Whether Orca said all that is expected, in this order."""
    at = 0
    for item in expected:
        found = said_at(spoken, item, at, english)
        if found is None:
            return False
        at = found + 1
    return True


class ScreenReaderSessionTest(unittest.TestCase):
    def start(self, name, language="en", braille=False, program_env=None):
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
        self.program = self.desktop.start(PROGRAM, name=f"prognoz-{name}", env=program_env)
        self.reader.watch(self.program)
        title = TITLE[bool(program_env)]
        self.reader.wait_until(lambda: self.desktop.windows(title), "the window is shown")
        # As a window manager does for a new window; there is none here.
        self.desktop.run("xdotool", "windowfocus", "--sync", self.desktop.windows(title)[0])

    def list_open(self):
        """Whether a selector's list shows: a second window of the program's, beside its own. (Not
        asked of the accessibility bus: this process keeps its first test's bus to the end.)"""
        shown = self.desktop.run("xdotool", "search", "--onlyvisible", "--pid", str(self.program.pid), check=False)
        return len(shown.split()) > 1

    def wait_for_speech(self, since, expected, english):
        """Waits until Orca has said all that is expected since the mark, in order; returns what it
        said since the mark."""
        self.reader.wait_until(lambda: heard(self.reader.spoken()[since:], expected, english),
                               "Orca has said " + repr(expected))
        return self.reader.spoken()[since:]

    def run_session(self, english):
        """The session step by step; in Russian only what Orca says alike in both languages is
        expected. In English the program speaks English too."""
        first = Selector(EN_SEASON, "Spring") if english else Selector(SEASON, "Весна")
        session = ENGLISH_SESSION if english else SESSION
        any_forecast = EN_ANY_FORECAST if english else ANY_FORECAST
        start = self.wait_for_speech(0, [first], english)
        self.reader.wait_for_keyboard()
        if self.braille:
            self.reader.wait_until(lambda: any(map(first.shown_in, self.reader.braille_lines())),
                                   f"{first} is on the braille display, its value once")
        self.assertEqual([text for text in start if any_forecast.search(text)], [], "a forecast before any pick")
        for what, keys, typed, said, forecast in session:
            with self.subTest(what):
                said = expected_in(said, english)
                mark, shown = len(self.reader.spoken()), len(self.reader.braille_lines())
                if keys:
                    self.desktop.run("xdotool", "key", "--delay", "150", *keys)
                if typed:
                    self.desktop.run("xdotool", "key", "--delay", "150", *keysyms(typed))
                if "alt+Down" in keys:
                    # Orca need not say a word as the list opens (in Russian neither version does
                    # before the next key comes); the list's window says it is open.
                    self.reader.wait_until(self.list_open, "the list is open")
                spoken = self.wait_for_speech(mark, said + ([forecast] if forecast else []), english)
                forecasts = [i for i, text in enumerate(spoken) if any_forecast.search(text)]
                # Once, whole; a forecast said late, where none is due, shows in the next step.
                self.assertEqual([spoken[i] for i in forecasts], [forecast] if forecast else [],
                                 f"all that was said: {spoken}")
                # What is expected comes in order, and the forecast after all of it.
                at = [said_at(spoken, item, 0, english) for item in said]
                if forecast:
                    self.assertEqual(spoken[forecasts[0] - 1].rstrip("."), NOTIFICATION[english],
                                     f"all that was said: {spoken}")
                if forecast and at:
                    self.assertGreater(forecasts[0], max(at), f"all that was said: {spoken}")
                if forecast and self.braille:
                    self.reader.wait_until(lambda: forecast in self.reader.braille_lines()[shown:],
                                           "the forecast is on the braille display")
                for selector in (item for item in said if isinstance(item, Selector) and self.braille):
                    self.reader.wait_until(lambda: any(map(selector.shown_in, self.reader.braille_lines()[shown:])),
                                           f"{selector} is on the braille display, its value once")
        everything = self.reader.spoken() + self.reader.braille_lines()
        self.assertEqual([word for text in everything for word in mixed_script_words(text)], [],
                         "words with Latin and Cyrillic letters, said or shown")
        if english:
            self.assertEqual([word for text in everything for word in cyrillic_words(text)], [],
                             "Russian words in the English session, said or shown")
        self.program.check("the session ended")

    def test_in_english_with_a_braille_display(self):
        self.start("english-braille", braille=True,
                   program_env=locale_env(os.path.join(ARTIFACTS, "locales"), "en_US"))
        self.run_session(english=True)

    def test_in_russian(self):
        self.start("russian", language="ru")
        self.run_session(english=False)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
