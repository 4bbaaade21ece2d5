"""Shared ground for the whole-program tests.

Each test runs a private copy of the program folder (the program, the chat
library and the two game stores) in a temporary folder, so that the recovery
files and stores it writes never touch the build's own. The chat library runs
its file room there: the test appends chat lines to a transcript, the library
re-reads it on every fetch, and every message the program sends lands in an
outbox, one "<target>\\t<text>" line each, in Windows-1252.

CTest starts each test file with Debian's /usr/bin/python3; the folder of the
built program comes in QUORVANE_RUNTIME_DIR. The file then runs itself again
on an X display and in a D-Bus session of its own (player.run_in_private_session),
never on the desktop of whoever runs the tests, so that the keys it types go
nowhere else and test files can run side by side (ctest -j).
"""

import os
import shutil
import signal
import sys
import tempfile
import time
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "scripts"))

import player  # noqa: E402  (the path above makes it importable)
from ircroom import Ngircd, Tap  # noqa: E402
from player import Player, Program, text_of, wait_until  # noqa: E402,F401
from player import name_of as player_name  # noqa: E402

PROGRAM_FILES = ("quorvane", "libwadapi.so", "libwadapi-irc.so")
STORE_FILES = ("Quorvane.bak", "JackPotCrd.bak")
RECOVERY_FILES = ("Recover.bak", "Recover1.bak", "Recover2.bak")
LINE_END = "\r\n"
CHAT_CODEC = "cp1252"
CENTRE = 12
# Card K, cells column by column: B, I, N (the free centre "FS"), G, O.
CARD_K = ("03", "11", "07", "14", "01", "16", "22", "18", "29", "30",
          "31", "42", "FS", "33", "45", "52", "47", "55", "60", "46",
          "70", "61", "75", "66", "68")
# The four corner cells of card K: the numbers that win "Four Corners".
CARD_K_CORNERS = ("03", "01", "70", "68")
TOP_ROW = (0, 5, 10, 15, 20)  # cell indices, column by column
BINGO_CLAIM = ("Host", "*** BINGO ***")

# Generous for a sanitizer build on a busy machine; every wait is bounded.
START_TIMEOUT = 60.0
STEP_TIMEOUT = 20.0

# CTest ends a test that runs too long with SIGTERM: turn that into an
# exception so that the clean-up below still stops the program.
signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))


def runtime_dir():
    folder = os.environ.get("QUORVANE_RUNTIME_DIR")
    if not folder:
        raise RuntimeError("QUORVANE_RUNTIME_DIR is not set: run these tests through ctest")
    return Path(folder)


class Sandbox:
    """A private program folder and chat room in a temporary folder."""

    def __init__(self):
        self.root = Path(tempfile.mkdtemp(prefix="quorvane-whole-"))
        self.bin = self.root / "bin"
        self.bin.mkdir()
        source = runtime_dir()
        for name in PROGRAM_FILES:
            if not (source / name).exists():
                raise RuntimeError(f"{source / name} is missing: build the program first")
            shutil.copy2(source / name, self.bin / name)
        for name in STORE_FILES:
            if (source / name).exists():
                shutil.copy2(source / name, self.bin / name)
        self.transcript = self.root / "transcript.txt"
        self.outbox = self.root / "outbox.txt"
        self.runtime = self.root / "xdg-runtime"
        self.runtime.mkdir(mode=0o700)
        # The player's preferences (window, host, last games) stay in the sandbox.
        self.config = self.root / "config"
        self.config.mkdir()
        # With file_room False the program runs with no room settings of the
        # test's, in whatever room its own settings file names.
        self.file_room = True
        self._chat = []
        self._write_transcript()

    @property
    def program(self):
        return self.bin / "quorvane"

    def environment(self, **extra):
        """The program's environment: the file room, and none of the chat
        library's settings that the calling shell may have."""
        env = {k: v for k, v in os.environ.items()
               if not k.startswith("WADAPI_") and k != "QT_QPA_PLATFORM"}
        # The tests read the windows in English, whatever the desktop's
        # language; a test may ask for another.
        env.update(LANGUAGE="en")
        if self.file_room:
            env.update(WADAPI_ROOM="file", WADAPI_TRANSCRIPT=str(self.transcript),
                       WADAPI_OUTBOX=str(self.outbox))
        env.update(WADAPI_ECHO="1",
                   XDG_RUNTIME_DIR=str(self.runtime), XDG_CONFIG_HOME=str(self.config),
                   QT_QPA_PLATFORM="xcb")
        env.update(extra)
        return env

    def private_home(self):
        """The environment of a home folder inside the sandbox (with its
        data, cache and state folders), so that every file the program or a
        service of its session writes lies in the sandbox."""
        home = self.root / "home"
        folders = dict(HOME=home, XDG_DATA_HOME=home / ".local" / "share",
                       XDG_CACHE_HOME=home / ".cache", XDG_STATE_HOME=home / ".local" / "state")
        for folder in folders.values():
            folder.mkdir(parents=True, exist_ok=True)
        return {name: str(folder) for name, folder in folders.items()}

    def files_holding(self, secret):
        """The files in the sandbox whose bytes hold `secret` (UTF-8)."""
        wanted = secret.encode("utf-8")
        found = []
        for path in sorted(self.root.rglob("*")):
            if path.is_file() and not path.is_symlink():
                try:
                    if wanted in path.read_bytes():
                        found.append(str(path.relative_to(self.root)))
                except OSError:
                    continue
        return found

    # --- the chat room ------------------------------------------------------

    def say(self, *lines):
        """Appends chat lines to the transcript. The whole file is replaced
        in one rename, so a fetch never reads half a line."""
        self._chat.extend(lines)
        self._write_transcript()

    def _write_transcript(self):
        data = "".join(line + LINE_END for line in self._chat).encode(CHAT_CODEC)
        temporary = self.transcript.with_suffix(".new")
        temporary.write_bytes(data)
        os.replace(temporary, self.transcript)

    def chat(self):
        return list(self._chat)

    def sent(self):
        """Every message the program sent, as (target, text) pairs in order."""
        if not self.outbox.exists():
            return []
        text = self.outbox.read_bytes().decode(CHAT_CODEC, errors="replace")
        lines = text.split(LINE_END)
        if lines and lines[-1] == "":
            lines.pop()
        return [tuple(line.split("\t", 1)) if "\t" in line else (line, None) for line in lines]

    # --- the program's own files ------------------------------------------------

    def recovered_cells(self):
        """The 25 cell texts of "Recover2.bak", or None while it is not
        there in full."""
        path = self.bin / "Recover2.bak"
        if not path.exists():
            return None
        lines = path.read_bytes().decode(CHAT_CODEC, errors="replace").split(LINE_END)
        if lines and lines[-1] == "":
            lines.pop()
        cells = [line.strip() for line in lines]
        return cells if len(cells) == 25 else None

    def recovery_files(self):
        """The bytes of the three recovery files by name (None for a file
        that is not there)."""
        files = {}
        for name in RECOVERY_FILES:
            path = self.bin / name
            files[name] = path.read_bytes() if path.exists() else None
        return files

    def write_recovery_card(self, cells):
        """Leaves the recovery files of a card the player had before: the 25
        cell texts column by column, every cell white but the red centre, no
        numbers left in the pools and nothing called. "Recover" brings it
        back."""
        colours = [" 255 " if index == CENTRE else " 16777215 " for index in range(25)]
        files = {"Recover.bak": ["Text5", "0"], "Recover1.bak": colours, "Recover2.bak": list(cells)}
        for name, lines in files.items():
            (self.bin / name).write_bytes("".join(line + LINE_END for line in lines).encode(CHAT_CODEC))

    def remove(self):
        shutil.rmtree(self.root, ignore_errors=True)


class WholeProgramTest(unittest.TestCase):
    """Base of the whole-program tests: a sandbox per test, the program
    stopped and the sandbox removed afterwards whatever happened, and on
    failure a report of what the program printed, the chat, the outbox and
    a screenshot."""

    maxDiff = None

    def setUp(self):
        self.started = time.monotonic()
        self.sandbox = Sandbox()
        self.program = None
        self.player = None
        self.runs = []  # every program started, the current one last
        self.addCleanup(self._clean_up)

    def start_program(self, attach=True, **env):
        """Starts the sandboxed program; with attach, waits until its main
        window is on the accessibility bus and returns the Player. A test may
        start it again in the same folder once the previous run has ended."""
        if self.program is not None and self.program.running():
            raise AssertionError("the program is started again while it still runs")
        self.program = Program([self.sandbox.program], cwd=self.sandbox.bin,
                               env=self.sandbox.environment(**env)).start()
        self.runs.append(self.program)
        self.player = Player(self.program)
        if attach:
            seconds = self.player.attach(timeout=START_TIMEOUT)
            self.log(f"program on the accessibility bus after {seconds:.2f} s")
            self.player.window("Bingo Card", timeout=START_TIMEOUT)
        return self.player

    def log(self, message):
        print(f"[{time.monotonic() - self.started:7.2f} s] {message}", flush=True)

    def recover_card_k(self, player):
        """Brings card K back with "Recover" (the sandbox must hold its
        recovery files) and waits until the window shows it."""
        player.menu_command("Settings", "Recover")
        wait_until(lambda: player.read_card() == list(CARD_K), STEP_TIMEOUT,
                   lambda: f"the card on screen to show card K (it shows {player.read_card()})")

    def numbers_called(self, player, count):
        """Waits until the "Numbers Called" counter reads `count`: the poll
        that took the calls, and its check, have run."""
        called = player.label_beside("Numbers Called")
        wait_until(lambda: player_name(called) == str(count), STEP_TIMEOUT,
                   lambda: f"{count} numbers called (the counter reads {player_name(called)!r})")

    def get_host(self, player, host):
        """Presses "Get Host" and waits until the Host box reads `host`."""
        player.press("Get Host")
        host_box = player.find("text", label="Host")
        wait_until(lambda: text_of(host_box) == host, STEP_TIMEOUT,
                   lambda: f'the Host box to read "{host}" (it reads {text_of(host_box)!r})')

    def start_game_on_card_k(self, **env):
        """Starts the program on card K brought back with "Recover", then
        starts a game of the host "Host" and gets the host; returns the
        Player."""
        self.sandbox.write_recovery_card(CARD_K)
        player = self.start_program(**env)
        self.recover_card_k(player)
        self.sandbox.say("Host: *** Starting New Game ***")
        self.get_host(player, "Host")
        return player

    def type_bingo_game(self, player, game):
        """Types `game` into the Bingo selector, confirms it and waits until
        the selector keeps it; returns the selector."""
        selector = player.find("combo box", label="Bingo Game:")
        player.set_text(selector, game, confirm=True)
        wait_until(lambda: text_of(selector) == game, STEP_TIMEOUT,
                   lambda: f'the Bingo selector to keep "{game}" (it reads {text_of(selector)!r})')
        return selector

    def switch_auto_on(self, player):
        """Presses the auto button and waits until it reads "Auto On";
        returns the button."""
        auto_button = player.press("Auto Off")
        wait_until(lambda: player_name(auto_button) == "Auto On", STEP_TIMEOUT,
                   lambda: f'the auto button to read "Auto On" (it reads {player_name(auto_button)!r})')
        return auto_button

    def wait_game_closed(self, auto_button, selector=None, after="the win"):
        """Waits until a claim has switched auto mode off and, where a
        selector is given, put it back to "<Select One>"."""
        wait_until(lambda: player_name(auto_button) == "Auto Off", STEP_TIMEOUT,
                   lambda: f'the auto button to read "Auto Off" after {after} '
                           f'(it reads {player_name(auto_button)!r})')
        if selector is not None:
            wait_until(lambda: text_of(selector) == "<Select One>", STEP_TIMEOUT,
                       lambda: f'the Bingo selector to read "<Select One>" after {after} '
                               f'(it reads {text_of(selector)!r})')

    def call_and_get_numbers(self, player, numbers, count):
        """The host calls `numbers`; "Get Numbers" takes them and the
        counter reaches `count`."""
        self.sandbox.say(*calls("Host", numbers))
        player.press("Get Numbers")
        self.numbers_called(player, count)

    def wait_outbox(self, expected):
        """Waits until the outbox holds exactly the messages `expected`."""
        wait_until(lambda: self.sandbox.sent() == expected, STEP_TIMEOUT,
                   lambda: f"the outbox to hold {expected} (it holds {self.sandbox.sent()})")

    def _clean_up(self):
        try:
            if not self._passed():
                self._report_failure()
        finally:
            for run in self.runs:
                run.stop()
            self.sandbox.remove()

    def _passed(self):
        """Whether the test has had no failure or error so far (clean-ups run
        before the result is final, so look at what was recorded)."""
        result = getattr(getattr(self, "_outcome", None), "result", None)
        if result is None:
            return False
        recorded = list(getattr(result, "failures", [])) + list(getattr(result, "errors", []))
        return not any(test is self for test, _ in recorded)

    def _report_failure(self):
        for number, run in enumerate(self.runs, start=1):
            print(f"---- what run {number} of the program printed (last 80 lines) ----")
            for line in run.lines()[-80:]:
                print(f"  | {line}")
            print(f"  exit status: {run.exit_code()}")
        print("---- chat transcript ----")
        for line in self.sandbox.chat():
            print(f"  > {line}")
        print("---- outbox ----")
        for target, text in self.sandbox.sent():
            print(f"  < {target!r} {text!r}")
        artifacts = os.environ.get("QUORVANE_TEST_ARTIFACTS")
        if artifacts and self.program is not None and self.program.running():
            stamp = time.strftime("%Y%m%d-%H%M%S")
            path = os.path.join(artifacts, f"{self.id()}-{stamp}.png")
            window = player.find_window_id("Bingo Card", self.program.pid)
            saved = player.screenshot(path, window)
            print(f"---- screenshot: {saved or 'could not be taken'} ----")
        sys.stdout.flush()


class IrcChannelTest(WholeProgramTest):
    """A whole-program test in a real channel: ngircd on a loopback port, and
    a tap on the player's and on the host's connection that records every
    line either way (printed when the test fails)."""

    # How the server is set up: Ngircd's keyword arguments (tls, password).
    server_options = {}

    def setUp(self):
        super().setUp()
        self.server = Ngircd(**self.server_options).start()
        self.addCleanup(self.server.stop)
        self.player_tap = Tap(self.server.port, "player")
        self.host_tap = Tap(self.server.port, "host")
        for tap in (self.player_tap, self.host_tap):
            self.addCleanup(tap.close)
        # Runs before the base class's clean-up, which stops the programs.
        self.addCleanup(self._report_taps)

    def _report_taps(self):
        if not self._passed():
            print("---- IRC lines (player's and host's connections) ----")
            print(self.player_tap.report())
            print(self.host_tap.report())
            print("---- ngircd ----")
            print(self.server.log()[-2000:])

    def irc_settings(self, **settings):
        """The chat library's settings for the irc room; a settings file of
        the user running the tests is kept out of it."""
        return dict(WADAPI_ROOM="irc", XDG_CONFIG_HOME=str(self.sandbox.root / "config"), **settings)

    @staticmethod
    def joined(tap, nick):
        return any(line.way == "down" and line.command == "JOIN" and line.sender == nick
                   for line in tap.lines())


def calls(host, numbers):
    """Call lines as the host types them: "Host:  B - 7 " (a single digit
    keeps a trailing blank), "Host:  G - 52"."""
    lines = []
    for number_text in numbers:
        number = int(number_text)
        letter = "BINGO"[(number - 1) // 15]
        shown = f"{number} " if number < 10 else str(number)
        lines.append(f"{host}:  {letter} - {shown}")
    return lines


def main():
    if not player.in_private_session():
        sys.exit(player.run_in_private_session(sys.argv))
    # warnings=False keeps the filters set up by the driver module.
    unittest.main(verbosity=2, warnings=False)
