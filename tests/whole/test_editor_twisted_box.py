"""The Bingo editor's "Twisted" box, ticked while a game is being played,
does not reach that game: with "Four Corners" chosen on the main window and
then "Twisted" ticked in the Bingo Game editor, a call that completes no
corner claims nothing, and the four corners of card K still win the game."""

import subprocess

import harness
from harness import BINGO_CLAIM, CARD_K_CORNERS, STEP_TIMEOUT, WholeProgramTest, wait_until
from player import extents, has_state

GAME = "Four Corners"


class EditorTwistedBox(WholeProgramTest):

    def test_ticking_twisted_during_play_changes_nothing_about_the_game(self):
        room = self.sandbox
        player = self.start_game_on_card_k()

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
        self.call_and_get_numbers(player, ["22"], 1)
        self.assertEqual(room.sent(), [], "a claim went out with no corner marked")

        self.call_and_get_numbers(player, CARD_K_CORNERS, 5)
        self.wait_outbox([BINGO_CLAIM])


if __name__ == "__main__":
    harness.main()
