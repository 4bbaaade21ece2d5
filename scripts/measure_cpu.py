"""CPU use of the real program in auto mode, polling at its 5 ms tick.

A private copy of the program runs over the file room with an unchanging
5,000-line chat that opens with a new-game line, so "Get Host" finds the host.
The script presses "Get Host" and the auto button through the accessibility
interface, lets the polls settle for a second, then reads the program's
utime + stime from /proc/<pid>/stat over 10 s, touching nothing meanwhile, and
prints it as a percentage of one core. For comparison it first takes the
same reading for 5 s with auto mode off.

Runs in Debian's /usr/bin/python3 inside an X display and a D-Bus session;
scripts/measure_cpu.sh provides both.
"""

import argparse
import subprocess
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from measure_common import Sandbox, SetupError, cpu_percent, load_line, program_folder  # noqa: E402
from player import Player, Program, text_of  # noqa: E402

TRANSCRIPT_LINES = 5000
HOST = "Host"  # the speaker of the transcript's new-game line
TARGET_PERCENT = 10.0


def measure(sandbox, seconds):
    program = Program([sandbox.program], cwd=sandbox.root, env=sandbox.environment()).start()
    try:
        player = Player(program)
        player.attach()
        player.get_host(lambda shown: shown == HOST)
        time.sleep(1)
        idle = cpu_percent(program.pid, 5)
        player.auto_on()
        time.sleep(1)
        busy = cpu_percent(program.pid, seconds)
        # Evidence that the polls ran: the calls they took.
        called = text_of(player.label_beside("Numbers Called"))
        return idle, busy, called, program.running()
    finally:
        program.stop()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program-folder", help="folder holding quorvane and libwadapi.so "
                        "(default: build/bench/bin, else build/default/bin)")
    parser.add_argument("--seconds", type=float, default=10.0, help="measuring time (default 10)")
    args = parser.parse_args()
    try:
        source = program_folder(args.program_folder)
        sandbox = Sandbox(source, transcript_lines=TRANSCRIPT_LINES, announce=True)
    except (SetupError, subprocess.CalledProcessError) as error:
        print(f"measure_cpu: {error}", file=sys.stderr)
        return 1
    try:
        print(f"measure_cpu: {source}/quorvane, {TRANSCRIPT_LINES}-line transcript; {load_line()}")
        idle, busy, called, alive = measure(sandbox, args.seconds)
    finally:
        sandbox.remove()
    if not alive:
        print("measure_cpu: the program ended during the measurement", file=sys.stderr)
        return 1
    print(f"measure_cpu: auto off: {idle:.1f} % of one core (5 s)")
    verdict = "ok" if busy <= TARGET_PERCENT else f"MISSED by {busy - TARGET_PERCENT:.1f} points"
    print(f"measure_cpu: auto on, 5 ms tick: {busy:.1f} % of one core over {args.seconds:g} s "
          f"(target <= {TARGET_PERCENT:g} %: {verdict}); numbers called: {called}; {load_line()}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
