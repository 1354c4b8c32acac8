# SPDX-FileCopyrightText: 2026 Prognoz pogody authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs an in-process test as a client of a headless compositor of its own, with Qt's Wayland
platform: under_weston.py SHELL ARTIFACTS COMMAND... (SHELL: the compositor's shell, "desktop"
or "kiosk"). The test's status is this one's; a compositor that ended meanwhile fails it, with the
compositor's own output."""
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from program import Programs  # noqa: E402

shell, artifacts, *command = sys.argv[1:]
runtime = tempfile.mkdtemp(prefix="prognoz-weston-")   # private, as Wayland wants
env = dict(os.environ, XDG_RUNTIME_DIR=runtime, WAYLAND_DISPLAY="wayland-test", QT_QPA_PLATFORM="wayland")
env.pop("DISPLAY", None)
programs = Programs(artifacts)
try:
    programs.start(["weston", "--backend=headless-backend.so", "--use-pixman", f"--shell={shell}-shell.so",
                    "--width=1024", "--height=768", "--socket=wayland-test", "--idle-time=0"],
                   env, f"the compositor ({shell} shell)", log=f"weston-{shell}-{os.path.basename(command[0])}.log")
    programs.wait_until(lambda: os.path.exists(os.path.join(runtime, "wayland-test")), "the compositor is listening")
    status = subprocess.run(command, env=env).returncode
    programs.check("the test ended")
    sys.exit(status)
finally:
    programs.stop()
    shutil.rmtree(runtime, ignore_errors=True)
