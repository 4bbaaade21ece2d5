"""CPU and memory of the real program in auto mode over hostile chats.

Four chats in the file room, each announcing a game so "Get Host" finds a
host (an empty or hostless chat would make the program wait for text):
  small    100 lines: the program's own resident memory, for comparison;
  name     a 1 MB speaker name announces the game (target: <= 5 % of a core);
  big      200,000 lines, about 9 MB, the announcement on the first line, so
           every poll reads the whole chat as the current game (target:
           <= 25 % of a core, resident memory <= 3 x the chat + the program's
           own).
  growing  the big chat gaining four lines a second while it is measured, as
           a live room does (memory as for big; the file room reads a file
           written in the last two seconds afresh at every fetch, so its CPU
           says more about that room than about the program).
For each it presses "Get Host" and the auto button through the accessibility
interface, lets the polls settle, reads utime + stime from /proc over the
measuring time and VmRSS at its end.

Then the hostile-chat table (scripts/hostile_chat.py): for each case a game
runs in auto mode with three numbers called, the chat is spoiled, and while
the polls read the spoiled chat (for a lasting case, while it lasts) the
"Settings" menu is opened by a mouse click several times: the time from the
click leaving this process (through XTest) to the menu showing, as the
accessibility interface reports it, is the window's answer. It includes one
accessibility round trip at least, so the "quiet" row, the same game with
nothing spoiled, gives the floor on the machine as loaded at the time. A number called afterwards must still
be taken (the table says so). Target: the click answered within 100 ms.

Runs in Debian's /usr/bin/python3 inside an X display and a D-Bus session;
scripts/measure_hostile.sh provides both.
"""

import argparse
import ctypes
import ctypes.util
import os
import random
import statistics
import subprocess
import sys
import threading
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

import hostile_chat  # noqa: E402
from hostile_chat import (ANNOUNCEMENT, CALLED_AFTER, CALLED_BEFORE, HOST, ChatFile,  # noqa: E402
                          HostileCase, call_line)
from measure_common import Sandbox, SetupError, cpu_percent, load_line, program_folder  # noqa: E402
from player import (Player, Program, extents, keyboard, name_of, showing, text_of,  # noqa: E402
                    wait_until)

CLICK_TARGET_MS = 100.0
QUIET = HostileCase("quiet", "nothing spoiled", lambda chat: None)

SPEAKERS = ["Maggie", "Rob", "Dora", "Sue", "Ken", "Pat", "Lulu_77", "Bert"]
# Chatter about as long as in the rooms the issue measured (9 MB in 200,000 lines).
CHATTER = ["good luck everyone :) hope the numbers are kind tonight",
           "2 away, need B - 12 lol, been waiting on it all game long",
           "brb: kettle's on, anyone want a cuppa while we wait",
           "anyone else lagging? chat is slow on my end this evening",
           "so close!! one more for the line and I'm calling it",
           "time: 9pm here, late one for me but I had to play",
           "nice call :D that's the one I needed for the corners",
           "hi all, back again after dinner, what did I miss"]


def chat_line(rng):
    kind = rng.randrange(100)
    if kind < 28:
        n = rng.randrange(1, 76)
        line = f"Host:  {'BINGO'[(n - 1) // 15]} - {n}"
        return line + " " if n < 10 else line
    speaker = rng.choice(SPEAKERS)
    if kind < 36:
        return f"ESP from {speaker}: can I register my card please"
    return f"{speaker}: {rng.choice(CHATTER)}"


def write_chat(path, host, lines):
    rng = random.Random(7)
    with open(path, "wb") as f:
        f.write(f"{host}: *** Starting New Game ***\r\n".encode("cp1252"))
        for _ in range(lines):
            f.write((chat_line(rng) + "\r\n").encode("cp1252"))
    old = time.time() - 60  # a quiet chat: the room trusts its size and time
    os.utime(path, (old, old))
    return path.stat().st_size


def resident_kb(pid):
    with open(f"/proc/{pid}/status", encoding="ascii") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


def grow_chat(path, stop):
    """Appends a chat line every quarter second until stop is set."""
    rng = random.Random(11)
    while not stop.wait(0.25):
        with open(path, "ab") as f:
            f.write((chat_line(rng) + "\r\n").encode("cp1252"))


def measure(sandbox, seconds, host, growing=False):
    program = Program([sandbox.program], cwd=sandbox.root, env=sandbox.environment()).start()
    try:
        player = Player(program)
        player.attach()
        # The box shows the start of a name as long as a line.
        player.get_host(lambda shown: shown and host.startswith(shown))
        player.auto_on()
        time.sleep(2)
        stop = threading.Event()
        grower = threading.Thread(target=grow_chat, args=(sandbox.transcript, stop))
        if growing:
            grower.start()
        try:
            busy = cpu_percent(program.pid, seconds)
        finally:
            stop.set()
            if growing:
                grower.join()
        return busy, resident_kb(program.pid), program.running()
    finally:
        program.stop()


class PointerClicks:
    """Mouse clicks sent from this process through the X server's XTest
    extension, so the moment a click leaves is known to a fraction of a
    millisecond (starting xdotool takes longer than the answer measured)."""

    def __init__(self):
        self._x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
        self._xtst = ctypes.CDLL(ctypes.util.find_library("Xtst") or "libXtst.so.6")
        self._x11.XOpenDisplay.restype = ctypes.c_void_p
        self._x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self._x11.XFlush.argtypes = [ctypes.c_void_p]
        self._xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int,
                                                   ctypes.c_int, ctypes.c_ulong]
        self._xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                                   ctypes.c_ulong]
        self._display = self._x11.XOpenDisplay(None)
        if not self._display:
            raise SetupError("cannot open the X display for XTest clicks")

    def click(self, x, y):
        """Moves the pointer to (x, y), clicks button 1 and returns the
        moment the click was flushed to the X server."""
        self._xtst.XTestFakeMotionEvent(self._display, -1, x, y, 0)
        self._x11.XFlush(self._display)
        time.sleep(0.05)
        self._xtst.XTestFakeButtonEvent(self._display, 1, 1, 0)
        self._xtst.XTestFakeButtonEvent(self._display, 1, 0, 0)
        self._x11.XFlush(self._display)
        return time.perf_counter()


def click_answer_ms(player, clicks):
    """Opens the "Settings" menu with a mouse click and times until its
    first item shows; closes it again."""
    title = player.find("menu item", name="Settings")
    item = wait_until(lambda: next(iter(player.find_all(("menu item", "check menu item"), root=title,
                                                         only_showing=False)), None),
                      10, "an item of the Settings menu")
    x, y, width, height = extents(title)
    clicked = clicks.click(x + width // 2, y + height // 2)
    wait_until(lambda: showing(item), 10, "the Settings menu to open", interval=0.001)
    answered = (time.perf_counter() - clicked) * 1000
    keyboard("Escape")
    wait_until(lambda: not showing(item), 10, "the Settings menu to close")
    return answered


def numbers_called(player):
    return name_of(player.label_beside("Numbers Called"))


def measure_case(source, case, clicks, pointer):
    """Click-answer times in ms while the case's chat is polled, and whether
    a number called afterwards was taken."""
    sandbox = Sandbox(source)
    chat = ChatFile(sandbox.transcript, sandbox.root / "busy")
    chat.say(ANNOUNCEMENT)
    env = dict(sandbox.environment(), WADAPI_BUSY_FLAG=str(chat.busy_flag))
    program = Program([sandbox.program], cwd=sandbox.root, env=env).start()
    try:
        player = Player(program)
        player.attach()
        player.get_host(lambda shown: shown == HOST)
        player.auto_on()
        chat.say(*(call_line(number) for number in CALLED_BEFORE))
        wait_until(lambda: numbers_called(player) == str(len(CALLED_BEFORE)), 60, "the first calls taken")
        case.begin(chat)
        time.sleep(0.3)  # some polls meet the spoiled chat first
        times = [click_answer_ms(player, pointer) for _ in range(clicks)]
        if case.end:
            case.end(chat)
        chat.say(call_line(CALLED_AFTER))
        try:
            wait_until(lambda: numbers_called(player) == str(len(CALLED_BEFORE) + 1), 30, "the call taken")
            taken = True
        except AssertionError:
            taken = False
        return times, taken and program.running()
    finally:
        program.stop()
        sandbox.remove()


def hostile_table(source, clicks):
    print(f"measure_hostile: click answer while the chat is spoiled, {clicks} clicks per case "
          f"(target <= {CLICK_TARGET_MS:g} ms); {load_line()}")
    print(f"  {'case':<14} {'what':<40} {'median ms':>9} {'max ms':>7}  call taken after")
    pointer = PointerClicks()
    missed = 0
    for case in (QUIET,) + hostile_chat.CASES:
        times, taken = measure_case(source, case, clicks, pointer)
        missed += max(times) > CLICK_TARGET_MS or not taken
        print(f"  {case.name:<14} {case.what:<40} {statistics.median(times):9.1f} {max(times):7.1f}  "
              f"{'yes' if taken else 'NO'}", flush=True)
    print(f"measure_hostile: {'every case within target' if not missed else f'{missed} case(s) MISSED'}; "
          f"{load_line()}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program-folder", help="folder holding quorvane and libwadapi.so")
    parser.add_argument("--seconds", type=float, default=10.0, help="measuring time per chat (default 10)")
    parser.add_argument("--clicks", type=int, default=7, help="menu clicks per hostile case (default 7)")
    parser.add_argument("--only", choices=("sizes", "table"),
                        help="only the CPU and memory of the hostile sizes, or only the hostile-chat table")
    args = parser.parse_args()
    try:
        source = program_folder(args.program_folder)
    except SetupError as error:
        print(f"measure_hostile: {error}", file=sys.stderr)
        return 1
    if args.only != "sizes":
        try:
            hostile_table(source, args.clicks)
        except (SetupError, subprocess.CalledProcessError, AssertionError) as error:
            print(f"measure_hostile: {error}", file=sys.stderr)
            return 1
    if args.only == "table":
        return 0
    long_name = "N" * (1 << 20)
    # The big chat once as it stands and once growing by four lines a second,
    # as a live room does.
    cases = [("small", "Host", 100, None, False), ("name", long_name, 100, 5.0, False),
             ("big", "Host", 200_000, 25.0, False), ("growing", "Host", 200_000, None, True)]
    results = {}
    print(f"measure_hostile: {source}/quorvane; {load_line()}")
    for label, host, lines, target, growing in cases:
        sandbox = Sandbox(source)
        try:
            size = write_chat(sandbox.transcript, host, lines)
            busy, rss, alive = measure(sandbox, args.seconds, host, growing)
        except (SetupError, subprocess.CalledProcessError) as error:
            print(f"measure_hostile: {error}", file=sys.stderr)
            return 1
        finally:
            sandbox.remove()
        if not alive:
            print(f"measure_hostile: the program ended during the {label} measurement", file=sys.stderr)
            return 1
        results[label] = (size, busy, rss)
        verdict = "" if target is None else (" (target <= %g %%: %s)" % (
            target, "ok" if busy <= target else f"MISSED by {busy - target:.1f} points"))
        print(f"measure_hostile: {label}: chat {size / 1e6:.2f} MB, auto mode {busy:.1f} % of one core"
              f"{verdict}, resident {rss / 1024:.1f} MB")
    own = results["small"][2]
    for label in ("big", "growing"):
        size, _, rss = results[label]
        grown = (rss - own) * 1024
        print(f"measure_hostile: {label} chat: resident grew {grown / 1e6:.1f} MB over the program's own "
              f"{own / 1024:.1f} MB, {grown / size:.2f} x the chat text (target <= 3 x: "
              f"{'ok' if grown <= 3 * size else 'MISSED'})")
    print(f"measure_hostile: {load_line()}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
