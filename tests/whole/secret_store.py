"""A real Secret Service for a whole-program test: gnome-keyring-daemon on
the test's own D-Bus session, with its login keyring made and unlocked at
start in a folder of the test's, so the program's secret store (QtKeychain)
saves and finds passwords there as it would on a desktop, and nothing
touches the keyring of whoever runs the tests.

The test reads back what was stored with secret-tool, as a player could.
"""

import os
import re
import subprocess
import time

from player import Timeout, end_process

DAEMON = "/usr/bin/gnome-keyring-daemon"
SECRET_TOOL = "/usr/bin/secret-tool"
SECRETS_NAME = "org.freedesktop.secrets"
# The schema QtKeychain's libsecret store files its passwords under; its
# attributes are "server" (the job's service), "user" (the key) and "type".
QTKEYCHAIN_SCHEMA = "org.qt.keychain"
KEYRING_PASSWORD = "whole-program-test-keyring"


def missing_tools():
    """The programs this fixture needs that are not installed."""
    return [tool for tool in (DAEMON, SECRET_TOOL, "/usr/bin/dbus-send")
            if not os.path.exists(tool)]


class SecretService:
    """gnome-keyring-daemon's secrets component, started by the test and
    ended with stop(). Its keyrings live under `home`."""

    def __init__(self, home):
        self.home = home
        self.process = None

    def start(self, timeout=20.0):
        data = os.path.join(self.home, ".local", "share")
        control = os.path.join(self.home, "keyring-control")
        for folder in (data, control):
            os.makedirs(folder, mode=0o700, exist_ok=True)
        env = dict(os.environ, HOME=self.home, XDG_DATA_HOME=data)
        # --unlock reads the login keyring's password from stdin; a keyring
        # that does not exist yet is made with it, unlocked, as the default.
        self.process = subprocess.Popen(  # pylint: disable=consider-using-with
            [DAEMON, "--foreground", "--unlock", "--components=secrets",
             f"--control-directory={control}"],
            stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            env=env, start_new_session=True)
        self.process.stdin.write(KEYRING_PASSWORD.encode())
        self.process.stdin.close()
        # The session bus would start a keyring of its own for the first
        # caller if the name had no owner yet; wait until ours holds it.
        deadline = time.monotonic() + timeout
        while _owner_pid(SECRETS_NAME) != self.process.pid:
            if self.process.poll() is not None:
                raise RuntimeError(f"gnome-keyring-daemon ended at start "
                                   f"(exit status {self.process.returncode})")
            if time.monotonic() > deadline:
                self.stop()
                raise Timeout(f"gnome-keyring-daemon did not take {SECRETS_NAME} "
                              f"within {timeout:g} s (its owner: {_owner_pid(SECRETS_NAME)})")
            time.sleep(0.05)
        return self

    def items(self, schema=QTKEYCHAIN_SCHEMA):
        """Every item of the schema in the unlocked keyrings, each a dict of
        secret-tool's fields ("label", "secret", "created", ...)."""
        items = []
        for line in _search(schema, stderr=subprocess.DEVNULL).splitlines():
            if re.fullmatch(r"\[.*\]", line.strip()):
                items.append({})
            elif " = " in line and items:
                key, value = line.split(" = ", 1)
                items[-1][key.strip()] = value
        return items

    @staticmethod
    def report(schema=QTKEYCHAIN_SCHEMA):
        """secret-tool's listing of the schema's items with their
        attributes (which it prints to stderr), for a failure message."""
        return _search(schema, stderr=subprocess.STDOUT)

    def stop(self):
        end_process(self.process)


def _search(schema, stderr):
    result = subprocess.run([SECRET_TOOL, "search", "--all", "xdg:schema", schema],
                            stdout=subprocess.PIPE, stderr=stderr, text=True, timeout=20,
                            check=False)
    return result.stdout


def _owner_pid(name):
    """The process id that owns a name on the session bus, or None."""
    result = subprocess.run(
        ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
         "/org/freedesktop/DBus", "org.freedesktop.DBus.GetConnectionUnixProcessID",
         f"string:{name}"], capture_output=True, text=True, timeout=10, check=False)
    match = re.search(r"uint32 (\d+)", result.stdout)
    return int(match.group(1)) if match else None
