"""The whole program wins a game on a real IRC server: ngircd on a free
loopback port, quorvane-host calling "1 Line" at a fast pace, and Quorvane in
the chat library's irc room, driven as a player would (Get Host, Register
Card, "1 Line", auto on). The host announces Quorvane's nick as the winner,
and exactly one claim reached the server: counted both where it left Quorvane
for the server and where the server handed it on to the host."""

import time

import harness
from harness import START_TIMEOUT, STEP_TIMEOUT, wait_until
from ircroom import ANNOUNCEMENT, CLAIM, completing_call, called_number, registered_card
from player import Program, name_of

CHANNEL = "#bingo"
HOST = "Caller"
PLAYER = "Lucky"
PACE = "0.2"
# A whole game at this pace is 75 calls, 15 s; the win comes well before.
GAME_TIMEOUT = 90.0
# Time for further polls over the won card, which must claim nothing more.
SETTLE = 1.0


class IrcGame(harness.IrcChannelTest):

    def start_host(self):
        env = self.sandbox.environment(**self.irc_settings(WADAPI_IRC_RATE="0"))
        argv = [harness.runtime_dir() / "quorvane-host", "--server", self.host_tap.url(CHANNEL),
                "--nick", HOST, "--game", "1 Line", "--pace", PACE,
                "--db", self.sandbox.root / "winners.sqlite"]
        host = Program(argv, cwd=self.sandbox.root, env=env).start()
        self.runs.append(host)
        return host

    def claims_up(self):
        """Claims Quorvane sent to the server."""
        return [line for line in self.player_tap.lines("up") if line.is_privmsg(HOST, CLAIM)]

    def claims_down(self):
        """Claims the server handed on to the host."""
        return [line for line in self.host_tap.lines("down")
                if line.is_privmsg(HOST, CLAIM) and line.sender == PLAYER]

    def host_said(self, text):
        return [line for line in self.host_tap.lines("up") if line.is_privmsg(CHANNEL, text)]

    def test_auto_mode_wins_a_game_with_one_claim(self):
        player = self.start_program(**self.irc_settings(
            WADAPI_IRC_URL=self.player_tap.url(CHANNEL), WADAPI_IRC_NICK=PLAYER))
        wait_until(lambda: self.joined(self.player_tap, PLAYER), START_TIMEOUT,
                   f"Quorvane to join {CHANNEL}")

        # The host starts once Quorvane is in the channel: a room shows only
        # what was said after joining.
        host = self.start_host()
        wait_until(lambda: any(line.is_privmsg(CHANNEL, ANNOUNCEMENT) and line.sender == HOST
                               for line in self.player_tap.lines("down")),
                   START_TIMEOUT, "the host's announcement to reach Quorvane")

        self.get_host(player, HOST)
        player.press("Register Card")
        wait_until(lambda: [line for line in self.host_tap.lines("down")
                            if line.sender == PLAYER and registered_card(line.trailing)],
                   STEP_TIMEOUT, "the registration to reach the host")

        self.type_bingo_game(player, "1 Line")
        auto_button = player.press("Auto Off")
        # On a loaded machine the game can be won, and auto mode ended, before
        # the button is read back; a claim on the wire shows auto mode ran.
        wait_until(lambda: name_of(auto_button) == "Auto On" or self.claims_up(), STEP_TIMEOUT,
                   lambda: f'the auto button to read "Auto On" (it reads {name_of(auto_button)!r})')

        winner = f"We have a winner: {PLAYER}"
        wait_until(lambda: self.host_said(winner), GAME_TIMEOUT,
                   lambda: f'the host to say "{winner}" ({self.line_before_registration()})')
        self.log("the host announced the winner")
        self.wait_game_closed(auto_button)
        time.sleep(SETTLE)

        self.assertEqual(len(self.claims_up()), 1, "claims Quorvane sent to the server")
        self.assertEqual(len(self.claims_down()), 1, "claims the server handed to the host")
        self.assertEqual(len(self.host_said(winner)), 1)
        self.check_claim_follows_the_completing_call()
        self.assertTrue(host.running(), "the host ended during the game")

    def calls_of_the_game_before(self, moment):
        """The calls the host had sent in its latest game before `moment`."""
        sent = [line for line in self.host_tap.lines("up")
                if line.is_privmsg(CHANNEL) and line.time < moment]
        starts = [index for index, line in enumerate(sent) if line.trailing == ANNOUNCEMENT]
        return [called_number(line.trailing) for line in sent[starts[-1]:]
                if called_number(line.trailing) is not None]

    def registration(self):
        return [line for line in self.host_tap.lines("down")
                if line.sender == PLAYER and registered_card(line.trailing)][-1]

    def line_before_registration(self):
        """Whether the registered card already had a line when the host got
        it, which no later call can win."""
        card = registered_card(self.registration().trailing)
        before = self.calls_of_the_game_before(self.registration().time)
        if completing_call(card, before) is None:
            return "the card had no line when it was registered"
        return f"card {card} already had a line when it was registered (calls then: {before})"

    def check_claim_follows_the_completing_call(self):
        """The claim went out after the call that completed the registered
        card's first line, in the game it was won in; a card registered
        during a game wins only by a call made after it, so that call came
        after the registration reached the host."""
        registration = self.registration()
        card = registered_card(registration.trailing)
        calls = self.calls_of_the_game_before(self.claims_up()[0].time)
        self.assertIsNotNone(completing_call(card, calls),
                             f"the claim went out before card {card} had a line "
                             f"(calls so far: {calls})")
        before = self.calls_of_the_game_before(registration.time)
        self.assertIsNone(completing_call(card, before),
                          f"card {card} had a line before it was registered (calls then: {before})")


if __name__ == "__main__":
    harness.main()
