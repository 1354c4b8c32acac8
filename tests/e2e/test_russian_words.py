# SPDX-FileCopyrightText: 2026 Prognoz pogody authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""Everything assistive technology can read of the program is words of one language: in Russian,
Russian words in Cyrillic letters: no name, description or text on the accessibility bus mixes Latin
and Cyrillic letters in one word (speech reads a Latin letter inside a Russian word in English,
braille shows another letter). The stored texts write the Russian er as the Latin p; the window
hands Qt the Cyrillic р in its place, which draws the same pixels, and assistive technology must
read that letter too. Under an English locale, no Cyrillic letter at all."""
import os
import sys
import unittest

import accessibility as a11y
from screen_reader import locale_env
from words import cyrillic_words, mixed_script_words

# The test classes to run may follow: one a process, as each starts its own accessibility bus.
PROGRAM, ARTIFACTS = sys.argv[1:3]

# Items of the selectors that the field never shows at start: found only in the lists.
LIST_ONLY = {"Лето", "Осень", "Зима", "Плохая", "Давно", "Растут", "Не меняются", "Медленно"}


def readable_texts(node):
    """What a screen reader may read of one accessible: its name, description and text."""
    node.clear_cache()
    texts = [node.get_name() or "", node.get_description() or ""]
    text = a11y.text(node)
    if text is not None:
        texts.append(text)
    return texts


class RussianWordsTest(a11y.ProgramOnTheBus):
    PROGRAM, ARTIFACTS, NAME = PROGRAM, ARTIFACTS, "russian-words"
    HEADLINE = "Сильный ветер"
    LIST_ONLY = LIST_ONLY

    def find(self, role, where=None):
        return [n for n in a11y.walk(where or self.app) if a11y.role(n) == role]

    def wrong_words(self, text):
        return mixed_script_words(text)

    def test_no_word_on_the_bus_is_of_another_script(self):
        # A forecast first: the result lines and the announcement hold text only then.
        self.desktop.run("xdotool", "key", "Down")
        self.wait_for(lambda: any(a11y.text_of(n).startswith(self.HEADLINE) for n in self.find("label")),
                      "the forecast is shown")
        read = [(a11y.role(node), text) for node in a11y.walk(self.app) for text in readable_texts(node)]

        photograph = [n for n in self.find("filler") if a11y.extents(n)[2:] == (265, 292)]
        self.assertEqual(len(photograph), 1)
        px, py, _, _ = a11y.extents(photograph[0])
        sx, sy, _, sh = a11y.extents(sorted(self.find("combo box"), key=lambda n: a11y.extents(n)[1])[0])
        for where, point in [("the photograph's menu", (px + 200, py + 40)),
                             ("the season field's menu", (sx + 20, sy + sh // 2))]:
            menu, _ = self.open_menu(*point)
            items = [(where, text) for node in a11y.walk(menu) for text in readable_texts(node)]
            self.assertTrue(any(text for _, text in items), f"{where} has no text")
            read += items
            self.desktop.run("xdotool", "key", "Escape")
            self.focus_window()

        # The scan reached the lists' items and the forecast, not only what is on show.
        texts = {text for _, text in read}
        self.assertLessEqual(self.LIST_ONLY, texts)
        self.assertTrue(any(text.startswith(self.HEADLINE) for text in texts), texts)
        wrong = sorted({(where, word) for where, text in read for word in self.wrong_words(text)})
        self.assertEqual(wrong, [], "words of another script, with the role that holds them")


class EnglishWordsTest(RussianWordsTest):
    """The same under en_US.UTF-8: the window, its menus (Qt's own included) and the forecast
    in English, with no Cyrillic letter anywhere."""
    NAME = "english-words"
    TITLE = "Weather Forecast"
    HEADLINE = "Strong wind"
    LIST_ONLY = {"Summer", "Autumn", "Winter", "Bad", "A long time", "Rising", "Steady", "Slowly"}

    def program_env(self):
        return locale_env(os.path.join(self.ARTIFACTS, "locales"), "en_US")

    def wrong_words(self, text):
        return cyrillic_words(text)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1] + sys.argv[3:], verbosity=2)
