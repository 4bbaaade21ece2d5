"""A whole game played with the keyboard alone: Tab in the order of play from
the Host box to Get Host (Space presses it), on to the Bingo selector (the
game's name typed), F5 to get the numbers once, F6 for auto mode, and the
program claims the completed row. The accessibility interface only reads
what is on screen; every step is a key on the X display."""

import subprocess

import harness
from harness import BINGO_CLAIM, STEP_TIMEOUT, TOP_ROW, WholeProgramTest, calls, wait_until
from player import find_window_id, has_state, keyboard, name_of, text_of, type_text
from test_one_line_claim import check_card_shape, numbers_off_card


class KeyboardPlay(WholeProgramTest):

    def test_a_game_played_from_the_keyboard_is_claimed(self):
        room = self.sandbox
        room.say("Host: *** Starting New Game ***")
        player = self.start_program()
        window = wait_until(lambda: find_window_id("Bingo Card", self.program.pid), STEP_TIMEOUT,
                            'the window "Bingo Card" on the display')
        self.give_keyboard_to(window)

        host_box = player.find("text", label="Host")
        wait_until(lambda: has_state(host_box, "focused"), STEP_TIMEOUT,
                   "the Host box to have the focus when the window opens")
        keyboard("Tab")       # Get Host
        keyboard("space")
        wait_until(lambda: text_of(host_box) == "Host", STEP_TIMEOUT,
                   lambda: f'the Host box to read "Host" (it reads {text_of(host_box)!r})')

        keyboard("Tab")       # Bingo Game:
        selector = player.find("combo box", label="Bingo Game:")
        keyboard("ctrl+a")
        type_text("1 Line")
        wait_until(lambda: text_of(selector) == "1 Line", STEP_TIMEOUT,
                   lambda: f'the Bingo selector to read "1 Line" (it reads {text_of(selector)!r})')

        cells = player.read_card()
        self.assertIsNotNone(cells, "the card cannot be read on screen")
        check_card_shape(self, cells)
        row = [cells[index] for index in TOP_ROW]
        room.say(*calls("Host", row[:4] + numbers_off_card(cells, (0,))))

        called = player.label_beside("Numbers Called")
        keyboard("F5")        # Get Numbers, once
        wait_until(lambda: name_of(called) == "5", STEP_TIMEOUT,
                   lambda: f"5 numbers called after F5 (it reads {name_of(called)!r})")
        self.assertEqual(room.sent(), [], "a claim went out before the row was complete")

        auto_button = player.find("push button", name="Auto Off")
        keyboard("F6")        # auto mode
        wait_until(lambda: name_of(auto_button) == "Auto On", STEP_TIMEOUT,
                   lambda: f'the auto button to read "Auto On" (it reads {name_of(auto_button)!r})')

        room.say(*calls("Host", row[4:]))
        wait_until(lambda: BINGO_CLAIM in room.sent(), STEP_TIMEOUT,
                   "the claim *** BINGO *** to the host in the outbox")
        self.assertEqual(room.sent(), [BINGO_CLAIM])

    @staticmethod
    def give_keyboard_to(window):
        """The X input focus to the window, as a desktop gives it to a new one."""
        subprocess.run(["xdotool", "windowfocus", "--sync", window], timeout=10, check=True)


if __name__ == "__main__":
    harness.main()
