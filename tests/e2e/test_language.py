# SPDX-FileCopyrightText: 2026 Prognoz pogody authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The real program's window, with a forecast, in the language of its locale: under C.UTF-8,
ru_RU.UTF-8 and de_DE.UTF-8 (no German translation) the same Russian pixels; under en_US.UTF-8 an
English title and window, kept as screenshots with Liberation Sans and with DejaVu alone."""
import os
import sys
import unittest

from desktop import Desktop, Image
from screen_reader import locale_env

PROGRAM, DEJAVU_ONLY, ARTIFACTS = sys.argv[1:4]
LOCALES = os.path.join(ARTIFACTS, "locales")
# The season selector's field, within the window (its 3-pixel band included): it holds the focus,
# and its text cursor blinks.
FIELD = (3 + 52, 3 + 105, 109, 21)


def without_field(image):
    """The window's pixels, the blinking field's blanked out."""
    data = bytearray(image.data)
    x, y, width, height = FIELD
    for row in range(y, y + height):
        start = 3 * (row * image.width + x)
        data[start:start + 3 * width] = bytes(3 * width)
    return bytes(data)


def shown_with_forecast(name, title, env):
    """The window's pixels once Down in the season selector has put a forecast over the photograph,
    saved as name.png; the window's pixels change only then."""
    with Desktop(artifacts=ARTIFACTS, name=f"language-{name}") as desktop:
        desktop.start(PROGRAM, env=env)
        window = desktop.wait_window(title)
        desktop.run("xdotool", "windowfocus", "--sync", window)
        path = os.path.join(ARTIFACTS, f"language-{name}.png")

        def grab():
            desktop.run("import", "-window", window, path)
            return without_field(Image.load(path))
        before = grab()
        desktop.run("xdotool", "key", "Down")
        shots = [before]

        def settled():
            shots.append(grab())
            return shots[-1] != before and shots[-1] == shots[-2]
        desktop.wait_until(settled, f"the forecast shows in the window ({name})")
        desktop.check()
        return shots[-1]


class LanguageTest(unittest.TestCase):
    def test_russian_is_drawn_alike_under_c_russian_and_german_locales(self):
        c = shown_with_forecast("c", "Прогноз погоды", {"LC_ALL": "C.UTF-8", "LANGUAGE": ""})
        for locale in ["ru_RU", "de_DE"]:
            with self.subTest(locale=locale):
                shown = shown_with_forecast(locale, "Прогноз погоды", locale_env(LOCALES, locale))
                self.assertTrue(shown == c, f"the window under {locale}.UTF-8 differs from C.UTF-8's")

    def test_english_window_with_either_face(self):
        russian = shown_with_forecast("c-for-english", "Прогноз погоды", {"LC_ALL": "C.UTF-8", "LANGUAGE": ""})
        english = locale_env(LOCALES, "en_US")
        for face, env in [("liberation", english), ("dejavu-only", dict(english, FONTCONFIG_FILE=DEJAVU_ONLY))]:
            with self.subTest(face=face):
                # Found by its English title; drawn otherwise than the Russian window.
                shown = shown_with_forecast(f"en_US-{face}", "Weather Forecast", env)
                self.assertTrue(shown != russian)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
