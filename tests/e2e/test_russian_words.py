"""Everything assistive technology can read of the program is Russian words in Cyrillic letters: no
name, description or text on the accessibility bus mixes Latin and Cyrillic letters in one word
(speech reads a Latin letter inside a Russian word in English, braille shows another letter). The
window draws the Latin p where its stored texts have it; what it hands over must not."""
import sys
import unittest

import accessibility as a11y
from desktop import Desktop
from gi.repository import Atspi
from words import mixed_script_words

PROGRAM, ARTIFACTS = sys.argv[1:3]
TITLE = "Прогноз погоды"

# Items of the selectors that the field never shows at start: found only in the lists.
LIST_ONLY = {"Лето", "Осень", "Зима", "Плохая", "Давно", "Растут", "Не меняются", "Медленно"}


def readable_texts(node):
    """What a screen reader may read of one accessible: its name, description and text."""
    node.clear_cache()
    texts = [node.get_name() or "", node.get_description() or ""]
    text = node.get_text_iface()
    if text is not None:
        texts.append(text.get_text(0, text.get_character_count()))
    return texts


class RussianWordsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.bus = a11y.start_bus()
        cls.shown = []
        cls.shown_listener = Atspi.EventListener.new(
            lambda event: event.detail1 and cls.shown.append(event.source))
        cls.shown_listener.register("object:state-changed:showing")

    @classmethod
    def tearDownClass(cls):
        cls.shown_listener.deregister("object:state-changed:showing")
        cls.bus.stop()

    def setUp(self):
        self.desktop = Desktop(extra_env=a11y.ACCESSIBLE_ENV, artifacts=ARTIFACTS,
                               name="russian-words-" + self._testMethodName).__enter__()
        self.addCleanup(self.desktop.__exit__, None, None, None)
        self.program = self.desktop.start(PROGRAM)
        self.window = self.desktop.wait_window(TITLE)
        self.app = a11y.find_application("prognoz", check=self.desktop.check)
        self.desktop.run("xdotool", "windowfocus", "--sync", self.window)

    def tearDown(self):
        self.assertIsNone(self.program.poll(), "the program ended by itself")

    def wait_for(self, condition, what):
        """condition()'s first true value, with the accessibility events handed on between tries;
        fails at once if the program has ended."""
        def handled():
            a11y.dispatch_events()
            return condition()
        return self.desktop.wait_until(handled, what)

    def find(self, role, where=None):
        return [n for n in a11y.walk(where or self.app) if a11y.role(n) == role]

    def open_menu(self, x, y):
        """Right-clicks there; the menu that opens, once its items are on the bus. Menus are not
        children of the application on the bus: a reader learns of them as they show."""
        self.shown.clear()
        self.desktop.run("xdotool", "mousemove", "--sync", str(x), str(y), "click", "3")
        menu = self.wait_for(lambda: [n for n in self.shown if a11y.role(n) == "popup menu"], "a menu opens")[-1]
        menu.set_cache_mask(Atspi.Cache.NONE)
        self.wait_for(lambda: self.find("menu item", menu), "the menu's items appear")
        return menu

    def test_no_word_on_the_bus_mixes_latin_and_cyrillic_letters(self):
        # A forecast first: the result lines and the announcement hold text only then.
        self.desktop.run("xdotool", "key", "Down")
        self.wait_for(lambda: any(a11y.text_of(n).startswith("Сильный") for n in self.find("label")),
                      "the forecast is shown")
        read = [(a11y.role(node), text) for node in a11y.walk(self.app) for text in readable_texts(node)]

        photograph = [n for n in self.find("filler") if a11y.extents(n)[2:] == (265, 292)]
        self.assertEqual(len(photograph), 1)
        px, py, _, _ = a11y.extents(photograph[0])
        sx, sy, _, sh = a11y.extents(sorted(self.find("combo box"), key=lambda n: a11y.extents(n)[1])[0])
        for where, point in [("the photograph's menu", (px + 200, py + 40)),
                             ("the season field's menu", (sx + 20, sy + sh // 2))]:
            menu = self.open_menu(*point)
            items = [(where, text) for node in a11y.walk(menu) for text in readable_texts(node)]
            self.assertTrue(any(text for _, text in items), f"{where} has no text")
            read += items
            self.desktop.run("xdotool", "key", "Escape")
            self.desktop.run("xdotool", "windowfocus", "--sync", self.window)

        # The scan reached the lists' items and the forecast, not only what is on show.
        texts = {text for _, text in read}
        self.assertLessEqual(LIST_ONLY, texts)
        self.assertTrue(any(text.startswith("Сильный ветер") for text in texts), texts)
        mixed = sorted({(where, word) for where, text in read for word in mixed_script_words(text)})
        self.assertEqual(mixed, [], "words with Latin and Cyrillic letters, with the role that holds them")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
