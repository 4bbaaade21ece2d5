"""Recover after a crash in auto mode: the program plays a whole "1 Line"
game in auto mode on the card it dealt at start (no New Card, no claim by
hand, no registration), claims the win by itself, and is then killed with
SIGKILL. Started again in the same folder it deals a fresh card, and
Settings -> "Recover" brings back the card of the killed run, from files
that hold its marks."""

import os
import signal

import harness
from harness import BINGO_CLAIM, STEP_TIMEOUT, TOP_ROW, WholeProgramTest, calls, wait_until

KILL_TIMEOUT = 10.0


class RecoverAfterKill(WholeProgramTest):

    def test_recover_brings_back_the_card_dealt_at_start(self):
        room = self.sandbox
        room.say("Host: *** Starting New Game ***")

        # --- first run: the start-up card, a whole game in auto mode ---------
        player = self.start_program()
        cells = wait_until(player.read_card, STEP_TIMEOUT, "the card dealt at start on screen")
        self.log(f"card dealt at start: {cells}")
        self.get_host(player, "Host")
        selector = self.type_bingo_game(player, "1 Line")
        auto_button = self.switch_auto_on(player)
        room.say(*calls("Host", [cells[index] for index in TOP_ROW]))
        self.wait_outbox([BINGO_CLAIM])
        self.wait_game_closed(auto_button, selector)

        os.kill(self.program.pid, signal.SIGKILL)
        self.assertEqual(self.program.wait_exit(KILL_TIMEOUT), -signal.SIGKILL)

        # --- second run: a fresh card until Recover brings the old one back ---
        player = self.start_program()
        fresh = wait_until(player.read_card, STEP_TIMEOUT, "the card on screen after the restart")
        self.assertNotEqual(fresh, cells, "the new start shows the old card already (a fresh "
                                          "card is random: this is all but impossible)")
        player.menu_command("Settings", "Recover")
        wait_until(lambda: player.read_card() == cells, STEP_TIMEOUT,
                   lambda: f"Recover to bring back the card {cells} (it shows {player.read_card()}; "
                           f"the program printed {self.program.lines()[-5:]})")
        marks = room.recovery_files()["Recover1.bak"].decode(harness.CHAT_CODEC).split(harness.LINE_END)[:25]
        marked = [index for index, colour in enumerate(marks) if colour.strip() == "255"]
        self.assertEqual(marked, sorted(set(TOP_ROW) | {harness.CENTRE}), "the marks Recover read")


if __name__ == "__main__":
    harness.main()
