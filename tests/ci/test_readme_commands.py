# SPDX-FileCopyrightText: 2026 Prognoz pogody authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The README's test command is written in one place, the README: CI (.ci/run) and the Debian 13
run (tools/test-in-debian13) take it from there through tools/readme-command. Each of them writing
a step of its own would let the README change while CI keeps running the old command."""
import os
import re
import subprocess
import sys
import unittest

ROOT = sys.argv[1]
# The README's commands each script runs, in order.
RUNS = {".ci/run": ["test", "debian13"], "tools/test-in-debian13": ["test"]}


def read(path):
    with open(os.path.join(ROOT, path), encoding="utf-8") as f:
        return f.read()


def code(path):
    """The script without its comments, so that only what it runs counts."""
    return "\n".join(line for line in read(path).splitlines() if not line.lstrip().startswith("#"))


def steps(name):
    done = subprocess.run([os.path.join(ROOT, "tools", "readme-command"), "--print", name],
                          capture_output=True, text=True)
    if done.returncode != 0:
        raise AssertionError(done.stderr)
    return done.stdout.splitlines()


def without_sudo(step):
    return step.removeprefix("$(command -v sudo) ")


class ReadmeCommandsTest(unittest.TestCase):
    def test_steps_are_the_readme_command_as_written(self):
        for name in ["test", "debian13"]:
            with self.subTest(command=name):
                block = re.search(rf"^<!-- command: {name} -->\n```sh\n(.*)\n```$", read("README.md"), re.M)
                self.assertIsNotNone(block, f"README.md has no command {name}")
                found = steps(name)
                self.assertGreater(len(found), 1, found)
                self.assertEqual(" && ".join(found), block.group(1))

    def test_scripts_run_the_readme_commands_and_none_of_their_own(self):
        # The package's build in the Debian 13 root brings apt's lists up to date on its own.
        written = {without_sudo(step) for name in ["test", "debian13"] for step in steps(name)} - {"apt-get update"}
        for path, names in RUNS.items():
            with self.subTest(script=path):
                text = code(path)
                self.assertEqual(re.findall(r"tools/readme-command (\w+)", text), names)
                self.assertEqual([step for step in written if step in text], [])
                # Neither script builds or tests anything itself: that is the README's to say.
                self.assertIsNone(re.search(r"\b(cmake|ctest)\b", text))


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
