"""The whole program plays a "1 Line" game in the file room: it finds the host
from the announcement, follows the calls in auto mode and claims the win to
the host exactly once, when the first row is complete and not before."""

import time

import harness
from harness import BINGO_CLAIM, STEP_TIMEOUT, TOP_ROW, WholeProgramTest, calls, wait_until
from player import name_of

COLUMN_RANGES = [(1, 15), (16, 30), (31, 45), (46, 60), (61, 75)]


def check_card_shape(test, cells):
    """The calls below rely on the card being a proper card: numbers in
    their column's range, no repeats, the free space in the centre."""
    test.assertEqual(cells[12], "FS", f"centre cell of {cells}")
    numbers = [cell for index, cell in enumerate(cells) if index != 12]
    test.assertEqual(len(set(numbers)), 24, f"repeated numbers on {cells}")
    for index, cell in enumerate(cells):
        if index == 12:
            continue
        low, high = COLUMN_RANGES[index // 5]
        test.assertRegex(cell, r"^\d\d$", f"cell {index} of {cells}")
        test.assertTrue(low <= int(cell) <= high, f"cell {index} = {cell} is outside its column")


def numbers_off_card(cells, columns):
    """One number per given column that is not on the card."""
    result = []
    for column in columns:
        low, high = COLUMN_RANGES[column]
        result.append(next(f"{n:02d}" for n in range(low, high + 1) if f"{n:02d}" not in cells))
    return result


class OneLineClaim(WholeProgramTest):

    def test_completed_row_is_claimed_to_the_host_once(self):
        room = self.sandbox
        room.say("Alice: good evening all", "Bob: hi Alice")
        player = self.start_program()

        # A fresh card: it is written to the recovery file and shown on screen.
        player.press("New Card")
        cells = wait_until(room.recovered_cells, STEP_TIMEOUT,
                           "Recover2.bak to hold 25 cells after New Card")
        check_card_shape(self, cells)
        on_screen = player.read_card()
        if on_screen is None:
            self.log("card cells not readable on screen; using Recover2.bak alone")
        else:
            wait_until(lambda: player.read_card() == cells, STEP_TIMEOUT,
                       lambda: f"the card on screen to show {cells} "
                               f"(it shows {player.read_card()})")
        self.log(f"card: {cells}")

        room.say("Host: *** Starting New Game ***")
        self.get_host(player, "Host")

        selector = self.type_bingo_game(player, "1 Line")

        # Four of the top row and two numbers that are not on the card.
        row = [cells[index] for index in TOP_ROW]
        strangers = numbers_off_card(cells, (0, 4))
        room.say(*calls("Host", row[:4] + strangers))

        auto_button = self.switch_auto_on(player)

        called = player.label_beside("Numbers Called")
        left = player.label_beside("Numbers Left")
        wait_until(lambda: name_of(called) == "6" and name_of(left) == "69", STEP_TIMEOUT,
                   lambda: f'6 numbers called and 69 left '
                           f'(they read {name_of(called)!r}, {name_of(left)!r})')
        time.sleep(0.3)  # a few more polls over the same incomplete card
        self.assertEqual(room.sent(), [], "a claim went out before any line was complete")

        room.say(*calls("Host", row[4:]))
        wait_until(lambda: BINGO_CLAIM in room.sent(), STEP_TIMEOUT,
                   "the claim *** BINGO *** to the host in the outbox")
        self.log("claim sent")

        # The win ends auto mode and the selection, so nothing claims again.
        self.wait_game_closed(auto_button, selector)
        time.sleep(0.5)
        self.assertEqual(room.sent(), [BINGO_CLAIM])


if __name__ == "__main__":
    harness.main()
