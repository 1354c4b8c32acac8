# SPDX-FileCopyrightText: 2026 Prognoz pogody authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""Orca, the screen reader, listening to a test's accessibility bus, and what it says, read from
its debug log as it writes it.

Speech goes through speech-dispatcher and its espeak-ng module into libao's null driver: real
speech, thrown away, so no sound card is needed (without a working output speech-dispatcher stalls
and Orca with it). Everything lives in a home folder of its own, so nothing of the user's settings
is read or changed. Orca refuses to start beside another Orca of the same user: tests that use it
must not run in parallel with each other.

A braille display (see Braille) is BRLTTY serving its braille API, its TTY driver writing the cells
to a terminal that tmux provides; Orca writes to it as to any display."""
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from program import Programs, wait_until

# Orca opens its debug log with Python's default buffering and writes it in blocks. This starts
# Orca as its own launcher does, with the log already open, one line at a time.
LAUNCHER = """
import runpy, sys
from orca import debug
log, sys.argv = sys.argv[1], ["orca"] + sys.argv[2:]
debug.debugLevel, debug.eventDebugLevel = debug.LEVEL_ALL, debug.LEVEL_OFF
debug.debugFile = open(log, "w", buffering=1)
runpy.run_path("/usr/bin/orca", run_name="__main__")
"""

SPEECHD_CONF = """\
AudioOutputMethod "libao"
AddModule "espeak-ng" "sd_espeak-ng" "/etc/speech-dispatcher/modules/espeak-ng.conf"
DefaultModule espeak-ng
DefaultLanguage "ru"
"""

# What Orca writes as it starts listening to the accessibility bus: Orca 43, then Orca 48.
LISTENING = re.compile(r" - ORCA: Starting (ATSPI registry\.|Atspi main event loop)$", re.MULTILINE)
# "10:15:02.123456 - SPEECH OUTPUT: 'Весна.'{'established': False}": the text, then the voice.
SPOKEN = re.compile(r"^[\d:.]+ - SPEECH OUTPUT: '(.*?)'(?: voice=\S+)? ?[\[{]")
# "10:15:02.123456 - BRAILLE LINE:  'prognoz application ВРЕМЯ ГОДА: Весна combo box'"
BRAILLE_LINE = re.compile(r"^[\d:.]+ - BRAILLE LINE:  '(.*)'$")

# A key Orca heard: "KEYBOARD_EVENT:  type=ATSPI_KEY_PRESSED_EVENT" and, a few lines below,
# "keyval_name=(Down)" (Orca 43) or "keyval_name='Down'" (Orca 48).
KEY_PRESSED = re.compile(r"^KEYBOARD_EVENT: +type=ATSPI_KEY_PRESSED_EVENT\n(?:.*\n){0,8}? +keyval_name=[(']([^)']*)[)']",
                         re.MULTILINE)

# Where BRLTTY puts the sockets of its braille API; every user may create one there.
BRLAPI_SOCKETS = "/var/lib/BrlAPI"


def locale_env(folder, name="ru_RU"):
    """Environment for programs in a language (ru_RU, en_US, de_DE): its UTF-8 locale, built into
    folder if this system lacks it. Building it takes no privileges (glibc reads locales from
    LOCPATH), so this works for any user on a fresh machine; the locale's sources come with Debian's
    "locales". LC_ALL and LANGUAGE are emptied, so that LANG alone decides."""
    env = {"LANG": f"{name}.UTF-8", "LANGUAGE": "", "LC_ALL": ""}
    installed = subprocess.run(["locale", "-a"], capture_output=True, text=True, check=True).stdout.split()
    if not {f"{name}.utf8", f"{name}.UTF-8"} & set(installed):
        built = os.path.join(folder, f"{name}.UTF-8")
        if not os.path.isdir(built):
            os.makedirs(folder, exist_ok=True)
            subprocess.run(["localedef", "-i", name, "-f", "UTF-8", built], check=True, capture_output=True,
                           timeout=120)
        env["LOCPATH"] = folder
    return env


def russian_locale(folder):
    """Environment for programs in Russian: ru_RU.UTF-8 (see locale_env)."""
    return dict(locale_env(folder, "ru_RU"), LANGUAGE="ru")


def keysyms(text):
    """The X key names that type text, for text of Russian or Latin letters, blanks and "!": the
    Russian letters by the keys the test display gives them (see Desktop), the Latin ones by the
    keyboard's own, so that xdotool never binds a key for a moment."""
    names = {" ": "space", "!": "exclam"}
    return [names.get(c) or (c if c.isascii() and c.isalpha() else f"U{ord(c):04X}") for c in text]


class Braille:
    """A braille display of one line of 80 cells: BRLTTY's TTY driver on a terminal of a tmux server of
    our own, offered to screen readers on a braille API socket of its own (self.host, for BRLAPI_HOST),
    until the with block ends. BRLTTY's output is kept in the artifacts folder."""

    def __init__(self, artifacts, name):
        self.programs = Programs(artifacts)
        self.name = name
        self.brltty = None

    def __enter__(self):
        self.home = tempfile.mkdtemp(prefix="prognoz-braille-")
        self.tmux = ["tmux", "-S", os.path.join(self.home, "tmux")]
        try:
            subprocess.run(self.tmux + ["new-session", "-d", "-x", "100", "-y", "5", "sleep 1000000"],
                           check=True, capture_output=True, timeout=30)
            tty = subprocess.run(self.tmux + ["display-message", "-p", "#{pane_tty}"], check=True,
                                 capture_output=True, text=True, timeout=30).stdout.strip()
            number = next(n for n in range(50, 1000) if not os.path.exists(os.path.join(BRLAPI_SOCKETS, str(n))))
            self.host = f":{number}"
            self.brltty = self.programs.start(
                ["brltty", "--no-daemon", "--standard-error", "--braille-driver=tt", f"--braille-device={tty}",
                 "--braille-parameters=lines=1,columns=80", "--text-table=ru", "--screen-driver=no",
                 "--speech-driver=no", f"--api-parameters=auth=none,host={self.host}",
                 "--configuration-file=/dev/null", "--preferences-file=/dev/null",
                 f"--writable-directory={self.home}", f"--updatable-directory={self.home}",
                 f"--pid-file={os.path.join(self.home, 'brltty.pid')}"],
                None, "BRLTTY", log=f"brltty-{self.name}.log", start_new_session=True)
            socket = os.path.join(BRLAPI_SOCKETS, str(number))
            self.brltty.wait_until(lambda: os.path.exists(socket), f"BRLTTY's braille API is listening on {socket}", 30)
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def __exit__(self, *exc):
        try:
            self.programs.stop()
        finally:
            subprocess.run(self.tmux + ["kill-server"], capture_output=True, timeout=30)
            shutil.rmtree(self.home, ignore_errors=True)

    def shown(self):
        """What the terminal shows: the display's cells as text, then as braille patterns."""
        return subprocess.run(self.tmux + ["capture-pane", "-p"], capture_output=True, text=True,
                              timeout=30).stdout


class ScreenReader:
    """Orca and its speech server on a desktop (see desktop.Desktop) and an accessibility bus (see
    accessibility.start_bus), in English or Russian, writing to a braille display if given one (see
    Braille), until the with block ends. Orca's log and output are kept in the artifacts folder, named
    after the run."""

    def __init__(self, desktop, bus, artifacts, name, language="en", braille=None):
        self.desktop = desktop
        self.runtime = bus.runtime
        self.log_path = os.path.join(artifacts, f"orca-debug-{name}.log")
        self.name = name
        self.programs = Programs(artifacts)
        self.language = language
        self.braille = braille
        self.orca = None
        self.watched = [braille.brltty] if braille else []

    def __enter__(self):
        self.home = tempfile.mkdtemp(prefix="prognoz-orca-")
        try:
            self._start()
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def _start(self):
        config = os.path.join(self.home, ".config")
        os.makedirs(os.path.join(config, "speech-dispatcher"))
        with open(os.path.join(config, "speech-dispatcher", "speechd.conf"), "w") as conf:
            conf.write(SPEECHD_CONF)
        with open(os.path.join(self.home, ".libao"), "w") as ao:
            ao.write("default_driver=null\nquiet\n")
        language = russian_locale(self.home) if self.language == "ru" else {"LANG": "C.UTF-8", "LANGUAGE": ""}
        self.env = dict(self.desktop.env, XDG_RUNTIME_DIR=self.runtime, HOME=self.home, XDG_CONFIG_HOME=config,
                        XDG_DATA_HOME=os.path.join(self.home, ".local", "share"),
                        XDG_CACHE_HOME=os.path.join(self.home, ".cache"), **language)
        self.env.pop("LC_ALL", None)
        if self.braille:
            self.env["BRLAPI_HOST"] = self.braille.host
        socket = os.path.join(self.runtime, "speech-dispatcher", "speechd.sock")
        # In the foreground, and never ending for want of clients: it is ours to stop.
        speech_server = self.programs.start(
            ["speech-dispatcher", "--run-single", "--timeout", "0", "--communication-method", "unix_socket",
             "--socket-path", socket, "--config-dir", os.path.join(config, "speech-dispatcher"),
             "--log-dir", self.home, "--pid-file", os.path.join(self.home, "speechd.pid")],
            self.env, "the speech server", log=f"speechd-{self.name}.log", start_new_session=True)
        self.watched.append(speech_server)
        self.wait_until(lambda: os.path.exists(socket), "the speech server is listening", 20)
        # A log left by an earlier run would answer the waits below before this Orca writes a line.
        if os.path.exists(self.log_path):
            os.remove(self.log_path)
        self.orca = self.programs.start(
            [sys.executable, "-c", LAUNCHER, self.log_path, "--user-prefs", os.path.join(self.home, "orca")],
            self.env, "Orca (it ends at once if another Orca of this user runs)", log=f"orca-{self.name}.log",
            start_new_session=True)
        self.watched.append(self.orca)
        self.wait_until(lambda: LISTENING.search(self._log()), "Orca is listening", 60)

    def watch(self, program):
        """Makes every wait fail at once, showing its output, if that program (a Program) ends."""
        self.watched.append(program)

    def __exit__(self, *exc):
        try:
            if self.orca is not None:
                self._stop_orca()
        finally:
            self.programs.stop()
            shutil.rmtree(self.home, ignore_errors=True)

    def _stop_orca(self):
        # Orca acts on the signal only when an event next wakes it: a key press makes one.
        orca = self.orca.process
        self.orca.expected_to_end = True
        if orca.poll() is None:
            orca.send_signal(signal.SIGTERM)
        deadline = time.monotonic() + 20
        while orca.poll() is None and time.monotonic() < deadline:
            self.desktop.run("xdotool", "key", "shift", check=False)
            try:
                orca.wait(timeout=0.5)
            except subprocess.TimeoutExpired:
                pass
        self.orca.stop(signal.SIGKILL, 10)

    def _log(self):
        try:
            with open(self.log_path, encoding="utf-8", errors="replace") as log:
                return log.read()
        except FileNotFoundError:
            return ""

    def wait_until(self, condition, what, timeout=90, pause=None):
        """condition()'s first true value; gives up at once if Orca, its speech server, the braille
        display or a program it watches has ended."""
        def check():
            for program in self.watched:
                program.check(what)
        return wait_until(condition, what, timeout, check, pause)

    def spoken(self):
        """Everything Orca has said so far, utterance by utterance; the blank Orca 43 puts after a key's
        name is left out."""
        return [m.group(1).rstrip(" ") for line in self._log().splitlines() if (m := SPOKEN.match(line))]

    def keys_heard(self):
        """The names of the keys Orca has heard pressed so far."""
        return KEY_PRESSED.findall(self._log())

    def wait_for_keyboard(self):
        """Returns once Orca hears the keyboard, pressing Shift (which changes nothing) until it says
        it heard one. Orca 48 sets up its keyboard again after it first presents the focus, and a key
        pressed meanwhile reached neither Orca nor the program."""
        before = len(self.keys_heard())

        def heard_shift():
            self.desktop.run("xdotool", "key", "shift")
            return any(key.startswith("Shift") for key in self.keys_heard()[before:])
        # Each try gives Orca a moment to log the key before the next.
        self.wait_until(heard_shift, "Orca hears a key pressed", pause=lambda: time.sleep(1))

    def braille_lines(self):
        """Every line Orca has written to the braille display so far."""
        return [m.group(1) for line in self._log().splitlines() if (m := BRAILLE_LINE.match(line))]
