"""Retyping the chosen game's name keeps it judged: with "Four Corners"
chosen, its final "s" deleted in the selector and typed again, the calls of
the four corners of card K claim the game."""

import harness
from harness import BINGO_CLAIM, CARD_K_CORNERS, STEP_TIMEOUT, WholeProgramTest, wait_until
from player import edit_part, keyboard, text_of, type_text

GAME = "Four Corners"


class RetypedGameName(WholeProgramTest):

    def test_the_chosen_game_is_claimed_after_its_name_is_retyped(self):
        player = self.start_game_on_card_k()

        selector = player.find("combo box", label="Bingo Game:")
        player.choose_item(selector, GAME)
        player.focus(edit_part(selector))
        keyboard("End", "BackSpace")
        wait_until(lambda: text_of(selector) == GAME[:-1], STEP_TIMEOUT,
                   lambda: f'the selector to read "{GAME[:-1]}" (it reads {text_of(selector)!r})')
        type_text(GAME[-1])
        wait_until(lambda: text_of(selector) == GAME, STEP_TIMEOUT,
                   lambda: f'the selector to read "{GAME}" (it reads {text_of(selector)!r})')

        self.call_and_get_numbers(player, CARD_K_CORNERS, 4)
        self.wait_outbox([BINGO_CLAIM])


if __name__ == "__main__":
    harness.main()
