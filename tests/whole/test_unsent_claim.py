"""A claim the chat library cannot deliver (its outbox lies in a folder that
does not exist) is not shown as sent: auto mode and the game stay as they
were, the status line says the claim did not go out and why, and the claim
goes out at a later poll once the outbox can be written."""

import time

import harness
from harness import CARD_K, STEP_TIMEOUT, WholeProgramTest, calls, wait_until
from player import name_of, text_of

TOP_ROW = (0, 5, 10, 15, 20)  # cell indices, column by column
BINGO_CLAIM = ("Host", "*** BINGO ***")


class UnsentClaim(WholeProgramTest):

    def test_claim_that_cannot_be_delivered_stays_open_and_is_told(self):
        room = self.sandbox
        outbox_folder = room.root / "not-yet"
        room.outbox = outbox_folder / "outbox.txt"
        room.write_recovery_card(CARD_K)
        player = self.start_program(WADAPI_OUTBOX=str(room.outbox))
        self.recover_card_k(player)

        room.say("Host: *** Starting New Game ***")
        self.get_host(player, "Host")
        selector = player.find("combo box", label="Bingo Game:")
        player.set_text(selector, "1 Line", confirm=True)
        wait_until(lambda: text_of(selector) == "1 Line", STEP_TIMEOUT,
                   lambda: f'the Bingo selector to keep "1 Line" (it reads {text_of(selector)!r})')

        auto_button = player.press("Auto Off")
        wait_until(lambda: name_of(auto_button) == "Auto On", STEP_TIMEOUT,
                   lambda: f'the auto button to read "Auto On" (it reads {name_of(auto_button)!r})')
        status_line = player.find("status bar")
        self.assertNotIn("NOT sent", name_of(status_line))

        row = [CARD_K[index] for index in TOP_ROW]
        room.say(*calls("Host", row))
        self.numbers_called(player, 5)
        wait_until(lambda: "Bingo claim was NOT sent to Host" in name_of(status_line), STEP_TIMEOUT,
                   lambda: f"the status line to tell of the unsent claim "
                           f"(it reads {name_of(status_line)!r})")
        self.log(f"status line: {name_of(status_line)}")
        self.assertIn("refused", name_of(status_line))

        # Nothing went out, so nothing looks as if it had.
        time.sleep(0.3)
        self.assertFalse(outbox_folder.exists())
        self.assertEqual(name_of(auto_button), "Auto On")
        self.assertEqual(text_of(selector), "1 Line")

        # The next polls claim again; once the outbox can be written, one goes out.
        outbox_folder.mkdir()
        wait_until(lambda: BINGO_CLAIM in room.sent(), STEP_TIMEOUT,
                   "the claim *** BINGO *** to the host in the outbox")
        wait_until(lambda: name_of(auto_button) == "Auto Off", STEP_TIMEOUT,
                   lambda: f'the auto button to read "Auto Off" after the claim '
                           f'(it reads {name_of(auto_button)!r})')
        wait_until(lambda: text_of(selector) == "<Select One>", STEP_TIMEOUT,
                   lambda: f'the Bingo selector to read "<Select One>" after the claim '
                           f'(it reads {text_of(selector)!r})')
        wait_until(lambda: "NOT sent" not in name_of(status_line), STEP_TIMEOUT,
                   lambda: f"the status line to drop the failure (it reads {name_of(status_line)!r})")
        time.sleep(0.5)
        self.assertEqual(room.sent(), [BINGO_CLAIM])


if __name__ == "__main__":
    harness.main()
