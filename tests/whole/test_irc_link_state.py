"""The IRC server goes away and comes back while the program plays in its
channel: the status bar's link state says the connection was lost and when
the room tries again, then that it is in the channel again. A Bingo claim
pressed while the server is down is shown as waiting, not as sent; leaving
the program then asks first; once the server is back the claim goes out, is
shown as sent, and reaches the host exactly once."""

import time

import harness
from harness import START_TIMEOUT, STEP_TIMEOUT, wait_until
from ircroom import ANNOUNCEMENT, CLAIM, Client
from player import name_of
import room_window as room

CHANNEL = "#bingo"
HOST = "Caller"
NICK = "Lucky"
JOINED = rf"In {CHANNEL} as {NICK}$"
LOST = r"Connection lost .*trying again in \d+ s$"
WAITING = "Claim waiting to be sent (no connection)"
QUIT_QUESTION = f"A Bingo claim to {HOST} has not been sent yet. Quit anyway?"
# The room tries again after 1, 2, 4 ... 60 s.
RECONNECT_TIMEOUT = 75.0
SETTLE = 1.0


class IrcLinkState(harness.IrcChannelTest):

    def setUp(self):
        super().setUp()
        self.clients = []
        self.addCleanup(self._close_clients)

    def _close_clients(self):
        if not self._passed():
            for client in self.clients:
                print(f"---- what {client.nick} got ----\n{client.report()}")
        for client in self.clients:
            client.close()

    def join(self, nick):
        client = Client(self.server.port, nick, CHANNEL)
        self.clients.append(client)
        return client

    def start_in_channel(self):
        player = self.start_program(**self.irc_settings(
            WADAPI_IRC_URL=self.player_tap.url(CHANNEL), WADAPI_IRC_NICK=NICK,
            WADAPI_IRC_RATE="0"))
        wait_until(lambda: self.joined(self.player_tap, NICK), START_TIMEOUT,
                   f"the program to join {CHANNEL}")
        room.wait_link_state(player, JOINED, STEP_TIMEOUT, " once joined")
        return player

    def claims_up(self):
        return [line for line in self.player_tap.lines("up") if line.is_privmsg(HOST, CLAIM)]

    def test_link_state_follows_the_server_going_and_coming_back(self):
        player = self.start_in_channel()

        self.server.shut_down()
        text, tooltip = room.wait_link_state(player, LOST, STEP_TIMEOUT, " with the server down")
        self.log(f"link state: {text} / {tooltip}")

        self.server.start()
        room.wait_link_state(player, JOINED, RECONNECT_TIMEOUT, " with the server back")
        joins = [line for line in self.player_tap.lines("down")
                 if line.command == "JOIN" and line.sender == NICK]
        self.assertEqual(len(joins), 2, "joins of the program, before and after the break")

    def test_claim_pressed_while_the_server_is_down_goes_out_once_it_is_back(self):
        player = self.start_in_channel()
        host = self.join(HOST)
        host.say(ANNOUNCEMENT)
        wait_until(lambda: any(line.is_privmsg(CHANNEL, ANNOUNCEMENT) and line.sender == HOST
                               for line in self.player_tap.lines("down")),
                   STEP_TIMEOUT, "the host's announcement to reach the program")
        self.get_host(player, HOST)
        status_line = player.find("status bar")

        self.server.shut_down()
        room.wait_link_state(player, LOST, STEP_TIMEOUT, " with the server down")
        player.press("Bingo")
        wait_until(lambda: WAITING in name_of(status_line), STEP_TIMEOUT,
                   lambda: f'the status line to read "{WAITING}" (it reads {name_of(status_line)!r})')
        self.assertNotIn("Claim sent", name_of(status_line))

        # Leaving now would lose the claim: the program asks, and stays.
        player.menu_command("File", "Exit")
        said = room.answer_question(player, answers=("Wait",))
        self.assertIn(QUIT_QUESTION, said)
        time.sleep(SETTLE)
        self.assertTrue(self.program.running(), "the program quit although the player chose Wait")

        # The host is back in the channel before the program may reconnect,
        # so that the claim has someone to go to.
        self.player_tap.hold()
        self.server.start()
        host = self.join(HOST)
        self.player_tap.admit()
        wait_until(lambda: "Claim sent" in name_of(status_line), RECONNECT_TIMEOUT,
                   lambda: f'the status line to read "Claim sent" (it reads {name_of(status_line)!r})')
        host.wait_for(lambda line: line.sender == NICK and line.is_privmsg(HOST, CLAIM),
                      f"the claim {CLAIM} from {NICK}", timeout=STEP_TIMEOUT)
        room.wait_link_state(player, JOINED, STEP_TIMEOUT, " with the server back")
        time.sleep(SETTLE)
        self.assertEqual(len(self.claims_up()), 1, "claims the program sent to the server")


if __name__ == "__main__":
    harness.main()
