# SPDX-FileCopyrightText: 2026 Prognoz pogody authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The window on a screen of twice the density (Qt's scale factor 2): twice the size, the same
proportions, the text drawn anew at the finer pixels and the photograph enlarged without blur.
Screenshots of both windows are kept with the test's artifacts."""
import os
import subprocess
import sys
import unittest

from desktop import Desktop, Image

PROGRAM, ARTIFACTS = sys.argv[1:3]
TITLE = "Прогноз погоды"
WIDTH, HEIGHT = 483, 346
# In window coordinates: the photograph's box below the epigraph, and the caption "ВРЕМЯ ГОДА:"
# with some margin.
PHOTO = (3 + 208, 3 + 8 + 64 + 1, 265, 292 - 58)
CAPTION = (3 + 60, 3 + 84, 90, 17)
YELLOW = (255, 255, 0)


def window_shot(factor):
    """The window at that scale factor, as the screen shows it: (width, height, pixel function)."""
    with Desktop(artifacts=ARTIFACTS, name=f"scale-{factor}") as desktop:
        desktop.start(PROGRAM, env={"QT_SCALE_FACTOR": str(factor)})
        x, y, width, height = desktop.geometry(desktop.wait_window(TITLE))
        screen = os.path.join(ARTIFACTS, f"screen-scale-{factor}.png")
        desktop.screenshot(screen)
        desktop.check()
    window = os.path.join(ARTIFACTS, f"window-scale-{factor}.png")
    subprocess.run(["convert", screen, "-crop", f"{width}x{height}+{x}+{y}", "+repage", window], check=True)
    os.remove(screen)
    shot = Image.load(window)
    return width, height, shot.pixel


def box_of(pixel, colour, left, top, width, height, scale):
    """The bounding box of the pixels of that colour inside a box given at scale 1."""
    found = [(px, py) for px in range(left * scale, (left + width) * scale)
             for py in range(top * scale, (top + height) * scale) if pixel(px, py) == colour]
    xs, ys = [p[0] for p in found], [p[1] for p in found]
    return min(xs), min(ys), max(xs) + 1, max(ys) + 1


class DoubleDensityTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.one = window_shot(1)
        cls.two = window_shot(2)

    def test_window_is_twice_the_size(self):
        self.assertEqual(self.one[:2], (WIDTH, HEIGHT))
        self.assertEqual(self.two[:2], (2 * WIDTH, 2 * HEIGHT))

    def test_every_area_of_one_colour_keeps_its_place_and_colour(self):
        one, two = self.one[2], self.two[2]
        moved = []
        near = range(-2, 3)
        for y in range(2, HEIGHT - 2):
            for x in range(2, WIDTH - 2):
                colour = one(x, y)
                if any(one(x + dx, y + dy) != colour for dx in near for dy in near):
                    continue   # near an edge: text and borders are drawn anew at the finer pixels
                if any(two(2 * x + dx, 2 * y + dy) != colour for dx in (0, 1) for dy in (0, 1)):
                    moved.append((x, y))
        self.assertEqual(moved[:10], [])

    def test_photograph_is_enlarged_pixel_for_pixel_without_blur(self):
        one, two = self.one[2], self.two[2]
        left, top, width, height = PHOTO
        smeared = [(x, y) for x in range(left, left + width) for y in range(top, top + height)
                   if any(two(2 * x + dx, 2 * y + dy) != one(x, y) for dx in (0, 1) for dy in (0, 1))]
        self.assertEqual(smeared[:10], [])

    def test_text_is_drawn_anew_at_twice_the_size(self):
        one, two = self.one[2], self.two[2]
        left, top, width, height = CAPTION
        x0, y0, x1, _ = box_of(one, YELLOW, left, top, width, height, 1)
        X0, Y0, X1, _ = box_of(two, YELLOW, left, top, width, height, 2)
        self.assertAlmostEqual(X0, 2 * x0, delta=2)
        self.assertAlmostEqual(Y0, 2 * y0, delta=2)
        # Glyphs are fitted to whole pixels at each size, so the width is about, not exactly, double.
        self.assertTrue(1.8 <= (X1 - X0) / (x1 - x0) <= 2.3, (x1 - x0, X1 - X0))
        # Not the small text enlarged: the fine glyphs differ from its doubled pixels.
        differing = sum(two(2 * x + dx, 2 * y + dy) != one(x, y)
                        for x in range(left, left + width) for y in range(top, top + height)
                        for dx in (0, 1) for dy in (0, 1))
        self.assertGreater(differing, 100)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
