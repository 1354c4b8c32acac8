# SPDX-FileCopyrightText: 2026 Prognoz pogody authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The end-to-end helpers themselves: a program that ends while a test waits for it fails the wait
at once, with its exit status and its own output, whatever the wait was for."""
import sys
import unittest

from desktop import Desktop
from program import ProgramEnded, Programs

ARTIFACTS = sys.argv[1]
# Says why on stderr and ends, as the program does without a display.
DYING = ["sh", "-c", "echo 'prognoz: cannot open a display: the reason' >&2; exit 3"]

WAITS = [
    ("for its window", lambda desktop: desktop.wait_window("Прогноз погоды")),
    ("for a state", lambda desktop: desktop.wait_until(lambda: False, "something that never happens")),
    ("for a value", lambda desktop: desktop.wait_equal(lambda: 1, 2, "something that never happens")),
]


class HelpersTest(unittest.TestCase):
    def test_a_program_that_ends_fails_every_wait_with_its_status_and_output(self):
        for what, wait in WAITS:
            with self.subTest(wait=what), Desktop(artifacts=ARTIFACTS, name="desktop-dying") as desktop:
                desktop.start(*DYING)
                with self.assertRaises(ProgramEnded) as failure:
                    wait(desktop)
                self.assertIn("exit status 3", str(failure.exception))
                self.assertIn("cannot open a display: the reason", str(failure.exception))

    def test_a_program_expected_to_end_is_not_a_failure(self):
        with Desktop(artifacts=ARTIFACTS, name="desktop-ending") as desktop:
            program = desktop.start(*DYING)
            self.assertEqual(program.wait_exit(), 3)
            desktop.check()

    def test_a_program_started_without_a_desktop_is_watched_alike(self):
        # An end that looks orderly is still an end the test did not expect.
        protocol = "[1234.567] wl_display@1.get_registry(new id wl_registry@2)"
        for status, why in ((3, "cannot open a display: the reason"), (0, "nothing more to do")):
            with self.subTest(status=status):
                programs = Programs(ARTIFACTS)
                self.addCleanup(programs.stop)
                program = programs.start(["sh", "-c", f"echo '{protocol}'; echo '{why}' >&2; exit {status}"], None,
                                         f"dying on its own with {status}", leave_out=r"^\[ *\d+\.\d+\] ")
                with self.assertRaises(ProgramEnded) as failure:
                    program.wait_until(lambda: False, "something that never happens")
                self.assertIn(f"dying on its own with {status} ended with exit status {status}", str(failure.exception))
                self.assertIn(why, str(failure.exception))
                self.assertNotIn(protocol, str(failure.exception))
                self.assertIn(protocol, open(program.path, encoding="utf-8").read())


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
