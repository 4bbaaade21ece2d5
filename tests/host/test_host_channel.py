"""quorvane-host on a real ngircd on loopback, with scripted players on one
asyncio loop: a crowd of 200 in which 20 complete a line on the same call,
and a server that is killed mid-game and comes back on the same port."""

import asyncio
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "scripts"))

from bingo_crowd import Player, gather_players, random_card, seeded, wait_for, winner_lines  # noqa: E402
from ircroom import ANNOUNCEMENT, Ngircd, called_number  # noqa: E402

CHANNEL = "#bingo"
HOST = "Caller"
BOSS = "Boss"
PACE = "0.15"
# Flood control for the host: 40 messages a second, a burst of 40; ngircd's
# penalty is off in these tests (the benchmark runs on its defaults).
HOST_SETTINGS = {"WADAPI_IRC_RATE": "40", "WADAPI_IRC_BURST": "40"}


class HostProcess:
    def __init__(self, port, folder):
        env = {k: v for k, v in os.environ.items() if not k.startswith("WADAPI_")}
        env.update(HOST_SETTINGS, XDG_CONFIG_HOME=str(Path(folder) / "config"),
                   XDG_DATA_HOME=str(Path(folder) / "data"))
        self.log_path = Path(folder) / "host.log"
        with open(self.log_path, "wb") as log:
            self.process = subprocess.Popen(  # pylint: disable=consider-using-with
                [Path(os.environ["QUORVANE_RUNTIME_DIR"]) / "quorvane-host",
                 "--server", f"irc://127.0.0.1:{port}/{CHANNEL}", "--nick", HOST, "--game", "1 Line",
                 "--pace", PACE, "--pause", "30", "--admin", BOSS],
                stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT, env=env)

    def log(self):
        return self.log_path.read_text(encoding="utf-8", errors="replace")

    def stop(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            self.process.wait(timeout=10)


class HostChannelTest(unittest.TestCase):

    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="quorvane-hostnet-")
        self.addCleanup(shutil.rmtree, self.folder, ignore_errors=True)
        self.server = Ngircd().start()
        self.addCleanup(self.server.stop)
        self.host = HostProcess(self.server.port, self.folder)
        self.addCleanup(self.host.stop)

    def run_game(self, coroutine):
        try:
            return asyncio.run(asyncio.wait_for(coroutine, 120))
        except BaseException:
            print(self.host.log()[-4000:])
            raise

    async def ready_boss(self):
        """The admin, in the channel once the host is, who stops the first
        game so that cards registered now play in the next."""
        await wait_for(lambda: "in the channel" in self.host.log(), 30, "the host in the channel")
        boss = Player(BOSS, CHANNEL, HOST)
        await gather_players([boss], self.server.port)
        boss.say(CHANNEL, "!stop")
        await wait_for(lambda: "(operator): !stop" in self.host.log(), 10, "the host to take !stop")
        return boss

    def test_twenty_winners_on_one_call_among_two_hundred_players(self):
        async def play():
            boss = await self.ready_boss()
            rng = seeded(15)
            winning_card = random_card(rng)
            winners = [Player(f"win{i}", CHANNEL, HOST, card=winning_card) for i in range(20)]
            # The others hold other cards and never claim a win, a few claim falsely.
            others = [Player(f"p{i}", CHANNEL, HOST, card=random_card(rng), claims=False,
                             false_claim_after=3 if i % 6 == 0 else None) for i in range(180)]
            everyone = winners + others
            await gather_players(everyone, self.server.port)
            for player in everyone:
                player.register()
            await wait_for(lambda: sum(bool(p.private) for p in everyone) >= 150, 60, "registrations answered")
            boss.say(CHANNEL, "!start")
            await wait_for(lambda: winner_lines(boss.channel_lines), 60, "a winner line")
            await asyncio.sleep(1.0)
            for player in everyone + [boss]:
                player.close()
            return boss, winners, others

        boss, winners, others = self.run_game(play())
        lines = winner_lines(boss.channel_lines)
        self.assertEqual(len(lines), 1, lines)
        self.assertEqual(sorted(lines[0][1]), sorted(p.nick for p in winners))
        calls = [called_number(t) for _, _, t in boss.channel_lines[self.last_start(boss):] if called_number(t)]
        self.assertEqual(len(calls), len(set(calls)), "a number called twice")
        completing = winners[0].calls
        self.assertEqual(calls[:len(completing)], completing)
        self.assertTrue(all(p.claimed_at for p in winners))
        self.assertFalse([p.nick for p in winners + others if p.dropped])
        self.assert_never_disconnected()

    @staticmethod
    def last_start(player):
        starts = [i for i, (_, _, t) in enumerate(player.channel_lines) if t == ANNOUNCEMENT]
        return starts[-1]

    def assert_never_disconnected(self):
        self.assertIsNone(self.host.process.poll())
        self.assertNotIn("trying again", self.host.log())

    def test_no_call_while_the_server_is_down_and_the_game_goes_on_after(self):
        async def play():
            boss = await self.ready_boss()
            rng = seeded(75)
            player = Player("lucky", CHANNEL, HOST, card=random_card(rng))
            await gather_players([player], self.server.port)
            player.register()
            await wait_for(lambda: player.private, 20, "the registration answered")
            boss.say(CHANNEL, "!start")
            await wait_for(lambda: len(player.calls) >= 3, 20, "three calls")
            before = list(player.calls)
            self.server.kill()
            await wait_for(lambda: "the link is down" in self.host.log(), 20, "the host to see the link down")
            await asyncio.sleep(2.0)
            self.server.start()
            # The players come back under their nicks, as their clients would.
            boss = Player(BOSS, CHANNEL, HOST)
            again = Player("lucky", CHANNEL, HOST, card=player.card)
            again.calls = list(before)
            await gather_players([boss, again], self.server.port)
            await wait_for(lambda: winner_lines(boss.channel_lines), 60, "the winner line")
            for someone in (player, boss, again):
                someone.close()
            return before, again, boss

        before, again, boss = self.run_game(play())
        log = self.host.log()
        down = log.index("the link is down")
        up = log.index("in the channel", down)
        self.assertNotRegex(log[down:up], re.compile(r"-> #bingo: +[BINGO] - "), "a call while the link was down")
        self.assertTrue(any(t.startswith("Back.") for _, _, t in boss.channel_lines), boss.channel_lines[:5])
        self.assertEqual(winner_lines(boss.channel_lines)[0][1], ["lucky"])
        # The claim was judged on the calls the channel had: the ones before
        # the server went down and the ones after.
        self.assertGreater(len(again.calls), len(before))
        self.assert_never_disconnected_since_rejoin(log[up:])

    def assert_never_disconnected_since_rejoin(self, log):
        self.assertIsNone(self.host.process.poll())
        self.assertNotIn("trying again", log)


if __name__ == "__main__":
    unittest.main()
