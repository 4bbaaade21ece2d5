"""Start-up of the real program to its main window on screen.

Each run starts a private copy of the program (with a 1,000-game Bingo store
and the file room over an empty chat) and takes the time from just before
the program is started until the X server maps its window "Bingo Card". The
map is seen as it happens, from `xev` watching the root window, not by
polling. One warm-up run is left out; the median of the rest is printed.

Runs inside an X display and a D-Bus session; scripts/measure_startup.sh
provides both.
"""

import argparse
import os
import queue
import re
import signal
import statistics
import subprocess
import sys
import threading
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from measure_common import Sandbox, SetupError, load_line, program_folder  # noqa: E402

TITLE = "Bingo Card"
STORE_GAMES = 1000
TARGET_MS = 300.0
MAP_TIMEOUT = 30.0


class MapWatcher:
    """Reports each top-level window the X server maps, with the time it was seen."""

    def __init__(self):
        self.events = queue.Queue()
        self.process = subprocess.Popen(
            ["stdbuf", "-oL", "xev", "-root", "-event", "substructure"],
            stdout=subprocess.PIPE, text=True)
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        mapping = False
        for line in self.process.stdout:
            if line.startswith("MapNotify event"):
                mapping = True
                continue
            found = re.search(r"\bwindow (0x[0-9a-f]+)", line) if mapping else None
            if found:
                self.events.put((time.monotonic(), found.group(1)))
                mapping = False

    def drain(self):
        while not self.events.empty():
            self.events.get_nowait()

    def next_map(self, timeout):
        return self.events.get(timeout=timeout)

    def stop(self):
        self.process.terminate()
        self.process.wait()


def window_name(window_id):
    result = subprocess.run(["xdotool", "getwindowname", str(int(window_id, 16))],
                            capture_output=True, text=True, check=False)
    return result.stdout.strip()


def one_start(sandbox, watcher):
    """Milliseconds from starting the program to its main window being mapped."""
    watcher.drain()
    started = time.monotonic()
    program = subprocess.Popen([str(sandbox.program)], cwd=sandbox.root, env=sandbox.environment(),
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                               start_new_session=True)
    try:
        deadline = started + MAP_TIMEOUT
        while True:
            seen, window = watcher.next_map(max(0.0, deadline - time.monotonic()))
            # Qt sets the title before it maps a window; any other window is passed over.
            if window_name(window) == TITLE:
                return (seen - started) * 1000.0
    except queue.Empty:
        raise SetupError(f'no window "{TITLE}" within {MAP_TIMEOUT:g} s') from None
    finally:
        try:
            os.killpg(program.pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
        program.wait(timeout=10)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program-folder", help="folder holding quorvane and libwadapi.so "
                        "(default: build/default/bin, else build/bench-app/bin)")
    parser.add_argument("--runs", type=int, default=9, help="measured runs (default 9)")
    args = parser.parse_args()

    try:
        source = program_folder(args.program_folder)
        sandbox = Sandbox(source, store_games=STORE_GAMES)
    except (SetupError, subprocess.CalledProcessError) as error:
        print(f"measure_startup: {error}", file=sys.stderr)
        return 1
    watcher = MapWatcher()
    time.sleep(0.5)  # let xev select its events before the first start
    try:
        print(f"measure_startup: {source}/quorvane, {STORE_GAMES}-game store; {load_line()}")
        one_start(sandbox, watcher)  # warm-up: file caches, fonts
        times = [one_start(sandbox, watcher) for _ in range(args.runs)]
    except SetupError as error:
        print(f"measure_startup: {error}", file=sys.stderr)
        return 1
    finally:
        watcher.stop()
        sandbox.remove()
    median = statistics.median(times)
    print("measure_startup: runs (ms): " + " ".join(f"{t:.0f}" for t in times))
    verdict = "ok" if median <= TARGET_MS else f"MISSED by {median - TARGET_MS:.0f} ms"
    print(f"measure_startup: median start-up to window mapped: {median:.0f} ms "
          f"(target <= {TARGET_MS:.0f} ms: {verdict}); {load_line()}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
