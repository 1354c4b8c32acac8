# SPDX-FileCopyrightText: 2026 Prognoz pogody authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The real program in a real X server: its window, and its start-up error box."""
import os
import subprocess
import sys
import unittest

from desktop import Desktop, Image

PROGRAM, BROKEN_PROGRAM, PHOTO, ARTIFACTS = sys.argv[1:5]
TITLE = "Прогноз погоды"
BLUE, AQUA = (0, 0, 255), (0, 255, 255)


class ProgramStartTest(unittest.TestCase):
    def test_window_shows_its_layout_and_photograph(self):
        photo = Image.from_ppm(subprocess.run(["djpeg", "-ppm", PHOTO], check=True,
                                              capture_output=True).stdout)
        with Desktop(artifacts=ARTIFACTS, name="start-window") as desktop:
            desktop.start(PROGRAM)
            window = desktop.wait_window(TITLE)
            x, y, width, height = desktop.geometry(window)
            shot = desktop.screenshot(os.path.join(ARTIFACTS, "window.png"))
            desktop.check()
        # 477 by 340 client area inside a 3-pixel band of the window colour.
        self.assertEqual((width, height), (483, 346))
        client = lambda cx, cy: shot.pixel(x + 3 + cx, y + 3 + cy)
        for bx, by in [(0, 0), (482, 0), (0, 345), (482, 345), (1, 200)]:
            self.assertEqual(shot.pixel(x + bx, y + by), BLUE, (bx, by))
        self.assertEqual(client(20, 120), BLUE)          # background between the selectors
        self.assertEqual(client(200, 330), BLUE)         # below the photograph
        self.assertEqual(client(12, 66), AQUA)           # inside the epigraph box, under its text
        # The photograph, centred in its box: box point (px, py) shows photo point (px + 33, py + 88).
        for px, py in [(70, 60), (150, 250), (264, 291), (100, 5)]:
            self.assertEqual(client(208 + px, 16 + py), photo.pixel(px + 33, py + 88), (px, py))

    def test_startup_failure_shows_one_error_box_and_exits_with_zero(self):
        with Desktop(artifacts=ARTIFACTS, name="start-failure") as desktop:
            program = desktop.start(BROKEN_PROGRAM)
            box = desktop.wait_window(TITLE)
            self.assertEqual(len(desktop.windows(TITLE)), 1)
            desktop.screenshot(os.path.join(ARTIFACTS, "startup-error.png"))
            desktop.run("xdotool", "windowfocus", "--sync", box, "key", "Return")
            self.assertEqual(program.wait_exit(), 0, program.ended())


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
