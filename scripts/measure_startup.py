"""Start-up of the real program to its main window on screen, against a bare
Qt Widgets window.

Each run starts a private copy of the program (with a 1,000-game Bingo store
and the file room over an empty chat) and takes the time from just before
the program is started until the X server maps its window "Bingo Card". The
map is seen as it happens, from `xev` watching the root window, not by
polling. The same is measured, run for run in turn, for a bare window (a
QMainWindow holding one label, compiled by this script against the same
Qt), so that the machine's load counts alike for both. Half a second after
the map each one's resident memory is read. One warm-up run of each is left
out; the medians and the ratios to the bare window are printed (targets:
start-up within 1.5 times, memory within 1.2 times).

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
import tempfile
import threading
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from measure_common import Sandbox, SetupError, load_line, program_folder  # noqa: E402

# The main window's title in each language the program speaks; the program
# is measured with its translations loaded, as a German or Spanish desktop
# starts it.
TITLES = {"en": "Bingo Card", "de": "Bingokarte", "es": "Cartón de bingo"}
BARE_TITLE = "Bare Window"
STORE_GAMES = 1000
TARGET_TIME_RATIO = 1.5
TARGET_MEMORY_RATIO = 1.2
MAP_TIMEOUT = 30.0
SETTLE = 0.5

BARE_WINDOW = r"""
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("%s"));
    window.setCentralWidget(new QLabel(QStringLiteral("Hello"), &window));
    window.show();
    return app.exec();
}
""" % BARE_TITLE


def build_bare_window(folder):
    """Compiles the bare window with the compiler and Qt the program uses."""
    source = Path(folder) / "bare.cpp"
    source.write_text(BARE_WINDOW)
    binary = Path(folder) / "bare-window"
    flags = subprocess.run(["pkg-config", "--cflags", "--libs", "Qt6Widgets"], check=True,
                           capture_output=True, text=True).stdout.split()
    subprocess.run(["c++", "-std=c++17", "-O2", "-fPIC", str(source), "-o", str(binary), *flags],
                   check=True)
    return binary


def resident_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    raise SetupError(f"no resident size for process {pid}")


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


def one_start(command, title, cwd, env, watcher):
    """Milliseconds from starting `command` to its window `title` being
    mapped, and its resident memory in KiB shortly after."""
    watcher.drain()
    started = time.monotonic()
    program = subprocess.Popen(command, cwd=cwd, env=env,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                               start_new_session=True)
    try:
        deadline = started + MAP_TIMEOUT
        while True:
            seen, window = watcher.next_map(max(0.0, deadline - time.monotonic()))
            # Qt sets the title before it maps a window; any other window is passed over.
            if window_name(window) == title:
                elapsed = (seen - started) * 1000.0
                time.sleep(SETTLE)
                return elapsed, resident_kib(program.pid)
    except queue.Empty:
        raise SetupError(f'no window "{title}" within {MAP_TIMEOUT:g} s') from None
    finally:
        try:
            os.killpg(program.pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
        program.wait(timeout=10)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program-folder", help="folder holding quorvane and libwadapi.so "
                        "(default: build/bench/bin, else build/default/bin)")
    parser.add_argument("--runs", type=int, default=9, help="measured runs (default 9)")
    parser.add_argument("--store-games", type=int, default=STORE_GAMES,
                        help=f"games in the Bingo store (default {STORE_GAMES}); "
                        "0 starts with the starter stores a player first gets")
    parser.add_argument("--language", choices=sorted(TITLES), default="de",
                        help="the desktop's language (LANGUAGE) for both windows; default de, "
                        "so the program loads its translations and Qt's")
    args = parser.parse_args()

    try:
        source = program_folder(args.program_folder)
        sandbox = Sandbox(source, store_games=args.store_games)
    except (SetupError, subprocess.CalledProcessError) as error:
        print(f"measure_startup: {error}", file=sys.stderr)
        return 1
    scratch = tempfile.mkdtemp(prefix="quorvane-bare-")
    try:
        bare = build_bare_window(scratch)
    except subprocess.CalledProcessError as error:
        print(f"measure_startup: cannot build the bare window: {error}", file=sys.stderr)
        return 1
    environment = dict(sandbox.environment(), LANGUAGE=args.language)
    program = ([str(sandbox.program)], TITLES[args.language], sandbox.root, environment)
    baseline = ([str(bare)], BARE_TITLE, scratch, environment)
    watcher = MapWatcher()
    time.sleep(0.5)  # let xev select its events before the first start
    try:
        store = f"{args.store_games}-game store" if args.store_games else "starter stores"
        print(f"measure_startup: {source}/quorvane, {store}, LANGUAGE={args.language}; {load_line()}")
        one_start(*program, watcher)  # warm-up: file caches, fonts
        one_start(*baseline, watcher)
        runs = []
        for _ in range(args.runs):
            runs.append((one_start(*program, watcher), one_start(*baseline, watcher)))
    except SetupError as error:
        print(f"measure_startup: {error}", file=sys.stderr)
        return 1
    finally:
        watcher.stop()
        sandbox.remove()
        subprocess.run(["rm", "-rf", scratch], check=False)
    times = [p[0] for p, _ in runs]
    bare_times = [b[0] for _, b in runs]
    memory = statistics.median(p[1] for p, _ in runs)
    bare_memory = statistics.median(b[1] for _, b in runs)
    median = statistics.median(times)
    bare_median = statistics.median(bare_times)
    print("measure_startup: program runs (ms): " + " ".join(f"{t:.0f}" for t in times))
    print("measure_startup: bare window runs (ms): " + " ".join(f"{t:.0f}" for t in bare_times))
    print(f"measure_startup: median start-up to window mapped: {median:.0f} ms; {load_line()}")
    time_ratio = median / bare_median
    memory_ratio = memory / bare_memory
    print(f"measure_startup: bare window {bare_median:.0f} ms; program/bare = {time_ratio:.2f} "
          f"(target <= {TARGET_TIME_RATIO}: {'ok' if time_ratio <= TARGET_TIME_RATIO else 'MISSED'})")
    print(f"measure_startup: resident memory {memory / 1024:.1f} MiB, bare window "
          f"{bare_memory / 1024:.1f} MiB; program/bare = {memory_ratio:.2f} "
          f"(target <= {TARGET_MEMORY_RATIO}: "
          f"{'ok' if memory_ratio <= TARGET_MEMORY_RATIO else 'MISSED'})")
    return 0


if __name__ == "__main__":
    sys.exit(main())
