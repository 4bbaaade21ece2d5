"""The Bingo editor's "Twisted" box, ticked while a game is being played,
does not reach that game: with "Four Corners" chosen on the main window and
then "Twisted" ticked in the Bingo Game editor, a call that completes no
corner claims nothing, and the four corners of card K still win the game."""

import subprocess

import harness
from harness import CARD_K, CARD_K_CORNERS, STEP_TIMEOUT, WholeProgramTest, calls, wait_until
from player import extents, has_state

GAME = "Four Corners"
BINGO_CLAIM = ("Host", "*** BINGO ***")


class EditorTwistedBox(WholeProgramTest):

    def test_ticking_twisted_during_play_changes_nothing_about_the_game(self):
        room = self.sandbox
        room.write_recovery_card(CARD_K)
        player = self.start_program()
        self.recover_card_k(player)
        room.say("Host: *** Starting New Game ***")
        self.get_host(player, "Host")

        selector = player.find("combo box", label="Bingo Game:")
        player.choose_item(selector, GAME)
        player.menu_command("Game", "Bingo Game")
        editor = player.window("Bingo Game")
        twisted = player.find("check box", name="Twisted", root=editor)
        # Ticked with the mouse, as a player does (the box's accessible action
        # would only flip the box, not click it).
        x, y, width, height = extents(twisted)
        subprocess.run(["xdotool", "mousemove", str(x + width // 2), str(y + height // 2),
                        "click", "1"], timeout=10, check=True)
        wait_until(lambda: has_state(twisted, "checked"), STEP_TIMEOUT, '"Twisted" to be ticked')

        # 22 is no corner of card K: nothing is complete.
        room.say(*calls("Host", ["22"]))
        player.press("Get Numbers")
        self.numbers_called(player, 1)
        self.assertEqual(room.sent(), [], "a claim went out with no corner marked")

        room.say(*calls("Host", CARD_K_CORNERS))
        player.press("Get Numbers")
        self.numbers_called(player, 5)
        wait_until(lambda: room.sent() == [BINGO_CLAIM], STEP_TIMEOUT,
                   lambda: f"one Bingo claim in the outbox (it holds {room.sent()})")


if __name__ == "__main__":
    harness.main()
