#!/usr/bin/env python3
"""Measures quorvane-host in a crowded channel: ngircd on a free loopback
port with its default flood limits, the host with its default flood control
and --pace 3, and N scripted players (one asyncio loop) who all register in
the first 20 s and claim when their card completes a line. For each N:

- the gaps between calls as a player in the channel sees them (median, p90, max);
- from the completing call to the winner line, both as seen in the channel
  (median, p90 over the games won);
- registrations acknowledged, and how long the last acknowledgement took;
- the host's CPU time and peak RSS over the run;
- whether the host was ever disconnected.

Not a test: it reports figures. Usage:
    scripts/bench_host.py [--players 10 100 500] [--seconds 120] [--runtime build/default/bin]
Nothing here connects anywhere but 127.0.0.1.
"""

import argparse
import asyncio
import os
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from bingo_crowd import Player, gather_players, random_card, seeded, winner_lines  # noqa: E402
from ircroom import ANNOUNCEMENT, Ngircd, called_number  # noqa: E402

CHANNEL = "#bingo"
HOST = "Caller"
PACE = 3.0


def quantile(values, q):
    if not values:
        return float("nan")
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(q * len(ordered)))]


def host_usage(pid):
    """CPU seconds and peak RSS (MiB) of a live process."""
    with open(f"/proc/{pid}/stat", encoding="ascii") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    ticks = os.sysconf("SC_CLK_TCK")
    cpu = (int(fields[11]) + int(fields[12])) / ticks
    with open(f"/proc/{pid}/status", encoding="ascii") as status:
        peak = next(int(line.split()[1]) for line in status if line.startswith("VmHWM"))
    return cpu, peak / 1024


async def crowd(port, players, seconds):
    listener = Player("listener", CHANNEL, HOST)
    await gather_players([listener], port)
    started = time.monotonic()
    # Everyone joins and registers within the first 20 s.
    await gather_players(players, port, spread=min(15.0, 0.03 * len(players)))
    registered_at = {}
    for player in players:
        player.register()
        registered_at[player.nick] = time.monotonic()
    await asyncio.sleep(max(0.0, seconds - (time.monotonic() - started)))
    for player in players + [listener]:
        player.close()
    return listener, registered_at


def measure(runtime, count, seconds):
    server = Ngircd(default_limits=True).start()
    folder = tempfile.mkdtemp(prefix="quorvane-bench-")
    env = {k: v for k, v in os.environ.items() if not k.startswith("WADAPI_")}
    env.update(XDG_CONFIG_HOME=str(Path(folder) / "config"), XDG_DATA_HOME=str(Path(folder) / "data"))
    log_path = Path(folder) / "host.log"
    with open(log_path, "wb") as log:
        host = subprocess.Popen(  # pylint: disable=consider-using-with
            [Path(runtime) / "quorvane-host", "--server", f"irc://127.0.0.1:{server.port}/{CHANNEL}",
             "--nick", HOST, "--pace", str(PACE)],
            stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT, env=env)
    try:
        time.sleep(1.0)
        rng = seeded(count)
        players = [Player(f"p{i}", CHANNEL, HOST, card=random_card(rng)) for i in range(count)]
        listener, registered_at = asyncio.run(crowd(server.port, players, seconds))
        cpu, rss = host_usage(host.pid)
        alive = host.poll() is None
    finally:
        host.terminate()
        host.wait(timeout=10)
        server.stop()
    text = log_path.read_text(encoding="utf-8", errors="replace")

    calls = [(t, called_number(x)) for t, _, x in listener.channel_lines if called_number(x) or x == ANNOUNCEMENT]
    gaps = [b[0] - a[0] for a, b in zip(calls, calls[1:]) if a[1] and b[1]]
    latencies = []
    for won_at, _ in winner_lines(listener.channel_lines):
        before = [t for t, n in calls if n and t <= won_at]
        if before:
            latencies.append(won_at - before[-1])
    acked = [p for p in players if p.private]
    ack_times = [p.private[0][0] - registered_at[p.nick] for p in acked]
    return {
        "players": count,
        "calls": sum(1 for _, n in calls if n),
        "gap_median": statistics.median(gaps) if gaps else float("nan"),
        "gap_p90": quantile(gaps, 0.9),
        "gap_max": max(gaps, default=float("nan")),
        "wins": len(latencies),
        "win_median_ms": 1000 * statistics.median(latencies) if latencies else float("nan"),
        "win_p90_ms": 1000 * quantile(latencies, 0.9),
        "acked": f"{len(acked)}/{count}",
        "ack_last_s": max(ack_times, default=float("nan")),
        "cpu_s": cpu,
        "rss_mib": rss,
        "disconnected": (not alive) or "trying again" in text,
        "dropped_answers": text.count("too many answers waiting"),
    }


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n", 1)[0])
    parser.add_argument("--players", type=int, nargs="+", default=[10, 100, 500])
    parser.add_argument("--seconds", type=float, default=120.0)
    parser.add_argument("--runtime", default=str(Path(__file__).resolve().parents[1] / "build/default/bin"))
    options = parser.parse_args()
    for count in options.players:
        result = measure(options.runtime, count, options.seconds)
        print("  ".join(f"{k}={v:.3f}" if isinstance(v, float) else f"{k}={v}" for k, v in result.items()),
              flush=True)


if __name__ == "__main__":
    main()
