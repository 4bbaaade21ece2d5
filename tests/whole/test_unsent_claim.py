"""A claim the chat library cannot deliver (its outbox lies in a folder that
does not exist) is not shown as sent: auto mode and the game stay as they
were, the status line says the claim did not go out and why, and the claim
goes out at a later poll once the outbox can be written."""

import time

import harness
from harness import BINGO_CLAIM, CARD_K, STEP_TIMEOUT, TOP_ROW, WholeProgramTest, calls, wait_until
from player import name_of, text_of


class UnsentClaim(WholeProgramTest):

    def test_claim_that_cannot_be_delivered_stays_open_and_is_told(self):
        room = self.sandbox
        outbox_folder = room.root / "not-yet"
        room.outbox = outbox_folder / "outbox.txt"
        player = self.start_game_on_card_k(WADAPI_OUTBOX=str(room.outbox))
        selector = self.type_bingo_game(player, "1 Line")
        auto_button = self.switch_auto_on(player)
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
        self.wait_game_closed(auto_button, selector, after="the claim")
        wait_until(lambda: "NOT sent" not in name_of(status_line), STEP_TIMEOUT,
                   lambda: f"the status line to drop the failure (it reads {name_of(status_line)!r})")
        time.sleep(0.5)
        self.assertEqual(room.sent(), [BINGO_CLAIM])


if __name__ == "__main__":
    harness.main()
