"""A twisted Bingo game and a JackPot game chosen from the selectors' lists
and won by the same call: the program shows the twisted game's eight
orientations on the card one after the other, then, when one call completes
a turned or mirrored form of the pattern and the JackPot pattern at once,
claims "*** JACKPOT ***" and then "*** BINGO ***" to the host, once each."""

import time
from pathlib import Path

import harness
from harness import BINGO_CLAIM, STEP_TIMEOUT, WholeProgramTest, calls, wait_until
from player import labelled_by, name_of, text_of

DATA = Path(__file__).resolve().parents[2] / "data"
BINGO_GAME = "Six Pack"       # twisted; its eight orientations all differ
JACKPOT_GAME = "Letter X"
TARGET_ORIENTATION = 7        # the pattern mirrored top to bottom
CENTRE = 12
JACKPOT_CLAIM = ("Host", "*** JACKPOT ***")
RED = (255, 0, 0)
WHITE = (255, 255, 255)
OVERLAY = (128, 255, 255)     # light cyan, laid over the cells of a completed line
PREVIEW_TIMEOUT = 30.0        # eight orientations of one second each, and slack
STEADY_GAP = 0.45             # looking this often sees each 1 s orientation twice

# For target cell t = 5c + r of orientation o, the pattern cell it shows.
SOURCE = {
    1: lambda c, r: 5 * c + r,
    2: lambda c, r: 5 * r + (4 - c),
    3: lambda c, r: 24 - (5 * c + r),
    4: lambda c, r: 5 * (4 - r) + c,
    5: lambda c, r: 5 * (4 - c) + r,
    6: lambda c, r: 24 - (5 * r + c),
    7: lambda c, r: 5 * c + (4 - r),
    8: lambda c, r: 5 * r + c,
}


def read_games(path):
    """The games of an installed game table: name -> (twisted, cells of the
    pattern as a set of cell indices, the centre included)."""
    games, name, twisted, rows = {}, None, False, []
    for line in path.read_text(encoding="utf-8").splitlines():
        line = line.strip()
        if not line or line.startswith(";"):
            continue
        if line.startswith("name:"):
            name, twisted, rows = line[5:].strip(), False, []
        elif line.startswith("twisted:"):
            twisted = line[8:].strip() == "yes"
        else:
            rows.append(line)
            if len(rows) == 5:
                cells = {5 * c + r for r, row in enumerate(rows) for c, mark in enumerate(row)
                         if mark == "#"}
                games[name] = (twisted, frozenset(cells | {CENTRE}))
    return games


def orientation(pattern, number):
    return frozenset(5 * c + r for c in range(5) for r in range(5)
                     if SOURCE[number](c, r) in pattern)


def plan_calls(orientations, jackpot):
    """Cells to call: first all but one of the cells of the target orientation
    and of the JackPot pattern, then the one cell they share, which completes
    both. Before it nothing may be complete; after it orientation 1 (the
    pattern as drawn) still may not be, so only the turned form can win."""
    target = orientations[TARGET_ORIENTATION]
    for last in sorted((target & jackpot) - {CENTRE}):
        first = sorted((target | jackpot) - {CENTRE, last})
        marked = set(first) | {CENTRE}
        if any(cells <= marked for cells in orientations.values()) or jackpot <= marked:
            continue
        if orientations[1] <= marked | {last}:
            continue
        return first, last
    return None


class TwistedAndJackPot(WholeProgramTest):

    def test_one_call_completes_a_turned_pattern_and_the_jackpot(self):
        bingo_twisted, bingo_pattern = read_games(DATA / "bingo-games.txt")[BINGO_GAME]
        jackpot = read_games(DATA / "jackpot-games.txt")[JACKPOT_GAME][1]
        self.assertTrue(bingo_twisted, f'"{BINGO_GAME}" is not a twisted game in the table')
        orientations = {number: orientation(bingo_pattern, number) for number in SOURCE}
        self.assertEqual(len(set(orientations.values())), 8,
                         f'"{BINGO_GAME}" must have eight different orientations for this test')
        plan = plan_calls(orientations, jackpot)
        self.assertIsNotNone(plan, "no call completes the target orientation and the JackPot "
                                   "together without completing something earlier")
        first_cells, last_cell = plan

        room = self.sandbox
        player = self.start_program()
        player.press("New Card")
        cells = wait_until(room.recovered_cells, STEP_TIMEOUT,
                           "Recover2.bak to hold 25 cells after New Card")
        wait_until(lambda: player.read_card() == cells, STEP_TIMEOUT,
                   lambda: f"the card on screen to show {cells} (it shows {player.read_card()})")
        card = player.card_cells()
        self.log(f"card: {cells}")

        room.say("Host: *** Starting New Game ***")
        self.get_host(player, "Host")

        bingo_selector = player.find("combo box", label="Bingo Game:")
        player.choose_item(bingo_selector, BINGO_GAME)
        chosen = time.monotonic()
        frames, longest_gap = self.watch_preview(player, card)
        self.log(f"preview over {time.monotonic() - chosen:.1f} s after the choice; "
                 f"longest gap between looks {longest_gap:.2f} s")
        self.check_preview(frames, orientations, longest_gap)
        self.assertEqual(text_of(bingo_selector), BINGO_GAME)

        jackpot_selector = player.find("combo box", label="JackPot Game:")
        player.choose_item(jackpot_selector, JACKPOT_GAME)
        wait_until(lambda: text_of(jackpot_selector) == JACKPOT_GAME, STEP_TIMEOUT,
                   lambda: f'the JackPot selector to read "{JACKPOT_GAME}" '
                   f'(it reads {text_of(jackpot_selector)!r})')
        self.assertEqual(self.red_cells(player, card), {CENTRE},
                         "choosing the JackPot game changed the marks on the card")

        room.say(*calls("Host", [cells[index] for index in first_cells]))
        auto_button = self.switch_auto_on(player)
        called = player.label_beside("Numbers Called")
        expected = str(len(first_cells))
        wait_until(lambda: name_of(called) == expected, STEP_TIMEOUT,
                   lambda: f"{expected} numbers called (the counter reads {name_of(called)!r})")
        wait_until(lambda: self.marked_cells(player, card) == set(first_cells) | {CENTRE},
                   STEP_TIMEOUT, lambda: f"marks exactly at cells {first_cells} and the centre "
                   f"(marked now: {sorted(self.marked_cells(player, card))})")
        time.sleep(0.5)  # more polls over a card that completes nothing yet
        self.assertEqual(room.sent(), [], "a claim went out before the last call")

        self.log(f"last call: cell {last_cell} ({cells[last_cell]})")
        room.say(*calls("Host", [cells[last_cell]]))
        wait_until(lambda: BINGO_CLAIM in room.sent(), STEP_TIMEOUT,
                   lambda: f"the claim *** BINGO *** in the outbox (it holds {room.sent()})")
        self.wait_game_closed(auto_button)
        time.sleep(0.5)  # a repeated claim would show by now
        self.assertEqual(room.sent(), [JACKPOT_CLAIM, BINGO_CLAIM],
                         "expected the JackPot claim and then the Bingo claim, once each")
        for selector in (bingo_selector, jackpot_selector):
            self.assertEqual(text_of(selector), "<Select One>",
                             f'the selector "{caption_of(selector)}" after the claims')

    # --- the preview ------------------------------------------------------------

    def red_cells(self, player, card):
        colours = player.card_colours(card)
        return {index for index, colour in enumerate(colours) if colour == RED}

    def marked_cells(self, player, card):
        """Cells shown marked: red, or under the overlay of a completed line.
        Any colour but these and white fails the test."""
        colours = player.card_colours(card)
        strange = {index: colour for index, colour in enumerate(colours)
                   if colour not in (RED, OVERLAY, WHITE)}
        self.assertFalse(strange, f"cells in unexpected colours: {strange}")
        return {index for index, colour in enumerate(colours) if colour in (RED, OVERLAY)}

    def watch_preview(self, player, card):
        """Looks at the card's colours until the preview has shown something
        and the card is back to white with a red centre. Returns the
        pictures that stayed for at least two looks in a row, in order, each
        as (red cells, whether every other cell was white), and the longest
        time between two looks. A picture seen once only may be a capture
        taken halfway through a repaint and is left out."""
        looks = []
        deadline = time.monotonic() + PREVIEW_TIMEOUT
        longest_gap, last_look = 0.0, time.monotonic()
        while True:
            colours = player.card_colours(card)
            now = time.monotonic()
            longest_gap, last_look = max(longest_gap, now - last_look), now
            red = frozenset(index for index, colour in enumerate(colours) if colour == RED)
            looks.append((red, all(colour in (RED, WHITE) for colour in colours)))
            began = any(red != {CENTRE} for red, _ in looks)
            if began and len(looks) >= 2 and looks[-1] == looks[-2] and red == {CENTRE}:
                break
            if now > deadline:
                others = sorted({colour for colour in colours if colour not in (RED, WHITE)})
                raise AssertionError(f"the preview did not end within {PREVIEW_TIMEOUT:g} s; "
                                     f"red cells seen in turn: {runs(looks)}; other colours on "
                                     f"the card at the end: {others}")
            time.sleep(0.05)
        frames = []
        for index, look in enumerate(looks):
            steady = (index > 0 and looks[index - 1] == look) or \
                     (index + 1 < len(looks) and looks[index + 1] == look)
            if steady and (not frames or frames[-1] != look):
                frames.append(look)
        return frames, longest_gap

    def check_preview(self, frames, orientations, longest_gap):
        by_cells = {cells: number for number, cells in orientations.items()}
        pictures = [sorted(red) for red, _ in frames]
        self.assertEqual(frames[-1], (frozenset({CENTRE}), True),
                         f"after the preview the card is not white with a red centre: {pictures}")
        shown = frames[:-1]
        if shown and shown[0][0] == {CENTRE}:
            shown = shown[1:]  # the card as it was before the preview began
        numbers = []
        for red, _ in shown:
            self.assertIn(red, by_cells, f"the preview showed red cells {sorted(red)}, which are "
                                         f"no orientation of {BINGO_GAME}; pictures: {pictures}")
            numbers.append(by_cells[red])
        self.log(f"orientations shown in turn: {numbers}")
        self.assertTrue(all(clean for _, clean in frames),
                        f"the preview showed colours other than red and white: {pictures}")
        self.assertEqual(numbers, sorted(set(numbers)),
                         "the orientations were not shown once each in the order 1 to 8")
        if longest_gap < STEADY_GAP:
            self.assertEqual(numbers, list(range(1, 9)), "not every orientation was shown")
        else:
            self.log(f"looks were up to {longest_gap:.2f} s apart; some orientations may "
                     f"have gone by unseen")
            self.assertGreaterEqual(len(numbers), 5, "too few orientations were shown")


def runs(looks):
    """Looks at the card, told briefly: each picture's red cells and how many
    looks in a row saw it."""
    told = []
    for red, _ in looks:
        if told and told[-1][0] == sorted(red):
            told[-1][1] += 1
        else:
            told.append([sorted(red), 1])
    return ", ".join(f"{cells} x{count}" for cells, count in told)


def caption_of(selector):
    captions = labelled_by(selector)
    return captions[0] if captions else name_of(selector)


if __name__ == "__main__":
    harness.main()
