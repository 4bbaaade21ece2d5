"""Someone in the channel pretends to be the host: on a real IRC server
(ngircd on a free loopback port) quorvane-host calls "1 Line", Quorvane
follows it in auto mode with "Caller" in its Host box, and during the game
another user, "Imp", types "*** Starting New Game ***" and calls numbers of
its own. Quorvane keeps its host, goes on taking the host's calls, and
claims the win to the host, never to the impostor.

The impostor calls numbers that are not on the player's card: who speaks a
call line does not matter to the call rule, so calls that hit the card would
be marked, and this test is about the announcement."""

import socket
import time

import harness
from harness import START_TIMEOUT, STEP_TIMEOUT, wait_until
from ircroom import (ANNOUNCEMENT, CLAIM, LOOPBACK, called_number, completing_call,
                     registered_card)
from player import Program, name_of, text_of

CHANNEL = "#bingo"
HOST = "Caller"
PLAYER = "Lucky"
IMPOSTOR = "Imp"
PACE = "0.3"
GAME_TIMEOUT = 90.0
SETTLE = 1.0


class Chatter:
    """A plain IRC user on the server: registers, joins the channel and says
    what the test gives it."""

    def __init__(self, port, nick, channel):
        self.channel = channel
        self.sock = socket.create_connection((LOOPBACK, port), timeout=STEP_TIMEOUT)
        self.received = b""
        self.send(f"NICK {nick}", f"USER {nick} 0 * :{nick}")
        self.wait_for(b" 001 ")
        self.send(f"JOIN {channel}")
        self.wait_for(f"JOIN :{channel}".encode())

    def send(self, *lines):
        self.sock.sendall("".join(line + "\r\n" for line in lines).encode("utf-8"))

    def wait_for(self, marker):
        deadline = time.monotonic() + STEP_TIMEOUT
        while marker not in self.received:
            if time.monotonic() > deadline:
                raise AssertionError(f"the server never sent {marker!r}: {self.received[-500:]!r}")
            self.received += self.sock.recv(4096)
            for line in self.received.split(b"\r\n"):
                if line.startswith(b"PING "):
                    self.send("PONG " + line[5:].decode())

    def say(self, *texts):
        self.send(*(f"PRIVMSG {self.channel} :{text}" for text in texts))

    def close(self):
        self.sock.close()


def call_text(number):
    """A call as the host's software types it: " B - 7 ", " G - 52"."""
    letter = "BINGO"[(number - 1) // 15]
    return f" {letter} - {number} " if number < 10 else f" {letter} - {number}"


class IrcImpostor(harness.IrcChannelTest):

    def start_host(self):
        env = self.sandbox.environment(**self.irc_settings(WADAPI_IRC_RATE="0"))
        argv = [harness.runtime_dir() / "quorvane-host", "--server", self.host_tap.url(CHANNEL),
                "--nick", HOST, "--game", "1 Line", "--pace", PACE]
        host = Program(argv, cwd=self.sandbox.root, env=env).start()
        self.runs.append(host)
        return host

    def said_to_player(self, sender, predicate):
        return [line for line in self.player_tap.lines("down")
                if line.sender == sender and line.is_privmsg(CHANNEL) and predicate(line.trailing)]

    def claims_up(self, target):
        return [line for line in self.player_tap.lines("up") if line.is_privmsg(target, CLAIM)]

    def test_an_impostor_neither_takes_the_game_nor_the_claim(self):
        player = self.start_program(**self.irc_settings(
            WADAPI_IRC_URL=self.player_tap.url(CHANNEL), WADAPI_IRC_NICK=PLAYER))
        wait_until(lambda: any(line.way == "down" and line.command == "JOIN" and line.sender == PLAYER
                               for line in self.player_tap.lines()),
                   START_TIMEOUT, f"Quorvane to join {CHANNEL}")
        impostor = Chatter(self.server.port, IMPOSTOR, CHANNEL)
        self.addCleanup(impostor.close)

        self.start_host()
        wait_until(lambda: self.said_to_player(HOST, lambda text: text == ANNOUNCEMENT),
                   START_TIMEOUT, "the host's announcement to reach Quorvane")
        self.get_host(player, HOST)
        player.press("Register Card")
        registration = wait_until(
            lambda: [line for line in self.host_tap.lines("down")
                     if line.sender == PLAYER and registered_card(line.trailing)],
            STEP_TIMEOUT, "the registration to reach the host")
        card = registered_card(registration[-1].trailing)
        self.type_bingo_game(player, "1 Line")
        auto_button = player.press("Auto Off")

        # Once the host's game is under way, the impostor announces a game
        # of its own and calls three numbers that are not on the card.
        wait_until(lambda: self.said_to_player(HOST, lambda text: called_number(text) is not None),
                   STEP_TIMEOUT, "the host's first call to reach Quorvane")
        strangers = [n for n in range(1, 76) if n not in card][:3]
        impostor.say(ANNOUNCEMENT, *(call_text(n) for n in strangers))
        wait_until(lambda: self.said_to_player(IMPOSTOR, lambda text: text == ANNOUNCEMENT),
                   STEP_TIMEOUT, "the impostor's announcement to reach Quorvane")

        host_box = player.find("text", label="Host")
        winner = f"We have a winner: {PLAYER}"
        wait_until(lambda: [line for line in self.host_tap.lines("up") if line.is_privmsg(CHANNEL, winner)],
                   GAME_TIMEOUT, lambda: f'the host to say "{winner}" (Host box: {text_of(host_box)!r}, '
                                         f'claims to {IMPOSTOR}: {len(self.claims_up(IMPOSTOR))})')
        self.wait_game_closed(auto_button)
        time.sleep(SETTLE)

        self.assertEqual(text_of(host_box), HOST, "the Host box after the impostor's announcement")
        self.assertEqual(self.claims_up(IMPOSTOR), [], "claims sent to the impostor")
        self.assertEqual(len(self.claims_up(HOST)), 1, "claims sent to the host")
        self.check_claim_follows_the_hosts_completing_call(card)
        self.assertEqual(name_of(auto_button), "Auto Off")

    def check_claim_follows_the_hosts_completing_call(self, card):
        """The claim went out once the host's own calls had completed a line
        of the card: the host's calls were taken after the impostor's
        announcement too."""
        claim = self.claims_up(HOST)[0]
        sent = [line for line in self.host_tap.lines("up")
                if line.is_privmsg(CHANNEL) and line.time < claim.time]
        calls = [called_number(line.trailing) for line in sent if called_number(line.trailing) is not None]
        self.assertIsNotNone(completing_call(card, calls),
                             f"the claim went out before card {card} had a line (host's calls: {calls})")


if __name__ == "__main__":
    harness.main()
