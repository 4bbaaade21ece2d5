"""A real IRC channel on the loopback address for whole-program tests and
measurements: Debian's ngircd with a generated configuration on a free
127.0.0.1 port, and line taps that sit between a client and the server and
record, with one steady clock, every IRC line that passes either way.

A tap is the record of what really reached the server from a client and what
the server really handed on to it: a private message to the host, which no
other member of the channel can see, shows up in the host's tap the moment
the server relays it. Each line is stamped when its bytes arrive at the tap,
before they are passed on, so a time taken from a tap never leaves out the
tap's own delay.

A server may also listen for TLS on a second port with a self-signed
certificate made for the run, be stopped and started again on the same ports
(with the same or a new certificate), and ask every client for a server
password; a `Client` is a plain IRC user (a watcher, or a host played by the
test) that talks to it directly.

Nothing here connects anywhere but 127.0.0.1.
"""

import os
import re
import signal
import shutil
import socket
import subprocess
import tempfile
import threading
import time

from player import end_process

LOOPBACK = "127.0.0.1"
NGIRCD = "/usr/sbin/ngircd"
SERVER_NAME = "irc.quorvane.test"

# ":nick!user@host COMMAND params :text" or "COMMAND params :text".
_LINE = re.compile(r"^(?::(?P<prefix>\S+) )?(?P<command>\S+)(?P<params>.*)$")


def free_port():
    """A TCP port on the loopback address that nothing listens on now."""
    with socket.socket(socket.AF_INET, socket.SOCK_STREAM) as probe:
        probe.bind((LOOPBACK, 0))
        return probe.getsockname()[1]


def wait_listening(port, timeout):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        try:
            with socket.create_connection((LOOPBACK, port), timeout=1):
                return True
        except OSError:
            time.sleep(0.05)
    return False


class Certificate:
    """A self-signed certificate for 127.0.0.1 and its key, in PEM files,
    with its SHA-256 fingerprint as 64 upper-case hex digits. `organization`
    goes into its subject as given (openssl's -subj form: no "/")."""

    def __init__(self, folder, name, organization=None):
        self.path = os.path.join(folder, f"{name}-cert.pem")
        self.key = os.path.join(folder, f"{name}-key.pem")
        subject = (f"/O={organization}" if organization else "") + f"/CN={LOOPBACK}"
        made = subprocess.run(
            ["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-subj", subject,
             "-days", "2", "-keyout", self.key, "-out", self.path],
            capture_output=True, timeout=60, check=False)
        if made.returncode != 0:
            raise RuntimeError(f"openssl could not make a certificate: "
                               f"{made.stderr.decode(errors='replace')[-500:]}")
        said = subprocess.run(["openssl", "x509", "-in", self.path, "-noout", "-fingerprint",
                               "-sha256"], capture_output=True, text=True, timeout=30, check=True)
        # "sha256 Fingerprint=65:AE:...:50"
        self.sha256 = said.stdout.strip().split("=", 1)[1].replace(":", "").upper()


class Ngircd:
    """ngircd in the foreground with a configuration of its own in a fresh
    folder. Its flood penalty is off, so a host calling several numbers a
    second is relayed as fast as it speaks, and a client's first JOIN is not
    held back; with default_limits=True ngircd keeps its own flood limits.
    Any number of clients may come from the loopback address, so a crowd of
    scripted players fits."""

    def __init__(self, default_limits=False, tls=False, password=None):
        self.default_limits = default_limits
        self.password = password
        if not os.path.exists(NGIRCD):
            raise RuntimeError(f"{NGIRCD} is missing (Debian package ngircd)")
        self.folder = tempfile.mkdtemp(prefix="quorvane-ngircd-")
        # Run as root, ngircd drops to "nobody", who must still read the folder.
        os.chmod(self.folder, 0o755)
        self.port = free_port()
        self.tls_port = None
        self.certificate = None
        self._certificates = 0
        if tls:
            while self.tls_port in (None, self.port):
                self.tls_port = free_port()
            self.renew_certificate()
        self.process = None
        self._log = os.path.join(self.folder, "ngircd.log")
        self._write_configuration()

    def renew_certificate(self, organization=None):
        """Gives the TLS port a certificate of its own that no client has
        seen before; a running server shows it from its next start."""
        self._certificates += 1
        self.certificate = Certificate(self.folder, f"server{self._certificates}", organization)
        self._write_configuration()
        return self.certificate

    def _write_configuration(self):
        text = (
            "[Global]\n"
            f"Name = {SERVER_NAME}\n"
            "Info = Quorvane test server\n"
            "AdminInfo1 = tests\nAdminInfo2 = tests\nAdminEMail = tests@localhost\n"
            f"Listen = {LOOPBACK}\n"
            f"Ports = {self.port}\n"
            f"PidFile = {os.path.join(self.folder, 'ngircd.pid')}\n"
            "MotdPhrase = Eyes down\n"
            "[Limits]\nMaxNickLength = 30\nMaxConnectionsIP = 0\n"
            + ("" if self.default_limits else "MaxPenaltyTime = 0\n") +
            "[Options]\nDNS = no\nIdent = no\nPAM = no\n")
        if self.password is not None:
            text = text.replace("[Limits]\n", f"Password = {self.password}\n[Limits]\n", 1)
        if self.certificate is not None:
            text += (f"[SSL]\nCertFile = {self.certificate.path}\n"
                     f"KeyFile = {self.certificate.key}\nPorts = {self.tls_port}\n")
        with open(os.path.join(self.folder, "ngircd.conf"), "w", encoding="ascii") as conf:
            conf.write(text)

    def start(self, timeout=20.0):
        with open(self._log, "ab") as log:
            self.process = subprocess.Popen(  # pylint: disable=consider-using-with
                [NGIRCD, "-n", "-f", os.path.join(self.folder, "ngircd.conf")],
                stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT,
                start_new_session=True)
        ports = [self.port] + ([self.tls_port] if self.tls_port else [])
        if not all(wait_listening(port, timeout) for port in ports):
            self.stop()
            raise RuntimeError(f"ngircd did not come up on ports {ports}: {self.log()[-2000:]}")
        return self

    def kill(self):
        """As a crash would: SIGKILL, no goodbye to the clients. start()
        brings it back on the same port."""
        self.process.kill()
        self.process.wait(timeout=10)

    def shut_down(self, timeout=10.0):
        """As an administrator would: SIGTERM, and ngircd closes every
        connection with a goodbye. start() brings it back on the same ports."""
        self.process.send_signal(signal.SIGTERM)
        try:
            self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            self.kill()

    def log(self):
        try:
            with open(self._log, "rb") as log:
                return log.read().decode(errors="replace")
        except OSError:
            return ""

    def stop(self):
        end_process(self.process)
        shutil.rmtree(self.folder, ignore_errors=True)


class Line:
    """One IRC line seen by a tap: when (time.monotonic()), which way
    ("up": client to server, "down": server to client) and what."""

    __slots__ = ("time", "way", "text", "prefix", "command", "params", "trailing")

    def __init__(self, stamp, way, text):
        self.time = stamp
        self.way = way
        self.text = text
        match = _LINE.match(text)
        self.prefix = (match.group("prefix") or "") if match else ""
        self.command = (match.group("command") if match else "").upper()
        params = match.group("params") if match else ""
        head, colon, trailing = params.partition(" :")
        self.params = head.split()
        self.trailing = trailing if colon else None

    @property
    def sender(self):
        """The nick a relayed line comes from ("" for the client's own)."""
        return self.prefix.split("!", 1)[0]

    def is_privmsg(self, target=None, text=None):
        if self.command != "PRIVMSG" or not self.params:
            return False
        if target is not None and self.params[0].lower() != target.lower():
            return False
        return text is None or plain(self.trailing) == text

    def __repr__(self):
        return f"[{self.time:.6f} {self.way}] {self.text}"


class Tap:
    """A TCP relay in front of the server for one client: the client is
    pointed at `port`, every connection it makes is passed on to the server,
    and each complete line in either direction is recorded."""

    def __init__(self, server_port, name):
        self.name = name
        self.server_port = server_port
        self._listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        self._listener.bind((LOOPBACK, 0))
        self._listener.listen(4)
        self.port = self._listener.getsockname()[1]
        self._lines = []
        self._lock = threading.Lock()
        self._sockets = []
        self._closed = False
        self._holding = False
        threading.Thread(target=self._accept, daemon=True).start()

    def hold(self):
        """Turns every new connection away at once, as a server that is down
        would, until admit(); connections already passed on carry on. A test
        lets its own clients in first this way."""
        self._holding = True

    def admit(self):
        self._holding = False

    def url(self, channel):
        return f"irc://{LOOPBACK}:{self.port}/{channel}"

    def _accept(self):
        while not self._closed:
            try:
                client, _ = self._listener.accept()
            except OSError:
                return
            if self._holding:
                client.close()
                continue
            try:
                server = socket.create_connection((LOOPBACK, self.server_port), timeout=10)
            except OSError:
                client.close()
                continue
            server.settimeout(None)
            for sock in (client, server):
                sock.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
            with self._lock:
                self._sockets += [client, server]
            threading.Thread(target=self._pump, args=(client, server, "up"), daemon=True).start()
            threading.Thread(target=self._pump, args=(server, client, "down"), daemon=True).start()

    def _pump(self, source, sink, way):
        pending = b""
        while True:
            try:
                chunk = source.recv(65536)
            except OSError:
                chunk = b""
            stamp = time.monotonic()
            if not chunk:
                for sock in (source, sink):
                    try:
                        sock.shutdown(socket.SHUT_RDWR)
                    except OSError:
                        pass
                return
            try:
                sink.sendall(chunk)
            except OSError:
                pass
            pending += chunk
            *complete, pending = pending.split(b"\n")
            if complete:
                seen = [Line(stamp, way, raw.rstrip(b"\r").decode("utf-8", errors="replace"))
                        for raw in complete]
                with self._lock:
                    self._lines.extend(seen)

    def lines(self, way=None):
        with self._lock:
            return [line for line in self._lines if way is None or line.way == way]

    def report(self, last=80):
        return "\n".join(f"  {self.name} {line!r}" for line in self.lines()[-last:])

    def close(self):
        self._closed = True
        try:
            self._listener.close()
        except OSError:
            pass
        with self._lock:
            sockets = list(self._sockets)
        for sock in sockets:
            try:
                sock.close()
            except OSError:
                pass


class Client:
    """A plain IRC user for a test, straight on the server: registers (with
    the server password when one is given), joins a channel, says what the
    test gives it, and keeps every line the server sends it, answering PING
    on its own. The lines are kept as the tap keeps them ("down")."""

    def __init__(self, port, nick, channel, password=None, timeout=20.0):
        self.nick = nick
        self.channel = channel
        self.timeout = timeout
        self._lines = []
        self._lock = threading.Lock()
        self._send_lock = threading.Lock()  # PONGs go from the reader's thread
        self.sock = socket.create_connection((LOOPBACK, port), timeout=timeout)
        self.sock.settimeout(None)
        threading.Thread(target=self._read, daemon=True).start()
        if password is not None:
            self.send(f"PASS {password}")
        self.send(f"NICK {nick}", f"USER {nick} 0 * :{nick}")
        self.wait_for(lambda line: line.command == "001", f"the server to welcome {nick}")
        self.send(f"JOIN {channel}")
        self.wait_for(lambda line: line.command == "JOIN" and line.sender == nick,
                      f"{nick} to be in {channel}")

    def _read(self):
        pending = b""
        while True:
            try:
                chunk = self.sock.recv(65536)
            except OSError:
                chunk = b""
            if not chunk:
                return
            stamp = time.monotonic()
            pending += chunk
            *complete, pending = pending.split(b"\n")
            seen = [Line(stamp, "down", raw.rstrip(b"\r").decode("utf-8", errors="replace"))
                    for raw in complete]
            for line in seen:
                if line.command == "PING":
                    self.send("PONG :" + (line.trailing or " ".join(line.params)))
            with self._lock:
                self._lines.extend(seen)

    def send(self, *lines):
        with self._send_lock:
            self.sock.sendall("".join(line + "\r\n" for line in lines).encode("utf-8"))

    def say(self, text, target=None):
        self.send(f"PRIVMSG {target or self.channel} :{text}")

    def act(self, text):
        """/me in the channel: a CTCP ACTION."""
        self.say(f"\x01ACTION {text}\x01")

    def lines(self):
        with self._lock:
            return list(self._lines)

    def wait_for(self, matches, what, timeout=None, since=0):
        """Waits for a line from the server (from index `since` on) for which
        matches(line) holds and returns it."""
        deadline = time.monotonic() + (self.timeout if timeout is None else timeout)
        while True:
            for line in self.lines()[since:]:
                if matches(line):
                    return line
            if time.monotonic() >= deadline:
                last = "\n".join(f"  {line!r}" for line in self.lines()[-20:])
                raise AssertionError(f"{self.nick} gave up waiting for {what}; "
                                     f"the last lines it got:\n{last}")
            time.sleep(0.05)

    def members(self):
        """The nicks in the channel now, as the server lists them."""
        since = len(self.lines())
        self.send(f"NAMES {self.channel}")
        self.wait_for(lambda line: line.command == "366", f"the names in {self.channel}",
                      since=since)
        nicks = []
        for line in self.lines()[since:]:
            if line.command == "353":
                nicks += [nick.lstrip("@+%&~") for nick in (line.trailing or "").split()]
            if line.command == "366":
                break
        return nicks

    def report(self, last=40):
        return "\n".join(f"  {self.nick} {line!r}" for line in self.lines()[-last:])

    def close(self):
        try:
            self.sock.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass
        self.sock.close()


# --- the game as it shows in the lines --------------------------------------

ANNOUNCEMENT = "*** Starting New Game ***"
CLAIM = "*** BINGO ***"
REGISTRATION_HEAD = "B\u00a1ngo "
_CALL = re.compile(r"^\s*([BINGO]) - (\d{1,2})\s*$")
# Formatting codes: bold, colour (with its numbers), plain-text reset,
# monospace, reverse, italic, strike-through, underline. A client ends a
# text that ends in a blank with a reset, which servers would otherwise trim.
_FORMATTING = re.compile(r"\x03(?:\d{1,2}(?:,\d{1,2})?)?|[\x02\x0f\x11\x16\x1d\x1e\x1f]")


def plain(text):
    """An IRC text without its formatting codes."""
    return _FORMATTING.sub("", text or "")


CENTRE = 12
# The twelve lines of a card by cell index (cells column by column, the B
# column top to bottom first): five columns, five rows, two diagonals.
CARD_LINES = ([tuple(range(c * 5, c * 5 + 5)) for c in range(5)]
              + [tuple(range(r, 25, 5)) for r in range(5)]
              + [(0, 6, 12, 18, 24), (4, 8, 12, 16, 20)])


def called_number(text):
    """The number a call line names ("  B - 7 " -> 7), or None."""
    match = _CALL.match(plain(text))
    return int(match.group(2)) if match else None


def registered_card(text):
    """The 25 numbers of a registration ("B\xa1ngo " and 25 two-digit texts,
    99 for the centre), or None for any other text."""
    if not text or not text.startswith(REGISTRATION_HEAD):
        return None
    digits = text[len(REGISTRATION_HEAD):].rstrip()
    if len(digits) != 50 or not digits.isdigit():
        return None
    return [int(digits[i:i + 2]) for i in range(0, 50, 2)]


def completing_call(card, calls):
    """Index into `calls` (numbers in call order) of the call that first
    completes a line of `card` with its free centre, or None."""
    called = set()
    for index, number in enumerate(calls):
        called.add(number)
        for line in CARD_LINES:
            if all(cell == CENTRE or card[cell] in called for cell in line):
                return index
    return None
