"""Claim latency on a real IRC server: the time from the host's call that
completes the player's card reaching the server to the player's claim
reaching the server, over many games, as median and 90th percentile.

Runs ngircd on a free loopback port, quorvane-host calling "1 Line", and the
real Quorvane in the chat library's irc room, driven through the
accessibility interface like a player: Get Host and Register Card once, then
for each game Clear Card, "1 Line" and auto on once the host has announced it.

Both moments are taken from the host's own connection, through a tap between
the host and the server (scripts/ircroom.py), on one steady clock: the call
when the host's bytes reach the tap on their way to the server, the claim
when the server hands it on to the host. So the figure includes the server
relaying the call to the player and the claim to the host, the chat
library's threads on both sides, and the player's 5 ms poll; it leaves out
only the host's own reading of its chat.

A game counts only when auto mode was on before its completing call; games
where the re-arming came too late are reported and left out.

With --chatter N, other players (scripts/compare_irssi.py's caller, under
other nicks, chatter only, no calls) fill the channel with N lines a second
for the whole run, so the claim is measured in a busy channel. The chat
pane shows beside the card, as it does in an IRC room by default;
--no-pane hides it through the player's preferences.

Run with Debian's /usr/bin/python3 (it has the accessibility bindings); it
starts itself again on an X display and in a D-Bus session of its own.
`make bench` runs it through scripts/bench.sh.
"""

import argparse
import os
import statistics
import sys
import time
from pathlib import Path

HERE = Path(__file__).resolve().parent
ROOT = HERE.parent
sys.path.insert(0, str(HERE))
sys.path.insert(0, str(ROOT / "tests" / "whole"))

import player  # noqa: E402
from ircroom import (ANNOUNCEMENT, CLAIM, Ngircd, Tap, called_number,  # noqa: E402
                     completing_call, registered_card)
from player import Player, Program, name_of, text_of, wait_until  # noqa: E402

CHANNEL = "#bingo"
HOST = "Caller"
PLAYER = "Lucky"
GAME = "1 Line"
STEP = 20.0


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--games", type=int, default=30, help="games to measure (30)")
    parser.add_argument("--pace", default="0.2", help="seconds between two calls (0.2)")
    parser.add_argument("--program-folder", default=str(ROOT / "build" / "bench" / "bin"),
                        help="folder of quorvane, quorvane-host and libwadapi.so "
                             "(build/bench/bin)")
    parser.add_argument("--chatter", type=float, default=0,
                        help="lines a second of other players' chatter in the channel (0)")
    parser.add_argument("--no-pane", action="store_true", help="the card alone, the chat pane hidden")
    parser.add_argument("--max-games", type=int, default=0,
                        help="give up after this many games (default: twice --games plus 10)")
    options = parser.parse_args()
    options.program_folder = str(Path(options.program_folder).resolve())
    return options


def percentile(values, fraction):
    """Nearest-rank percentile of a non-empty list."""
    ordered = sorted(values)
    rank = max(1, -(-len(ordered) * fraction // 1))
    return ordered[int(rank) - 1]


class Bench:

    def __init__(self, options):
        self.options = options
        os.environ["QUORVANE_RUNTIME_DIR"] = options.program_folder
        import harness  # pylint: disable=import-outside-toplevel
        self.harness = harness
        self.sandbox = harness.Sandbox()
        self.server = Ngircd().start()
        self.player_tap = Tap(self.server.port, "player")
        self.host_tap = Tap(self.server.port, "host")
        self.programs = []
        self.chatter = None
        self.chatting = None
        self.in_program = []

    def close(self):
        if self.chatter:
            self.chatter.stop.set()
            self.chatting.join()
            self.chatter.close()
        for program in self.programs:
            program.stop()
        for tap in (self.player_tap, self.host_tap):
            tap.close()
        self.server.stop()
        self.sandbox.remove()

    def environment(self, **settings):
        return self.sandbox.environment(WADAPI_ROOM="irc", WADAPI_ECHO="0",
                                        XDG_CONFIG_HOME=str(self.sandbox.root / "config"),
                                        **settings)

    def start(self):
        if self.options.no_pane:
            preferences = self.sandbox.root / "config" / "quorvane"
            preferences.mkdir(parents=True, exist_ok=True)
            (preferences / "quorvane.conf").write_text("[window]\nchatShown=false\n", encoding="ascii")
        program = Program([self.sandbox.program], cwd=self.sandbox.bin, env=self.environment(
            WADAPI_IRC_URL=self.player_tap.url(CHANNEL), WADAPI_IRC_NICK=PLAYER)).start()
        self.programs.append(program)
        me = Player(program)
        me.attach(timeout=60)
        me.window("Bingo Card", timeout=60)
        wait_until(lambda: any(line.command == "JOIN" and line.sender == PLAYER
                               for line in self.player_tap.lines("down")), 60,
                   "Quorvane to join the channel")
        host = Program([Path(self.options.program_folder) / "quorvane-host",
                        "--server", self.host_tap.url(CHANNEL), "--nick", HOST,
                        "--game", GAME, "--pace", self.options.pace,
                        "--db", str(self.sandbox.root / "winners.sqlite")],
                       cwd=self.sandbox.root, env=self.environment(WADAPI_IRC_RATE="0")).start()
        self.programs.append(host)
        wait_until(lambda: self.announcements(), 60, "the host's first announcement")
        if self.options.chatter:
            self.start_chatter()
        return me

    def start_chatter(self):
        """Other players talking at --chatter lines a second until close()."""
        import threading  # pylint: disable=import-outside-toplevel
        from compare_irssi import Caller  # pylint: disable=import-outside-toplevel
        # Two connections: the server takes five at most from one address.
        self.chatter = Caller(self.server.port, nick="Chatter", senders=2, calls=False)
        self.chatter.stop = threading.Event()

        def talk():
            while not self.chatter.stop.is_set():
                self.chatter.speak(self.options.chatter, 1.0)

        self.chatting = threading.Thread(target=talk, daemon=True)
        self.chatting.start()

    def announcements(self):
        return [line for line in self.host_tap.lines("up")
                if line.is_privmsg(CHANNEL, ANNOUNCEMENT)]

    def card(self):
        for line in reversed(self.host_tap.lines("down")):
            if line.sender == PLAYER and registered_card(line.trailing):
                return registered_card(line.trailing)
        return None

    def set_up_player(self, me):
        host_box = me.find("text", label="Host")
        me.press("Get Host")
        wait_until(lambda: text_of(host_box) == HOST, STEP, "the Host box to name the host")
        me.press("Register Card")
        return wait_until(self.card, STEP, "the registration to reach the host")

    def arm(self, me, first, start):
        """Clear Card (after a won game), the game, auto on; returns the
        time auto mode was seen on, or None when the game announced at
        `start` was won before it could be seen (a loaded machine)."""
        if not first:
            # The press is carried out after it returns; the game chosen
            # below must not be cleared by it. "New Card" is enabled by the
            # win already, so the count of numbers called, which the clear
            # sets back, tells that it was carried out.
            called = me.label_beside("Numbers Called")
            before = int(text_of(called) or 0)
            me.press("Clear Card")
            wait_until(lambda: int(text_of(called) or 0) < before, STEP, "Clear Card to be carried out")
        selector = me.find("combo box", label="Bingo Game:")
        me.set_text(selector, GAME, confirm=True)
        wait_until(lambda: text_of(selector) == GAME, STEP, f'the selector to read "{GAME}"')
        auto = me.press("Auto Off")
        wait_until(lambda: name_of(auto) == "Auto On" or self.winner_named(start), STEP,
                   'auto mode to be on')
        if name_of(auto) != "Auto On":
            return None, auto
        return time.monotonic(), auto

    def winner_named(self, start):
        """The host's lines naming Quorvane the winner of the game at `start`."""
        winner = f"We have a winner: {PLAYER}"
        return [line for line in self.game_lines(start) if line.trailing == winner]

    def game_lines(self, start):
        """The host's channel lines from the announcement at time `start`
        up to the next announcement."""
        result = []
        for line in self.host_tap.lines("up"):
            if not line.is_privmsg(CHANNEL) or line.time < start:
                continue
            if line.trailing == ANNOUNCEMENT and line.time > start:
                break
            result.append(line)
        return result

    def measure_game(self, me, card, start, first):
        """Plays the game announced at `start`: (latency in seconds or None,
        what happened)."""
        armed, auto = self.arm(me, first, start)
        # A game is at most 75 calls, then a pause.
        limit = 80 * float(self.options.pace) + 30
        won = wait_until(lambda: self.winner_named(start), limit, "the host to name the winner")
        wait_until(lambda: name_of(auto) == "Auto Off", STEP, "auto mode to end after the win")
        if armed is None:
            return None, "won before auto mode was seen on"
        calls = [line for line in self.game_lines(start)
                 if line.time < won[0].time and called_number(line.trailing) is not None]
        index = completing_call(card, [called_number(line.trailing) for line in calls])
        if index is None:
            said = "; ".join(f"{line.time - start:.3f} {line.trailing}"
                             for line in self.game_lines(start))
            return None, f"won without a completed line: {said}"
        completing = calls[index]
        claims = [line for line in self.host_tap.lines("down")
                  if line.sender == PLAYER and line.is_privmsg(HOST, CLAIM)
                  and line.time >= completing.time]
        if not claims:
            return None, "no claim after the completing call"
        if armed >= completing.time:
            return None, "re-armed after the completing call"
        return claims[0].time - completing.time, f"call {index + 1}{self.inside(completing)}"

    def inside(self, completing):
        """The program's own share, from the player's tap: the completing
        call reaching the program to the claim leaving it."""
        arrived = [line for line in self.player_tap.lines("down")
                   if line.time >= completing.time and line.sender == HOST
                   and line.is_privmsg(CHANNEL) and line.trailing == completing.trailing]
        left = [line for line in self.player_tap.lines("up")
                if arrived and line.time >= arrived[0].time and line.is_privmsg(HOST, CLAIM)]
        if not left:
            return ""
        self.in_program.append(left[0].time - arrived[0].time)
        return f", in the program {1000 * (left[0].time - arrived[0].time):.2f} ms"

    def run(self):
        me = self.start()
        card = self.set_up_player(me)
        print(f"card: {card}", flush=True)
        latencies, skipped = [], []
        limit = self.options.max_games or 2 * self.options.games + 10
        seen = 0
        while len(latencies) < self.options.games and seen < limit:
            announcements = wait_until(lambda: self.announcements()[seen:], 120,
                                       "the next game's announcement")
            start = announcements[0].time
            latency, what = self.measure_game(me, card, start, first=seen == 0)
            seen += 1
            if latency is None:
                skipped.append(what)
                print(f"game {seen}: left out: {what}", flush=True)
                continue
            latencies.append(latency)
            print(f"game {seen}: {latency * 1000:6.2f} ms ({what})", flush=True)
        return latencies, skipped


def main():
    if not player.in_private_session():
        sys.exit(player.run_in_private_session(sys.argv))
    options = parse_arguments()
    bench = Bench(options)
    try:
        latencies, skipped = bench.run()
    finally:
        bench.close()
    if not latencies:
        print("claim latency: no game could be measured", file=sys.stderr)
        sys.exit(1)
    median = statistics.median(latencies) * 1000
    p90 = percentile(latencies, 0.9) * 1000
    verdict = "ok" if median <= 15 else f"MISSED by {median / 15:.2f}x"
    print(f"\nClaim latency over {len(latencies)} games ({len(skipped)} left out), "
          f"call reaching the server to claim reaching the server:")
    print(f"  median {median:.2f} ms (target <= 15 ms: {verdict}), 90th percentile {p90:.2f} ms, "
          f"min {min(latencies) * 1000:.2f} ms, max {max(latencies) * 1000:.2f} ms")
    if bench.in_program:
        inside = [value * 1000 for value in bench.in_program]
        print(f"  in the program (call reaching it to claim leaving it): median "
              f"{statistics.median(inside):.2f} ms, 90th percentile {percentile(inside, 0.9):.2f} ms "
              f"(target <= 15 ms at 1,000 lines/s)")
    sys.exit(0 if len(latencies) >= options.games else 1)


if __name__ == "__main__":
    main()
