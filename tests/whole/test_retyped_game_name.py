"""Retyping the chosen game's name keeps it judged: with "Four Corners"
chosen, its final "s" deleted in the selector and typed again, the calls of
the four corners of card K claim the game."""

import harness
from harness import CARD_K, CARD_K_CORNERS, STEP_TIMEOUT, WholeProgramTest, calls, wait_until
from player import edit_part, keyboard, text_of, type_text

GAME = "Four Corners"
BINGO_CLAIM = ("Host", "*** BINGO ***")


class RetypedGameName(WholeProgramTest):

    def test_the_chosen_game_is_claimed_after_its_name_is_retyped(self):
        room = self.sandbox
        room.write_recovery_card(CARD_K)
        player = self.start_program()
        self.recover_card_k(player)
        room.say("Host: *** Starting New Game ***")
        self.get_host(player, "Host")

        selector = player.find("combo box", label="Bingo Game:")
        player.choose_item(selector, GAME)
        player.focus(edit_part(selector))
        keyboard("End", "BackSpace")
        wait_until(lambda: text_of(selector) == GAME[:-1], STEP_TIMEOUT,
                   lambda: f'the selector to read "{GAME[:-1]}" (it reads {text_of(selector)!r})')
        type_text(GAME[-1])
        wait_until(lambda: text_of(selector) == GAME, STEP_TIMEOUT,
                   lambda: f'the selector to read "{GAME}" (it reads {text_of(selector)!r})')

        room.say(*calls("Host", CARD_K_CORNERS))
        player.press("Get Numbers")
        self.numbers_called(player, 4)
        wait_until(lambda: room.sent() == [BINGO_CLAIM], STEP_TIMEOUT,
                   lambda: f"one Bingo claim in the outbox (it holds {room.sent()})")


if __name__ == "__main__":
    harness.main()
