"""What the measurement scripts share: a private copy of the program folder
(the program, its chat library, the game stores) in a temporary folder, with
the chat library's file room set up in it, so a measurement never writes into
the build's own folder.

The large store and the transcripts are written by the bench preset's tool
(build/bench/bench/quorvane_bench_files), with the same generators as the
benchmarks.
"""

import os
import shutil
import subprocess
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[1]
BENCH_FILES = ROOT / "build" / "bench" / "bench" / "quorvane_bench_files"
# The optimised program of the bench preset first, else the default build.
PROGRAM_FOLDERS = (ROOT / "build" / "bench" / "bin", ROOT / "build" / "default" / "bin")
PROGRAM_FILES = ("quorvane", "libwadapi.so", "libwadapi-irc.so")
STORE_FILES = ("Quorvane.bak", "JackPotCrd.bak")


class SetupError(Exception):
    pass


def program_folder(given=None):
    candidates = [Path(given)] if given else PROGRAM_FOLDERS
    for folder in candidates:
        if (folder / "quorvane").is_file():
            return folder
    raise SetupError("no built program in " + ", ".join(str(f) for f in candidates))


def bench_files(*args):
    if not BENCH_FILES.is_file():
        raise SetupError(f"{BENCH_FILES} is missing; build it with: "
                         "cmake --preset bench && cmake --build --preset bench")
    subprocess.run([str(BENCH_FILES), *map(str, args)], check=True)


class Sandbox:
    """A temporary program folder over a file room."""

    def __init__(self, source, store_games=None, transcript_lines=None, announce=False):
        self.root = Path(tempfile.mkdtemp(prefix="quorvane-measure-"))
        self.bin = self.root / "bin"
        self.bin.mkdir()
        for name in PROGRAM_FILES + STORE_FILES:
            if (source / name).exists():
                shutil.copy2(source / name, self.bin / name)
        if store_games:
            bench_files("store", self.bin, store_games)
        self.transcript = self.root / "transcript.txt"
        self.outbox = self.root / "outbox.txt"
        if transcript_lines:
            bench_files("transcript", self.transcript, transcript_lines,
                        *(["--announce"] if announce else []))
            # A chat quiet for a minute: the room trusts the file's size and
            # time from then on, as it does for any transcript older than
            # its two-second settle time.
            old = time.time() - 60
            os.utime(self.transcript, (old, old))

    @property
    def program(self):
        return self.bin / "quorvane"

    def environment(self):
        env = {k: v for k, v in os.environ.items()
               if not k.startswith("WADAPI_") and k != "QT_QPA_PLATFORM"}
        # The player's preferences stay in the sandbox: a measurement never
        # starts from a host or game remembered from another run.
        env.update(WADAPI_ROOM="file", WADAPI_TRANSCRIPT=str(self.transcript),
                   WADAPI_OUTBOX=str(self.outbox), XDG_CONFIG_HOME=str(self.root / "config"))
        return env

    def remove(self):
        shutil.rmtree(self.root, ignore_errors=True)


def load_line():
    with open("/proc/loadavg", encoding="ascii") as f:
        return "load average " + " ".join(f.read().split()[:3])


TICKS = os.sysconf("SC_CLK_TCK")


def cpu_seconds(pid):
    """User + system time of the whole process so far."""
    with open(f"/proc/{pid}/stat", encoding="ascii") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    # Fields 14 and 15 of the file (utime, stime); the split starts at field 3.
    return (int(fields[11]) + int(fields[12])) / TICKS


def cpu_percent(pid, seconds):
    """Share of one core the process used over the next `seconds`."""
    cpu0, wall0 = cpu_seconds(pid), time.monotonic()
    time.sleep(seconds)
    cpu1, wall1 = cpu_seconds(pid), time.monotonic()
    return 100.0 * (cpu1 - cpu0) / (wall1 - wall0)
