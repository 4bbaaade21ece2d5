"""Registration, a claim by hand, and the card brought back after a restart:
"Register Card" sends the card to the host as "B\xa1ngo " and the 25 numbers
with "99" for the centre; "Bingo" sends the claim and writes the recovery
files; after File -> Exit and a new start in the same folder, Settings ->
"Recover" restores the card's numbers, marks, number pools and call count, so
that the next claim writes the very same recovery files and a new
registration sends the very same message."""

import time

import harness
from harness import (CHAT_CODEC, LINE_END, RECOVERY_FILES, STEP_TIMEOUT, WholeProgramTest,
                     calls, wait_until)
from player import enabled, name_of

HOST = "Host"
BINGO_CLAIM = (HOST, "*** BINGO ***")
CALLED_CELLS = (0, 11, 18, 22)  # four of the card's numbers, no line among them
CENTRE = 12
EXIT_TIMEOUT = 10.0
RED = (255, 0, 0)
WHITE = (255, 255, 255)


def registration(cells):
    return "B\u00a1ngo " + "".join("99" if index == CENTRE else cell
                                   for index, cell in enumerate(cells))


def recovery_lines(values):
    return "".join(value + LINE_END for value in values).encode(CHAT_CODEC)


class RegisterAndRecover(WholeProgramTest):

    def test_recover_after_restart_brings_back_the_registered_card(self):
        room = self.sandbox
        room.say(f"{HOST}: *** Starting New Game ***")

        # --- first run: a card, registered, some calls, a claim by hand ------
        player = self.start_program()
        self.get_host(player, HOST)
        player.press("New Card")
        cells = wait_until(room.recovered_cells, STEP_TIMEOUT,
                           "Recover2.bak to hold 25 cells after New Card")
        wait_until(lambda: player.read_card() == cells, STEP_TIMEOUT,
                   lambda: f"the card on screen to show {cells} (it shows {player.read_card()})")
        self.log(f"card: {cells}")

        player.press("Register Card")
        message = registration(cells)
        wait_until(lambda: room.sent() == [(HOST, message)], STEP_TIMEOUT,
                   lambda: f"the registration {message!r} in the outbox (it holds {room.sent()})")
        raw = room.outbox.read_bytes()
        expected_raw = f"{HOST}\t".encode() + b"B\xa1ngo " + message[6:].encode("ascii") + b"\r\n"
        self.assertEqual(raw, expected_raw, "the registration's bytes in the outbox")
        self.assertEqual(len(message), 56)
        self.assertEqual(raw[len(HOST) + 1:][30:32], b"99",
                         "characters 31 and 32 of the registration are not the centre's 99")
        player.find("label", name="Card Registered")  # waits until it is shown
        new_card = player.find("push button", name="New Card")
        wait_until(lambda: not enabled(new_card), STEP_TIMEOUT,
                   '"New Card" to be disabled by the registration')

        stranger = next(f"{n:02d}" for n in range(1, 76) if f"{n:02d}" not in cells)
        room.say(*calls(HOST, [cells[index] for index in CALLED_CELLS] + [stranger]))
        player.press("Get Numbers")
        called = player.label_beside("Numbers Called")
        wait_until(lambda: name_of(called) == "5", STEP_TIMEOUT,
                   lambda: f"5 numbers called (the counter reads {name_of(called)!r})")
        marked = set(CALLED_CELLS) | {CENTRE}
        self.check_marks_on_screen(player, marked)

        player.press("Bingo")
        expected_marks = recovery_lines(" 255 " if index in marked else " 16777215 "
                                        for index in range(25))
        wait_until(lambda: room.sent()[-1:] == [BINGO_CLAIM], STEP_TIMEOUT,
                   lambda: f"the claim in the outbox (it holds {room.sent()})")
        wait_until(lambda: room.recovery_files()["Recover1.bak"] == expected_marks, STEP_TIMEOUT,
                   lambda: f"Recover1.bak to hold the marks of cells {sorted(marked)} "
                   f"(it holds {room.recovery_files()['Recover1.bak']!r})")
        saved = room.recovery_files()
        self.assertEqual(saved["Recover2.bak"], recovery_lines(cells), "Recover2.bak")
        self.check_pools_and_count(saved["Recover.bak"], cells, "5")

        self.exit_program(player)

        # --- second run: a fresh card until Recover brings the old one back ---
        player = self.start_program()
        fresh = wait_until(player.read_card, STEP_TIMEOUT, "the card on screen after the restart")
        self.assertNotEqual(fresh, cells, "the new start shows the old card already (a fresh "
                                          "card is random: this is all but impossible)")
        self.assertEqual(room.recovery_files(), saved, "the start-up changed the recovery files")

        player.menu_command("Settings", "Recover")
        wait_until(lambda: player.read_card() == cells, STEP_TIMEOUT,
                   lambda: f"Recover to bring back the card {cells} "
                           f"(it shows {player.read_card()})")
        self.check_marks_on_screen(player, marked)

        # The next write must come from what Recover restored: remove the
        # files it read, claim again, and compare what the claim writes.
        for name in RECOVERY_FILES:
            (room.bin / name).unlink()
        self.get_host(player, HOST)
        player.press("Bingo")
        # Each file is put in place whole (written aside, then renamed).
        def all_written():
            files = room.recovery_files()
            return None if None in files.values() else files
        written = wait_until(all_written, STEP_TIMEOUT,
                             "the claim after Recover to write the three recovery files")
        for name in RECOVERY_FILES:
            self.assertEqual(written[name], saved[name],
                             f"{name} written after Recover differs from the one written "
                             f"before the restart")

        player.press("Register Card")
        wait_until(lambda: len(room.sent()) == 4, STEP_TIMEOUT,
                   lambda: f"the second registration in the outbox (it holds {room.sent()})")
        self.assertEqual(room.sent(), [(HOST, message), BINGO_CLAIM, BINGO_CLAIM, (HOST, message)])
        self.exit_program(player)

    def check_pools_and_count(self, data, cells, count):
        """Recover.bak after a new card: the five pools, each the ten numbers
        of its column that are not on the card in ascending order, tagged
        "List1" to "List5", then "Text5" and the call count."""
        lines = data.decode(CHAT_CODEC).split(LINE_END)
        self.assertEqual(lines[-3:], ["Text5", count, ""],
                         f"Recover.bak does not end with the call count {count}")
        pairs = list(zip(lines[:-3:2], lines[1:-3:2]))
        for column in range(5):
            tag = f"List{column + 1}"
            pool = [number for name, number in pairs if name == tag]
            low = 15 * column + 1
            rest = [f"{n:02d}" for n in range(low, low + 15) if f"{n:02d}" not in cells]
            if column == 2:  # the centre's own draw is thrown away: one more is gone
                self.assertEqual(len(pool), 10, f"pool {tag}: {pool}")
                self.assertTrue(set(pool) < set(rest), f"pool {tag}: {pool}, free: {rest}")
                self.assertEqual(pool, sorted(pool), f"pool {tag} is not in order")
            else:
                self.assertEqual(pool, rest, f"pool {tag}")
        self.assertEqual([name for name, _ in pairs], [f"List{1 + i // 10}" for i in range(50)],
                         "the tags of Recover.bak")

    def check_marks_on_screen(self, player, marked):
        """Waits until the card shows red exactly at the marked cells and
        white elsewhere (the colours read off the screen)."""
        card = player.card_cells()
        self.assertIsNotNone(card, "the card's cells cannot be made out on screen")
        expected = [RED if index in marked else WHITE for index in range(25)]

        def wrong():
            return {index: colour for index, (colour, want)
                    in enumerate(zip(player.card_colours(card), expected)) if colour != want}

        wait_until(lambda: not wrong(), STEP_TIMEOUT,
                   lambda: f"the card to show marks exactly at cells {sorted(marked)} "
                   f"(cells in the wrong colour: {wrong()})")

    def exit_program(self, player):
        started = time.monotonic()
        player.menu_command("File", "Exit")
        status = self.program.wait_exit(EXIT_TIMEOUT)
        self.assertIsNotNone(status, f"the program still runs {EXIT_TIMEOUT:g} s after Exit")
        self.assertEqual(status, 0, "the program's exit status after File -> Exit")
        self.log(f"ended {time.monotonic() - started:.2f} s after File -> Exit")


if __name__ == "__main__":
    harness.main()
