"""CPU and memory of the real program beside irssi in the same busy IRC channel.

Runs Debian's ngircd on a free loopback port (scripts/ircroom.py), Debian's
irssi on a terminal of its own, joined to #bingo, and the real Quorvane in
the chat library's irc room, joined to the same channel, with "Get Host" and
auto mode on (through the accessibility interface, scripts/player.py). A
caller of this script's own then speaks in the channel: a new-game line,
then chatter and calls ("Caller:  B - 7 ", numbers 1..45 only, so no game
is won) at 10, 100 and 1,000 lines a second, each rate for --seconds, the
rates up and then down again, so load that drifts over the run falls on
both orders. Over each window the CPU time of both programs is read from
/proc (utime + stime) and printed as a share of one core, with the lines a
listening client saw arrive, which says what rate the server relayed; at its
end their resident memory (VmRSS), and then, while the channel is still as
busy, the time the window takes to answer a click on its "Settings" menu
(--clicks times; the click leaves this process through XTest, the menu's
showing is read through the accessibility interface, as
scripts/measure_hostile.py does).

The chat pane shows beside the card, as it does in an IRC room by default;
--no-pane hides it through the player's preferences, for the figures of the
card alone.

Then the quiet case: the caller says --history lines as fast as the server
takes them and falls silent; Quorvane's CPU is read once as it is, and once
after a claim by hand to the caller, who never answers, so the program waits
for a reply over the whole quiet history.

Targets: with the chat pane shown (issue 17), Quorvane at most 1.5x irssi's
CPU at 100 and 1,000 lines a second and every menu click answered within
50 ms; without it (issue 19), at most 2x, 1.2x and 1.2x irssi's CPU at 10,
100 and 1,000 lines a second; either way at most 5 % of a core over the
quiet history, waiting for a reply or not.

Run with Debian's /usr/bin/python3 (it has the accessibility bindings); it
starts itself again on an X display and in a D-Bus session of its own.
Nothing connects anywhere but 127.0.0.1.
"""

import argparse
import fcntl
import os
import pty
import random
import shutil
import socket
import statistics
import struct
import sys
import tempfile
import termios
import threading
import time
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

import player  # noqa: E402
from ircroom import LOOPBACK, Ngircd  # noqa: E402
from measure_common import Sandbox, cpu_seconds, load_line, program_folder  # noqa: E402
from measure_hostile import PointerClicks, click_answer_ms, resident_kb  # noqa: E402
from player import Player, Program, text_of, wait_until  # noqa: E402

CHANNEL = "#bingo"
CALLER = "Caller"
PLAYER = "Lucky"
WATCHER = "watcher"
RATES = (10, 100, 1000)
TARGETS = {10: 2.0, 100: 1.2, 1000: 1.2}
PANE_TARGETS = {10: None, 100: 1.5, 1000: 1.5}
CLICK_TARGET_MS = 50.0
QUIET_TARGET = 5.0
SENDERS = 4  # the caller's lines go out over this many connections
SPEAKERS = ("Maggie", "Rob", "Dora", "Sue", "Ken", "Pat", "Lulu_77", "Bert")
CHATTER = ("good luck everyone :)", "2 away, need B - 12 lol", "brb: kettle's on",
           "anyone else lagging? chat is slow", "so close!! one more for the line",
           "hi all, back again", "nice call :D")


class BusyNgircd(Ngircd):
    """ngircd as the tests run it, taking any number of connections from the
    loopback address: the caller speaks over several."""

    def _write_configuration(self):
        super()._write_configuration()
        path = os.path.join(self.folder, "ngircd.conf")
        with open(path, encoding="ascii") as conf:
            text = conf.read()
        with open(path, "w", encoding="ascii") as conf:
            conf.write(text.replace("[Limits]\n", "[Limits]\nMaxConnectionsIP = 0\n"))


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n", maxsplit=1)[0])
    parser.add_argument("--seconds", type=float, default=10.0, help="measuring time per window (10)")
    parser.add_argument("--history", type=int, default=100_000, help="lines of quiet history (100000)")
    parser.add_argument("--program-folder", help="folder of quorvane and libwadapi.so "
                        "(default: build/bench/bin, else build/default/bin)")
    parser.add_argument("--clicks", type=int, default=3, help="menu clicks after each window (3)")
    parser.add_argument("--no-pane", action="store_true", help="the card alone, the chat pane hidden")
    return parser.parse_args()


class IrcClient:
    """A plain IRC connection to the loopback server that answers PINGs and
    counts the channel messages it receives."""

    def __init__(self, port, nick):
        self.sock = socket.create_connection((LOOPBACK, port), timeout=10)
        self.sock.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
        self.lock = threading.Lock()
        self.received = 0
        self.joined = threading.Event()
        self.send(f"NICK {nick}", f"USER {nick} 0 * :{nick}", f"JOIN {CHANNEL}")
        threading.Thread(target=self._read, daemon=True).start()
        if not self.joined.wait(20):
            raise RuntimeError(f"{nick} could not join {CHANNEL}")

    def send(self, *lines):
        data = "".join(line + "\r\n" for line in lines).encode("utf-8")
        with self.lock:
            self.sock.sendall(data)

    def _read(self):
        pending = b""
        while True:
            try:
                chunk = self.sock.recv(65536)
            except OSError:
                return
            if not chunk:
                return
            pending += chunk
            *lines, pending = pending.split(b"\r\n")
            for raw in lines:
                words = raw.split(b" ")
                if words[0] == b"PING":
                    self.send("PONG " + raw[5:].decode("utf-8", "replace"))
                elif len(words) > 1 and words[1] == b"366":  # end of the names list: joined
                    self.joined.set()
                elif len(words) > 1 and words[1] == b"PRIVMSG":
                    self.received += 1

    def close(self):
        try:
            self.send("QUIT :done")
        except OSError:
            pass
        self.sock.close()


class Caller:
    """Speaks in the channel over several connections, as a busy room does."""

    def __init__(self, port, nick=CALLER, senders=SENDERS, calls=True):
        self.rng = random.Random(19)
        self.calls = calls
        self.connections = [IrcClient(port, nick if i == 0 else f"{nick}{i}") for i in range(senders)]

    def line(self):
        if self.calls and self.rng.random() < 0.3:
            number = self.rng.randint(1, 45)
            called = f"{number} " if number < 10 else str(number)
            return f" {'BIN'[(number - 1) // 15]} - {called}"
        return f"{self.rng.choice(SPEAKERS)} says {self.rng.choice(CHATTER)}"

    def say(self, text, connection=0):
        self.connections[connection].send(f"PRIVMSG {CHANNEL} :{text}")

    def speak(self, rate, seconds):
        """`rate` lines a second for `seconds`, in 10 ms steps."""
        step = 0.01
        start = time.monotonic()
        sent = 0
        while (now := time.monotonic()) - start < seconds:
            due = int((now - start) * rate) + 1
            while sent < due:
                self.say(self.line(), sent % len(self.connections))
                sent += 1
            time.sleep(step)

    def flood(self, lines):
        for i in range(lines):
            self.say(self.line(), i % len(self.connections))
            if i % 400 == 399:
                time.sleep(0.01)

    def close(self):
        for connection in self.connections:
            connection.close()


class Irssi:
    """irssi on a pseudo terminal of its own, joined to the channel; what it
    draws is read and dropped."""

    def __init__(self, port):
        self.home = tempfile.mkdtemp(prefix="quorvane-irssi-")
        with open(os.path.join(self.home, "config"), "w", encoding="ascii") as config:
            config.write(
                f'servers = ( {{ address = "{LOOPBACK}"; chatnet = "bench"; port = "{port}"; '
                'autoconnect = "yes"; } );\n'
                'chatnets = { bench = { type = "IRC"; }; };\n'
                f'channels = ( {{ name = "{CHANNEL}"; chatnet = "bench"; autojoin = "yes"; }} );\n'
                f'settings = {{ core = {{ real_name = "{WATCHER}"; user_name = "{WATCHER}"; '
                f'nick = "{WATCHER}"; }}; }};\n')
        self.pid, self.fd = pty.fork()
        if self.pid == 0:
            # A terminal of no size would end irssi at once.
            fcntl.ioctl(0, termios.TIOCSWINSZ, struct.pack("HHHH", 50, 160, 0, 0))
            env = {"HOME": self.home, "TERM": "xterm", "PATH": "/usr/bin:/bin", "LANG": "C.UTF-8"}
            os.execvpe("irssi", ["irssi", f"--home={self.home}"], env)
        threading.Thread(target=self._drain, daemon=True).start()

    def _drain(self):
        while True:
            try:
                if not os.read(self.fd, 65536):
                    return
            except OSError:
                return

    def stop(self):
        try:
            os.kill(self.pid, 15)
            os.waitpid(self.pid, 0)
        except OSError:
            pass
        shutil.rmtree(self.home, ignore_errors=True)


def cpu_over(pids, seconds):
    """Share of one core each process used over the next `seconds`."""
    before = [cpu_seconds(pid) for pid in pids]
    wall0 = time.monotonic()
    time.sleep(seconds)
    wall = time.monotonic() - wall0
    return [100.0 * (cpu_seconds(pid) - b) / wall for pid, b in zip(pids, before)]


def in_channel(listener, nick, timeout=30):
    """Waits until `nick` is in the channel, by joining it for a moment: a
    member sees the names of invisible (+i) users too."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        probe = socket.create_connection((LOOPBACK, listener), timeout=5)
        probe.sendall(f"NICK probe{random.randint(0, 99999)}\r\nUSER p 0 * :p\r\nJOIN {CHANNEL}\r\nQUIT\r\n"
                      .encode())
        data = b""
        while True:
            chunk = probe.recv(65536)
            if not chunk:
                break
            data += chunk
        probe.close()
        for line in data.decode("utf-8", "replace").split("\r\n"):
            words = line.split(" ")
            if len(words) > 1 and words[1] == "353" and " :" in line:
                if nick in [name.lstrip("@+") for name in line.split(" :", 1)[1].split()]:
                    return True
        time.sleep(0.5)
    raise RuntimeError(f"{nick} did not join {CHANNEL}")


def main():
    if not player.in_private_session():
        sys.exit(player.run_in_private_session(sys.argv))
    options = parse_arguments()
    print(f"compare_irssi: {load_line()}", flush=True)
    server = BusyNgircd().start()
    sandbox = Sandbox(program_folder(options.program_folder))
    irssi = program = caller = listener = None
    try:
        irssi = Irssi(server.port)
        in_channel(server.port, WATCHER)
        env = sandbox.environment()
        env.update(WADAPI_ROOM="irc", WADAPI_ECHO="0", WADAPI_IRC_URL=f"irc://{LOOPBACK}:{server.port}/{CHANNEL}",
                   WADAPI_IRC_NICK=PLAYER, XDG_CONFIG_HOME=str(sandbox.root / "config"))
        if options.no_pane:
            preferences = sandbox.root / "config" / "quorvane"
            preferences.mkdir(parents=True, exist_ok=True)
            (preferences / "quorvane.conf").write_text("[window]\nchatShown=false\n", encoding="ascii")
        program = Program([sandbox.program], cwd=sandbox.bin, env=env).start()
        me = Player(program)
        me.attach(timeout=60)
        me.window("Bingo Card", timeout=60)
        pane_shown = bool(me.find_all("text", name="Chat"))
        print(f"chat pane {'shown' if pane_shown else 'hidden'}", flush=True)
        if pane_shown == options.no_pane:
            raise RuntimeError("the chat pane is not as asked")
        pointer = PointerClicks()
        in_channel(server.port, PLAYER)
        caller = Caller(server.port)
        listener = IrcClient(server.port, "listener")
        caller.say("*** Starting New Game ***")
        me.get_host(lambda shown: shown == CALLER)
        me.auto_on()
        time.sleep(1)

        pids = [program.pid, irssi.pid]
        results = {rate: [] for rate in RATES}
        for rate in RATES + tuple(reversed(RATES)):
            # The clicks come after the CPU window, while the channel is as busy.
            speaker = threading.Thread(target=caller.speak,
                                       args=(rate, options.seconds + 1.5 + options.clicks * 0.6))
            speaker.start()
            time.sleep(1)
            seen, since = listener.received, time.monotonic()
            quorvane, watcher = cpu_over(pids, options.seconds)
            relayed = (listener.received - seen) / (time.monotonic() - since)
            memory = [resident_kb(pid) for pid in pids]
            clicks = [click_answer_ms(me, pointer) for _ in range(options.clicks)]
            speaker.join()
            results[rate].append((quorvane, watcher, memory[0], memory[1], clicks))
            print(f"{rate:>5} lines/s (relayed {relayed:7.1f}/s): Quorvane {quorvane:5.1f} % "
                  f"{memory[0] / 1024:6.1f} MiB, irssi {watcher:5.1f} % {memory[1] / 1024:6.1f} MiB, "
                  f"menu click answered in {', '.join(f'{ms:.0f}' for ms in clicks)} ms", flush=True)
            time.sleep(1)
        called = text_of(me.label_beside("Numbers Called"))
        print(f"numbers the polls took: {called}")

        print(f"\nquiet history: {options.history} lines ...", flush=True)
        caller.flood(options.history)
        wait_until(lambda: listener.received >= options.history, 300, "the history to be relayed")
        time.sleep(3)
        quiet, quiet_irssi = cpu_over(pids, options.seconds)
        me.press("Bingo")
        time.sleep(1)
        (waiting,) = cpu_over([program.pid], options.seconds)
        alive = program.running()
    finally:
        for part in (caller, listener):
            if part:
                part.close()
        if program:
            program.stop()
        if irssi:
            irssi.stop()
        server.stop()
        sandbox.remove()

    targets = TARGETS if options.no_pane else PANE_TARGETS
    print(f"\nWith the chat pane {'hidden' if options.no_pane else 'shown'}. CPU as a share of one core and "
          "resident memory, mean of the up and down windows; the slowest menu click:")
    print(f"{'lines/s':>8} {'Quorvane':>9} {'irssi':>7} {'ratio':>6} {'target':>7} "
          f"{'RSS Q':>9} {'RSS irssi':>9} {'ratio':>6} {'click':>7}")
    for rate in RATES:
        quorvane = statistics.mean(r[0] for r in results[rate])
        watcher = statistics.mean(r[1] for r in results[rate])
        rss = statistics.mean(r[2] for r in results[rate]) / 1024
        rss_irssi = statistics.mean(r[3] for r in results[rate]) / 1024
        slowest = max((ms for r in results[rate] for ms in r[4]), default=0.0)
        ratio = quorvane / watcher if watcher > 0 else float("inf")
        target = targets[rate]
        verdict = "-" if target is None else "ok" if ratio <= target else "MISSED"
        click_verdict = "" if options.no_pane else " ok" if slowest <= CLICK_TARGET_MS else " MISSED"
        target_text = "-" if target is None else f"{target:.1f}x"
        print(f"{rate:>8} {quorvane:>8.1f}% {watcher:>6.1f}% {ratio:>6.2f} {target_text:>7} {verdict:<6} "
              f"{rss:>6.1f}MiB {rss_irssi:>6.1f}MiB {rss / rss_irssi:>6.2f} {slowest:>5.0f}ms{click_verdict}")
    for name, value in (("quiet", quiet), ("quiet, waiting for a reply", waiting)):
        verdict = "ok" if value <= QUIET_TARGET else "MISSED"
        print(f"{options.history} lines of history, {name}: Quorvane {value:.1f} % "
              f"(target <= {QUIET_TARGET:.0f} %: {verdict})")
    print(f"irssi over the same quiet history: {quiet_irssi:.1f} %")
    sys.exit(0 if alive else 1)


if __name__ == "__main__":
    main()
