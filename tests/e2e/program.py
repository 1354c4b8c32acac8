# SPDX-FileCopyrightText: 2026 Prognoz pogody authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""Starting and watching the programs an end-to-end test runs: the program itself, and the X server,
screen reader or speech server it runs beside.

Each program's output goes to a file of the test's artefacts folder. Every wait gives up at once
when a watched program has ended, saying so with its exit status and its own output; a test that
expects a program to end says so with wait_exit."""
import os
import re
import signal
import subprocess
import time

# Long: the machine may be busy building; a program that has died is noticed in well under a second.
DEADLINE = 120


class ProgramEnded(AssertionError):
    """A program that should still be running has ended."""


def wait_until(condition, what, timeout=DEADLINE, check=None, pause=None):
    """condition()'s first true value; check() is called before each try and raises to give up.
    what says what was awaited, in the message on giving up (a function makes it then)."""
    deadline = time.monotonic() + timeout
    while True:
        if check:
            check()
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(f"gave up waiting until {what() if callable(what) else what}")
        (pause or (lambda: time.sleep(0.1)))()


def wait_equal(get, expected, what, timeout=DEADLINE, check=None, pause=None):
    """Waits until get() returns expected; on giving up, says what it returned last."""
    seen = []

    def matches():
        seen[:] = [get()]
        return seen[0] == expected
    try:
        wait_until(matches, what, timeout, check, pause)
    except ProgramEnded:
        raise
    except AssertionError as error:
        raise AssertionError(f"{error}: expected {expected!r}, last saw {seen[0]!r}") from None


class Program:
    """One started program: made by Programs.start."""

    def __init__(self, command, env, name, path, leave_out, popen):
        self.name, self.path, self.leave_out = name, path, leave_out
        self.expected_to_end = False
        self.own_session = bool(popen.get("start_new_session"))
        with open(path, "wb") as sink:
            self.process = subprocess.Popen(list(command), env=env, stdin=subprocess.DEVNULL, stdout=sink,
                                            stderr=subprocess.STDOUT, **popen)

    @property
    def pid(self):
        return self.process.pid

    @property
    def returncode(self):
        """Its exit status once it has ended, else None."""
        return self.process.poll()

    def output(self, limit=20000):
        """What it has written so far (the end, if long), less the lines that leave_out matches."""
        try:
            with open(self.path, encoding="utf-8", errors="replace") as log:
                text = log.read()
        except FileNotFoundError:
            return ""
        if self.leave_out is not None:
            text = "".join(line for line in text.splitlines(keepends=True) if not self.leave_out.search(line))
        return text if len(text) <= limit else "…" + text[-limit:]

    def ended(self, what=None):
        """The message for its end: its exit status and its output."""
        before = f" before {what() if callable(what) else what}" if what else ""
        left_out = f"; lines matching {self.leave_out.pattern!r} left out" if self.leave_out is not None else ""
        return (f"{self.name} ended with exit status {self.process.returncode}{before}; "
                f"its output ({self.path}{left_out}):\n{self.output()}")

    def check(self, what=None):
        """Fails with its exit status and output if it has ended, unless the test expects that."""
        if not self.expected_to_end and self.process.poll() is not None:
            raise ProgramEnded(self.ended(what))

    def wait_until(self, condition, what, timeout=DEADLINE, pause=None):
        """condition()'s first true value; gives up at once if this program ends meanwhile."""
        return wait_until(condition, what, timeout, lambda: self.check(what), pause)

    def wait_exit(self, timeout=DEADLINE):
        """Waits for an end the test expects; its exit status."""
        self.expected_to_end = True
        try:
            return self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise AssertionError(f"{self.name} did not end; its output ({self.path}):\n{self.output()}") from None

    def stop(self, sig=signal.SIGTERM, timeout=30):
        """Ends it, and everything it started if it has a session of its own: sends sig, waits up to
        timeout, then kills."""
        self.expected_to_end = True
        if self.process.poll() is None:
            self._signal(sig)
            try:
                self.process.wait(timeout=timeout)
            except subprocess.TimeoutExpired:
                pass
        self._signal(signal.SIGKILL)   # its session's other members, if still there
        self.process.wait(timeout=timeout)

    def _signal(self, sig):
        try:
            if self.own_session:
                os.killpg(self.process.pid, sig)
            elif self.process.poll() is None:
                self.process.send_signal(sig)
        except ProcessLookupError:
            pass


class Programs:
    """The programs one test starts, with their output in files of one folder (the artefacts
    folder), until stop()."""

    def __init__(self, folder):
        os.makedirs(folder, exist_ok=True)
        self.folder = folder
        self.started = []

    def start(self, command, env, name, log=None, leave_out=None, **popen):
        """Starts command (a list) with env (None: this process's) as a Program that every wait
        watches. name is what messages call it; its output goes to the file log in the folder
        (by default named after name). Lines that leave_out (a regular expression) matches are left
        out of the output a failure shows. popen goes to subprocess.Popen (start_new_session=True:
        stop() ends everything it started too)."""
        path = os.path.join(self.folder, log or re.sub(r"[^\w.-]+", "-", name) + ".log")
        program = Program(command, env, name, path, leave_out and re.compile(leave_out), popen)
        self.started.append(program)
        return program

    def check(self, what=None):
        """Fails, as Program.check, if any program started here has ended unexpectedly."""
        for program in self.started:
            program.check(what)

    def wait_until(self, condition, what, timeout=DEADLINE, pause=None):
        """condition()'s first true value; gives up at once if any program started here ends."""
        return wait_until(condition, what, timeout, lambda: self.check(what), pause)

    def stop(self):
        """Ends every program started here, the last started first."""
        for program in reversed(self.started):
            program.stop()
