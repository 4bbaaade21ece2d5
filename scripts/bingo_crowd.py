"""A crowd of scripted bingo players on one asyncio loop, each its own IRC
connection to a loopback server: they join the channel, register a card with
the host in private, follow the calls in the channel and claim when their
card completes a line (or, told to, claim falsely). Every line is stamped
with time.monotonic() when it arrives, for the tests and the benchmark.

Nothing here connects anywhere but 127.0.0.1.
"""

import asyncio
import random
import time

from ircroom import ANNOUNCEMENT, CLAIM, LOOPBACK, REGISTRATION_HEAD, called_number, completing_call, plain

WINNER_HEAD = "We have a winner: "


def random_card(rng):
    """25 numbers column by column, each column's five from its own 15, the
    centre free (99)."""
    card = []
    for column in range(5):
        card += sorted(rng.sample(range(column * 15 + 1, column * 15 + 16), 5))
    card[12] = 99
    return card


def registration(card):
    return REGISTRATION_HEAD + "".join(f"{n:02d}" for n in card)


def parse(line):
    """(nick, command, params) of one IRC line."""
    source = ""
    if line.startswith(":"):
        source, _, line = line[1:].partition(" ")
    head, _, trailing = line.partition(" :")
    words = head.split()
    params = words[1:] + ([trailing] if " :" in line else [])
    return source.split("!")[0], (words[0] if words else ""), params


class Player:
    """One IRC user. `card` is registered when register() is called; with
    `claims` the player claims as soon as the calls complete its card;
    `false_claim_after` claims after that many calls whether won or not."""

    def __init__(self, nick, channel, host, card=None, claims=True, false_claim_after=None):
        self.nick, self.channel, self.host = nick, channel, host
        self.card, self.claims, self.false_claim_after = card, claims, false_claim_after
        self.reader = self.writer = None
        self.joined = asyncio.Event()
        self.channel_lines = []   # (time, nick, text)
        self.private = []         # (time, text) from the host
        self.calls = []           # numbers of the game in progress
        self.counted_from = 0     # a card registered mid-game counts only the calls after it
        self.claimed_at = None
        self.closed = False
        self.dropped = False      # the server closed the connection

    async def connect(self, port):
        self.reader, self.writer = await asyncio.open_connection(LOOPBACK, port)
        self.send(f"NICK {self.nick}", f"USER {self.nick} 0 * :crowd", f"JOIN {self.channel}")
        asyncio.get_running_loop().create_task(self._read())

    def send(self, *lines):
        if self.writer and not self.closed:
            self.writer.write("".join(line + "\r\n" for line in lines).encode("utf-8"))

    def say(self, target, text):
        self.send(f"PRIVMSG {target} :{text}")

    def register(self):
        self.counted_from = len(self.calls)
        self.say(self.host, registration(self.card))

    async def _read(self):
        while True:
            try:
                raw = await self.reader.readline()
            except (ConnectionError, OSError):
                raw = b""
            if not raw:
                self.dropped = not self.closed
                self.closed = True
                return
            self._on_line(raw.decode("utf-8", "replace").rstrip("\r\n"))

    def _on_line(self, line):
        now = time.monotonic()
        nick, command, params = parse(line)
        if command == "PING":
            self.send("PONG :" + (params[-1] if params else ""))
        elif command == "JOIN" and nick == self.nick:
            self.joined.set()
        elif command == "PRIVMSG" and len(params) == 2 and nick == self.host:
            if params[0] == self.channel:
                self._on_channel(now, nick, plain(params[1]))
            else:
                self.private.append((now, plain(params[1])))

    def _on_channel(self, now, nick, text):
        self.channel_lines.append((now, nick, text))
        if text == ANNOUNCEMENT:
            self.calls, self.claimed_at, self.counted_from = [], None, 0
            return
        number = called_number(text)
        if number is None:
            return
        self.calls.append(number)
        if self.claimed_at is not None:
            return
        counted = self.calls[self.counted_from:]
        won = self.card and self.claims and completing_call(self.card, counted) is not None
        false = self.false_claim_after is not None and len(self.calls) == self.false_claim_after
        if won or false:
            self.claimed_at = now
            self.say(self.host, CLAIM)

    def close(self):
        if self.writer and not self.closed:
            self.send("QUIT :done")
            self.writer.close()
        self.closed = True


async def gather_players(players, port, spread=0.0):
    """Connects every player (spread over `spread` seconds) and waits until
    all have joined."""
    for index, player in enumerate(players):
        await player.connect(port)
        if spread:
            await asyncio.sleep(spread / len(players))
        elif index % 20 == 19:
            await asyncio.sleep(0.01)
    await asyncio.wait_for(asyncio.gather(*(p.joined.wait() for p in players)), 60)


async def wait_for(condition, timeout, what):
    deadline = time.monotonic() + timeout
    while not condition():
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out waiting for {what}")
        await asyncio.sleep(0.02)


def winner_lines(lines):
    """(time, names) of the winner lines among (time, nick, text) lines."""
    return [(t, text[len(WINNER_HEAD):].split(", ")) for t, _, text in lines if text.startswith(WINNER_HEAD)]


def seeded(seed):
    return random.Random(seed)
