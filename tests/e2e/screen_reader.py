"""Orca, the screen reader, listening to a test's accessibility bus, and what it says, read from
its debug log as it writes it.

Speech goes through speech-dispatcher and its espeak-ng module into libao's null driver: real
speech, thrown away, so no sound card is needed (without a working output speech-dispatcher stalls
and Orca with it). Everything lives in a home folder of its own, so nothing of the user's settings
is read or changed. Orca refuses to start beside another Orca of the same user: tests that use it
must not run in parallel with each other."""
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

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

# "10:15:02.123456 - SPEECH OUTPUT: 'Весна.'{'established': False}": the text, then the voice.
SPOKEN = re.compile(r"^[\d:.]+ - SPEECH OUTPUT: '(.*?)'(?: voice=\S+)? ?[\[{]")


class ScreenReader:
    """Orca and its speech server on a desktop (see desktop.Desktop) and an accessibility bus (see
    accessibility.start_bus), until the with block ends. Orca's log is kept in the artifacts folder."""

    def __init__(self, desktop, bus, artifacts):
        self.desktop = desktop
        self.runtime = bus.runtime
        self.log_path = os.path.join(artifacts, "orca-debug.log")
        self.orca = self.speech_server = None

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
        self.env = dict(self.desktop.env, XDG_RUNTIME_DIR=self.runtime, HOME=self.home, XDG_CONFIG_HOME=config,
                        XDG_DATA_HOME=os.path.join(self.home, ".local", "share"),
                        XDG_CACHE_HOME=os.path.join(self.home, ".cache"), LANG="C.UTF-8", LANGUAGE="")
        socket = os.path.join(self.runtime, "speech-dispatcher", "speechd.sock")
        # In the foreground, and never ending for want of clients: it is ours to stop.
        self.speech_server = subprocess.Popen(
            ["speech-dispatcher", "--run-single", "--timeout", "0", "--communication-method", "unix_socket",
             "--socket-path", socket, "--config-dir", os.path.join(config, "speech-dispatcher"),
             "--log-dir", self.home, "--pid-file", os.path.join(self.home, "speechd.pid")],
            env=self.env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            start_new_session=True)
        self.wait_until(lambda: os.path.exists(socket), "the speech server is listening", 20)
        self.orca = subprocess.Popen(
            [sys.executable, "-c", LAUNCHER, self.log_path, "--user-prefs", os.path.join(self.home, "orca")],
            env=self.env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            start_new_session=True)
        self.wait_until(lambda: "ORCA: Starting ATSPI registry." in self._log(), "Orca is listening", 60)
        self.wait_quiet()

    def __exit__(self, *exc):
        try:
            if self.orca is not None:
                self._stop_orca()
        finally:
            if self.speech_server is not None:
                self._stop(self.speech_server, signal.SIGTERM, 10)
            shutil.rmtree(self.home, ignore_errors=True)

    def _stop_orca(self):
        # Orca acts on the signal only when an event next wakes it: a key press makes one.
        if self.orca.poll() is None:
            self.orca.send_signal(signal.SIGTERM)
        deadline = time.monotonic() + 20
        while self.orca.poll() is None and time.monotonic() < deadline:
            self.desktop.run("xdotool", "key", "shift", check=False)
            try:
                self.orca.wait(timeout=0.5)
            except subprocess.TimeoutExpired:
                pass
        self._stop(self.orca, signal.SIGKILL, 10)

    @staticmethod
    def _stop(process, sig, timeout):
        """Ends the process and whatever it started (its session), waiting a bounded time."""
        if process.poll() is None:
            os.killpg(process.pid, sig)
            try:
                process.wait(timeout=timeout)
            except subprocess.TimeoutExpired:
                pass
        try:
            os.killpg(process.pid, signal.SIGKILL)   # its output modules, if still there
        except ProcessLookupError:
            pass
        if process.poll() is None:
            process.wait(timeout=timeout)

    def _log(self):
        try:
            with open(self.log_path, encoding="utf-8", errors="replace") as log:
                return log.read()
        except FileNotFoundError:
            return ""

    def wait_until(self, condition, what, timeout=90):
        deadline = time.monotonic() + timeout
        while not condition():
            if self.orca is not None and self.orca.poll() is not None:
                raise AssertionError(f"Orca ended (status {self.orca.returncode}) before {what}; it ends at"
                                     " once if another Orca of this user runs")
            if time.monotonic() > deadline:
                raise AssertionError(f"timed out waiting until {what}")
            time.sleep(0.1)

    def wait_quiet(self, quiet=1.5, timeout=30):
        """Waits until Orca has written nothing for `quiet` seconds: it has dealt with every event."""
        deadline = time.monotonic() + timeout
        size, since = -1, time.monotonic()
        while True:
            now = time.monotonic()
            current = os.path.getsize(self.log_path) if os.path.exists(self.log_path) else 0
            if current != size:
                size, since = current, now
            elif now - since >= quiet:
                return
            if now > deadline:
                raise AssertionError("Orca kept busy")
            time.sleep(0.1)

    def spoken(self):
        """Everything Orca has said so far, utterance by utterance."""
        return [m.group(1) for line in self._log().splitlines() if (m := SPOKEN.match(line))]
