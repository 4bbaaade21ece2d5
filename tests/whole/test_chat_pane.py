"""The chat pane in a real channel: a line the player types reaches the
others in the channel (a "/me" line as an action), and what the others say
shows in the pane as plain text, markup and all, never rendered, and
without the formatting codes and control characters of the wire."""

import harness
from harness import START_TIMEOUT, STEP_TIMEOUT, wait_until
from ircroom import Client
import room_window as room

CHANNEL = "#bingo"
NICK = "Lucky"
WATCHER = "Watcher"

# What the player types -> to whom it goes and what arrives.
TYPED = (
    ("Eyes down, good luck all", CHANNEL, "Eyes down, good luck all"),
    ("/me crosses her fingers", CHANNEL, "\x01ACTION crosses her fingers\x01"),
    ("Grüße aus Köln, 5 € on the pot", CHANNEL, "Grüße aus Köln, 5 € on the pot"),
    (f"/msg {WATCHER} just between us", WATCHER, "just between us"),
)
# What the watcher sends -> what the pane shows.
HEARD = (
    ("say", "Welcome to the game, Lucky", f"{WATCHER}: Welcome to the game, Lucky"),
    ("act", "waves at everyone", f"* {WATCHER} waves at everyone"),
    ("say", '<b>big</b> <a href="file:///etc/passwd">prize</a> &amp;',
     f'{WATCHER}: <b>big</b> <a href="file:///etc/passwd">prize</a> &amp;'),
    # Formatting codes go; any other control character shows as a blank.
    ("say", "\x02bold\x02 \x0304,01red\x03 and\x07bell", f"{WATCHER}: bold red and bell"),
)


class ChatPane(harness.IrcChannelTest):

    def test_typed_lines_reach_the_channel_and_heard_lines_show_in_the_pane(self):
        watcher = Client(self.server.port, WATCHER, CHANNEL)
        self.addCleanup(watcher.close)
        player = self.start_program(**self.irc_settings(
            WADAPI_IRC_URL=self.player_tap.url(CHANNEL), WADAPI_IRC_NICK=NICK,
            WADAPI_IRC_RATE="0"))
        watcher.wait_for(lambda line: line.command == "JOIN" and line.sender == NICK,
                         f"{NICK} to join {CHANNEL}", timeout=START_TIMEOUT)
        room.wait_link_state(player, rf"In {CHANNEL} as {NICK}$", STEP_TIMEOUT, " once joined")

        for typed, target, wire in TYPED:
            with self.subTest(typed=typed):
                since = len(watcher.lines())
                room.send_chat_line(player, typed)
                watcher.wait_for(lambda line, to=target, text=wire: line.sender == NICK
                                 and line.is_privmsg(to) and line.trailing == text,
                                 f"{wire!r} from {NICK} to {target}", since=since)
        own = f"{NICK}: {TYPED[0][0]}"
        wait_until(lambda: own in room.chat_text(player), STEP_TIMEOUT,
                   lambda: f"the pane to show the player's own line {own!r} "
                           f"(it ends {room.chat_text(player)[-300:]!r})")

        for kind, sent, shown in HEARD:
            with self.subTest(heard=sent):
                getattr(watcher, kind)(sent)
                wait_until(lambda text=shown: text in room.chat_text(player), STEP_TIMEOUT,
                           lambda text=shown: f"the pane to show {text!r} "
                                              f"(it ends {room.chat_text(player)[-300:]!r})")


if __name__ == "__main__":
    harness.main()
