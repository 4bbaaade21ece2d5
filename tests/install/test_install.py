"""The installed program: `cmake --install` into a temporary prefix puts the
program, its chat library with the IRC room's module (which the installed
library loads), the starter stores, the desktop file, icon and
AppStream metadata in place; `--help` and `--version` answer without a
display; and a program whose folder is read-only keeps the player's files in
the player's data folder: seeded on the first start, found (and left as
they are) on the second. An install again keeps the games a player added
in a writable program folder, and an install from a build tree whose files
are not all built changes nothing and says what to build.

Usage: test_install.py <build folder> [<source folder>]. Run by CTest.
"""

import os
import pwd
import shutil
import signal
import socket
import stat
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

BUILD = Path(sys.argv.pop(1)) if len(sys.argv) > 1 else None
SOURCE = Path(sys.argv.pop(1)) if len(sys.argv) > 1 else Path(__file__).resolve().parents[2]
STORES = ("Quorvane.bak", "JackPotCrd.bak")
START_TIMEOUT = 30.0
LIBRARIES = ("libwadapi.so", "libwadapi-irc.so")

# Starts the chat library given as argv[1] in the room its WADAPI_* variables
# name, as the program would; exits with InitDDE's result after printing
# WadapiLastError.
START_LIBRARY = r"""
import ctypes, sys
library = ctypes.CDLL(sys.argv[1])
library.InitDDE.restype = ctypes.c_int16
library.WadapiLastError.restype = ctypes.c_char_p
result = library.InitDDE(None, None, None, None)
print(library.WadapiLastError().decode(errors="replace"), end="")
library.KillDDE()
sys.exit(result)
"""


def wait_for(predicate, timeout, what):
    deadline = time.monotonic() + timeout
    while not predicate():
        if time.monotonic() > deadline:
            what = what() if callable(what) else what
            raise AssertionError(f"gave up after {timeout:g} s waiting for {what}")
        time.sleep(0.05)


def sanitizer_runtimes(library):
    """The sanitizer runtimes a sanitizer build of `library` links, as
    LD_PRELOAD names them: they must come first in a process (here Python)
    that was not built with them. Empty for a plain build."""
    listed = subprocess.run(["ldd", str(library)], capture_output=True, text=True, check=True).stdout
    return " ".join(parts[2] for parts in (line.split() for line in listed.splitlines())
                    if len(parts) > 2 and parts[0].startswith(("libasan", "libubsan")))


def install(build, prefix):
    subprocess.run(["cmake", "--install", str(build), "--prefix", str(prefix)],
                   check=True, stdout=subprocess.DEVNULL)


class InstalledProgram(unittest.TestCase):

    @classmethod
    def setUpClass(cls):
        cls.root = Path(tempfile.mkdtemp(prefix="quorvane-install-"))
        cls.root.chmod(0o755)  # the program may run as another user
        cls.prefix = cls.root / "prefix"
        install(BUILD, cls.prefix)
        cls.program = cls.prefix / "bin" / "quorvane"
        cls.folder = cls.program.resolve().parent

    @classmethod
    def tearDownClass(cls):
        for path in cls.root.rglob("*"):
            if path.is_dir() and not path.is_symlink():
                path.chmod(path.stat().st_mode | stat.S_IWUSR)
        shutil.rmtree(cls.root, ignore_errors=True)

    def test_everything_is_in_its_place(self):
        for name in ("quorvane",) + LIBRARIES + STORES:
            self.assertTrue((self.folder / name).is_file(), name)
        host = self.prefix / "bin" / "quorvane-host"
        if (BUILD / "bin" / "quorvane-host").exists():
            self.assertTrue(host.resolve().is_file(), "quorvane-host is built but not installed")
        share = self.prefix / "share"
        for path in ("applications/org.quorvane.Quorvane.desktop",
                     "icons/hicolor/scalable/apps/org.quorvane.Quorvane.svg",
                     "metainfo/org.quorvane.Quorvane.metainfo.xml"):
            self.assertTrue((share / path).is_file(), path)

    def test_help_and_version_answer_without_a_display(self):
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
        env.pop("QT_QPA_PLATFORM", None)
        for option, expected in (("--version", "Quorvane "), ("--help", "--version")):
            done = subprocess.run([str(self.program), option], env=env, capture_output=True,
                                  text=True, timeout=START_TIMEOUT)
            self.assertEqual(done.returncode, 0, done.stderr)
            self.assertIn(expected, done.stdout)

    def test_a_read_only_program_keeps_the_players_files_in_the_data_folder(self):
        home = self.root / "home"
        data = home / "data" / "Quorvane"
        home.mkdir()
        as_other_user = self.read_only_program_folder(home)

        first = self.start(home, as_other_user)
        wait_for(lambda: all((data / name).exists() for name in STORES), START_TIMEOUT,
                 lambda: f"the starter stores in {data}; the program said: "
                         f"{self.output.read_text(errors='replace')!r}")
        self.stop(first)
        for name in STORES:
            self.assertEqual((data / name).read_bytes(), (self.folder / name).read_bytes(), name)

        # The player's own games: the second start must use them, not seed again.
        mine = data / "Quorvane.bak"
        mine.write_bytes(mine.read_bytes())
        os.utime(mine, (1_000_000_000, 1_000_000_000))
        before = {p.name: p.stat().st_mtime for p in data.iterdir()}
        second = self.start(home, as_other_user)
        time.sleep(1.0)  # long enough for a start-up to have seeded, if it did
        self.assertIsNone(second.poll(), "the second start ended early")
        self.stop(second)
        self.assertEqual({p.name: p.stat().st_mtime for p in data.iterdir()}, before)
        installed = {"quorvane", "quorvane-host", *LIBRARIES, *STORES}
        self.assertEqual({p.name for p in self.folder.iterdir()} - installed, set(),
                         "the program wrote into its own read-only folder")

    def test_the_installed_library_opens_the_irc_room_from_its_module(self):
        with socket.socket() as server, tempfile.TemporaryDirectory() as config:
            server.bind(("127.0.0.1", 0))
            server.listen()
            env = {k: v for k, v in os.environ.items() if not k.startswith("WADAPI_")}
            env.update(WADAPI_ROOM="irc", WADAPI_IRC_NICK="player", XDG_CONFIG_HOME=config,
                       WADAPI_IRC_URL=f"irc://127.0.0.1:{server.getsockname()[1]}/#bingo")
            library = self.folder / "libwadapi.so"
            runtimes = sanitizer_runtimes(library)
            if runtimes:
                env["LD_PRELOAD"] = runtimes
            done = subprocess.run([sys.executable, "-c", START_LIBRARY, str(library)],
                                  env=env, capture_output=True, text=True, timeout=START_TIMEOUT)
        self.assertEqual(done.returncode, 0, done.stdout + done.stderr)
        self.assertEqual(done.stdout, "")

    def test_installing_again_keeps_the_players_own_games(self):
        prefix = self.root / "again"
        install(BUILD, prefix)
        folder = (prefix / "bin" / "quorvane").resolve().parent
        starter = {name: (folder / name).read_bytes() for name in STORES}
        # The program keeps the player's games in its own folder when it can
        # write there, as in a prefix of the player's own.
        mine = {name: starter[name] + b"a game the player drew\r\n" for name in STORES}
        for name in STORES:
            (folder / name).write_bytes(mine[name])
        (folder / "quorvane").unlink()  # the rest of the program is put back
        install(BUILD, prefix)
        for name in STORES:
            self.assertEqual((folder / name).read_bytes(), mine[name], name)
        self.assertTrue((folder / "quorvane").is_file())
        shutil.rmtree(prefix)
        install(BUILD, prefix)
        for name in STORES:
            self.assertEqual((folder / name).read_bytes(), starter[name], name)

    def test_an_install_of_a_build_not_made_installs_nothing_and_says_what_to_build(self):
        # A freshly configured build tree has built nothing, like one after
        # `make run`, which builds only the program: the install must not
        # stop half-way at the first file missing.
        tree = self.root / "unbuilt"
        subprocess.run(["cmake", "-S", str(SOURCE), "-B", str(tree), "-G", "Ninja",
                        "-DQUORVANE_BUILD_TESTS=OFF"], check=True, capture_output=True)
        prefix = self.root / "not-installed"
        done = subprocess.run(["cmake", "--install", str(tree), "--prefix", str(prefix)],
                              capture_output=True, text=True)
        self.assertNotEqual(done.returncode, 0)
        said = " ".join(done.stderr.split())  # CMake wraps its messages
        self.assertIn("Nothing was installed", said)
        self.assertIn(f"cmake --build {tree}", said)
        self.assertIn("quorvane-host", said)
        self.assertEqual(list(prefix.rglob("*")) if prefix.exists() else [], [])

    # --- helpers ---------------------------------------------------------------

    def read_only_program_folder(self, home):
        """Makes the installed folder read-only. Root writes anywhere, so as
        root the program runs as the unprivileged user "nobody" instead,
        with the test's home folder given to that user. Returns the user's
        ids, or None."""
        self.folder.chmod(0o555)
        if os.geteuid() != 0:
            return None
        nobody = pwd.getpwnam("nobody")
        for path in [home, *home.rglob("*")]:
            os.chown(path, nobody.pw_uid, nobody.pw_gid)
        return nobody

    def start(self, home, user):
        env = {k: v for k, v in os.environ.items() if not k.startswith("WADAPI_")}
        runtime = home / "runtime"
        runtime.mkdir(mode=0o700, exist_ok=True)
        env.update(QT_QPA_PLATFORM="offscreen", HOME=str(home),
                   XDG_DATA_HOME=str(home / "data"), XDG_RUNTIME_DIR=str(runtime),
                   WADAPI_ROOM="file")
        command = [str(self.program)]
        if user is not None:
            os.chown(runtime, user.pw_uid, user.pw_gid)
            command = ["setpriv", f"--reuid={user.pw_uid}", f"--regid={user.pw_gid}",
                       "--clear-groups", "--"] + command
        self.output = home / "output.txt"
        with open(self.output, "ab") as output:
            return subprocess.Popen(command, env=env, stdout=output, stderr=subprocess.STDOUT,
                                    start_new_session=True)

    @staticmethod
    def stop(process):
        if process.poll() is None:
            os.killpg(process.pid, signal.SIGTERM)
        process.wait(timeout=START_TIMEOUT)


if __name__ == "__main__":
    unittest.main()
