"""A blind user's keyboard session with Orca, the screen reader, judged by what Orca says (its debug
log): each new forecast is spoken once, right after the pick or the typing that made it and after
the selector's new value; an unchanged forecast is not spoken again, nor an old one on coming back
to a selector; each selector is still announced by its caption, its kind and its value."""
import re
import sys
import unittest

import accessibility as a11y
from desktop import Desktop
from screen_reader import ScreenReader

PROGRAM, ARTIFACTS = sys.argv[1:3]
TITLE = "Прогноз погоды"

# How Orca 43 names an editable combo box after its caption (Orca runs in English here).
SEASON, STATUS, PERIOD, BAROMETER = (caption + " editable combo box." for caption in (
    "ВРЕМЯ ГОДА:", "СОСТОЯНИЕ ПОГОДЫ:", "ДАВНО ЛИ СТОИТ ТАКАЯ ПОГОДА ?", "ПОКАЗАНИЯ БАРОМЕТРА:"))

# The forecasts, spoken in proper Russian: the Cyrillic р where the window shows the Latin p.
WIND = "Сильный ветер продержится совсем недолго (меньше суток). Возможно будет ливень или гроза."
THAW = "Хорошая погода продержится совсем недолго (меньше суток). Возможно будет оттепель."
FROST = "Хорошая погода продержится несколько дней. После возможно будет мороз."
THAW_AFTER_BAD = "Плохая погода продержится совсем недолго (меньше суток). Возможно будет оттепель."
# Any forecast, in either spelling of the letter er: every one says how long the weather holds.
ANY_FORECAST = re.compile("[Пп][pр]оде[pр]ж")
FORECASTS = {WIND, THAW, FROST, THAW_AFTER_BAD}

# The session, step by step: what the user does (keys, then text typed), what Orca must say in
# this order (among other things: key names, selection news), and the forecast it must then say
# once, after all of those, or None where the forecast stays as it was.
SESSION = [
    ("Down in the season: Весна, the text already in the field", ["Down"], None, [], WIND),
    ("Tab", ["Tab"], None, [STATUS, "Хоpошая."], None),
    ("Tab", ["Tab"], None, [PERIOD, "Недавно."], None),
    ("Tab to the barometer", ["Tab"], None, [BAROMETER, "Падают."], None),
    ("Down: Падают, as the forecast already has it", ["Down"], None, [], None),
    ("Down: Растут", ["Down"], None, ["Растут"], THAW),
    ("opening the list", ["alt+Down"], None, ["List with 3 items."], None),
    ("re-picking Растут in the list", ["Return"], None, [BAROMETER, "Растут."], None),
    ("Shift+Tab back to a selector", ["shift+Tab"], None, [PERIOD, "Недавно."], None),
    ("Shift+Tab", ["shift+Tab"], None, [STATUS, "Хоpошая."], None),
    ("typing плохая", ["ctrl+a"], "плохая", ["я "], THAW_AFTER_BAD),
    ("typing хорошая on a Russian keyboard", ["ctrl+a"], "хорошая", ["я "], THAW),
    ("typing on, to match nothing", [], "!", [], None),
    ("Shift+Tab to the season", ["shift+Tab"], None, [SEASON, "Весна."], None),
    ("typing зима", ["ctrl+a"], "зима", ["а "], FROST),
]


def heard(spoken, expected):
    """Whether Orca said the expected text: a forecast within an utterance, anything else whole."""
    return any(text == expected or (expected in FORECASTS and expected in text) for text in spoken)


class ScreenReaderSessionTest(unittest.TestCase):
    def setUp(self):
        self.desktop = Desktop(extra_env=a11y.ACCESSIBLE_ENV).__enter__()
        self.addCleanup(self.desktop.__exit__, None, None, None)
        self.bus = a11y.start_bus()
        self.addCleanup(self.bus.stop)
        self.desktop.env["XDG_RUNTIME_DIR"] = self.bus.runtime
        # Orca first, as a blind user has it: it hears the program start.
        self.reader = ScreenReader(self.desktop, self.bus, ARTIFACTS).__enter__()
        self.addCleanup(self.reader.__exit__, None, None, None)
        self.program = self.desktop.start(PROGRAM)
        window = self.desktop.wait_window(TITLE)
        # As a window manager does for a new window; there is none here.
        self.desktop.run("xdotool", "windowfocus", "--sync", window)

    def tearDown(self):
        self.assertIsNone(self.program.poll(), "the program ended by itself")

    def wait_for_speech(self, since, expected):
        """Waits until Orca has said all that is expected since the mark, then until it is idle;
        returns what it said since the mark."""
        self.reader.wait_until(lambda: all(heard(self.reader.spoken()[since:], e) for e in expected),
                               "Orca has said " + repr(expected))
        self.reader.wait_quiet()
        return self.reader.spoken()[since:]

    def test_each_new_forecast_is_spoken_once_after_the_change_that_made_it(self):
        start = self.wait_for_speech(0, [SEASON, "Весна."])
        self.assertEqual([text for text in start if ANY_FORECAST.search(text)], [], "a forecast before any pick")
        for what, keys, typed, said, forecast in SESSION:
            with self.subTest(what):
                mark = len(self.reader.spoken())
                if keys:
                    self.desktop.run("xdotool", "key", "--delay", "150", *keys)
                if typed:
                    self.desktop.run("xdotool", "type", "--delay", "150", typed)
                spoken = self.wait_for_speech(mark, said + ([forecast] if forecast else []))
                forecasts = [i for i, text in enumerate(spoken) if ANY_FORECAST.search(text)]
                self.assertEqual([spoken[i] for i in forecasts], ["notification " + forecast] if forecast else [],
                                 f"all that was said: {spoken}")
                # What is expected comes in order, and the forecast after all of it.
                at = [spoken.index(text) for text in said]
                self.assertEqual(at, sorted(at), f"all that was said: {spoken}")
                if forecast and at:
                    self.assertGreater(forecasts[0], max(at), f"all that was said: {spoken}")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
