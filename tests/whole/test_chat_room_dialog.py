"""The player sets up the IRC room in the window alone: Settings -> "Chat
Room…", the server, the channel and the nick, OK. The program writes the
chat library's settings file for its owner's eyes only, keeps a password in
the desktop's secret store (a real Secret Service on the test's D-Bus
session) and in no file, and joins; the status bar tells how the link
stands. A server with a self-signed certificate is refused until the player
trusts it through the window, and refused again once its certificate
changes, with both fingerprints shown.

The program starts without any room setting of the test's: it opens in the
demo room, as on a first start, and everything else comes from the dialog.
"""

import stat

import harness
from harness import START_TIMEOUT, WholeProgramTest, wait_until
from ircroom import LOOPBACK, Client, Ngircd
import room_window as room
import secret_store

CHANNEL = "#bingo"
NICK = "Lucky"
JOINED = rf"In {CHANNEL} as {NICK}$"
# A password no other text of the run could hold by chance.
PASSWORD = "Kx7-lantern-Quorvane-93q"
# From a refused certificate to the link state that says so, and from a
# server back on its port to the room in the channel again: the library's
# retries wait up to a minute.
RECONNECT_TIMEOUT = 75.0
EXIT_TIMEOUT = 20.0
# A certificate subject that a rich-text label would show in bold, not as typed.
MARKUP_ORGANIZATION = "<b>Bingo & Co"
# A distinguished name may escape the angle brackets with a backslash.
SHOWN_ORGANIZATION = r"\\?<b\\?>Bingo & Co"


class ChatRoomDialog(WholeProgramTest):

    def setUp(self):
        super().setUp()
        missing = secret_store.missing_tools()
        if missing:
            self.skipTest(f"no Secret Service to test with: {missing} missing "
                          f"(scripts/install-deps.sh installs them)")
        self.sandbox.file_room = False
        self.home = self.sandbox.private_home()
        self.secrets = secret_store.SecretService(self.home["HOME"]).start()
        self.addCleanup(self.secrets.stop)
        self.servers = []
        self.clients = []
        self.addCleanup(self._stop_servers)

    def _stop_servers(self):
        if not self._passed():
            for client in self.clients:
                print(f"---- what {client.nick} got ----\n{client.report()}")
            for server in self.servers:
                print(f"---- ngircd ----\n{server.log()[-2000:]}")
            print(f"---- the secret store ----\n{self.secrets.report()}")
        for client in self.clients:
            client.close()
        for server in self.servers:
            server.stop()

    def start_server(self, organization=None, **options):
        server = Ngircd(**options)
        self.servers.append(server)
        if organization is not None:
            server.renew_certificate(organization)
        return server.start()

    def watch(self, port, password=None, nick="Watcher"):
        """A user in the channel who sees the player join."""
        client = Client(port, nick, CHANNEL, password=password)
        self.clients.append(client)
        return client

    def start_in_demo_room(self):
        player = self.start_program(**self.home)
        room.wait_link_state(player, r"Demo room$", START_TIMEOUT, " on a first start")
        return player

    def set_up_room(self, player, port, tls, **fields):
        dialog = room.open_chat_room_dialog(player)
        room.fill_chat_room(player, dialog, tls=tls, Server=LOOPBACK, Port=port,
                            Channel=CHANNEL, Nick=NICK, **fields)
        room.accept_dialog(player, dialog)

    def wait_joined(self, player, watcher, since=0, timeout=START_TIMEOUT, why=""):
        watcher.wait_for(lambda line: line.command == "JOIN" and line.sender == NICK,
                         f"{NICK} to join {CHANNEL}{why}", timeout=timeout, since=since)
        return room.wait_link_state(player, JOINED, timeout, why)

    @property
    def settings_file(self):
        return self.sandbox.config / "quorvane" / "wadapi.conf"

    def settings(self):
        """The chat library's settings the dialog wrote, by key."""
        self.assertTrue(self.settings_file.exists(), f"{self.settings_file} was not written")
        values = {}
        for line in self.settings_file.read_text(encoding="utf-8").splitlines():
            key, equals, value = line.partition("=")
            if equals and not line.lstrip().startswith("#"):
                value = value.strip()
                if len(value) >= 2 and value[0] == value[-1] == '"':
                    value = value[1:-1]
                values[key.strip()] = value
        return values

    def exit_program(self, player):
        player.menu_command("File", "Exit")
        status = self.program.wait_exit(EXIT_TIMEOUT)
        self.assertIsNotNone(status, f"the program still runs {EXIT_TIMEOUT:g} s after Exit")

    def test_password_goes_to_the_secret_store_and_to_no_file(self):
        server = self.start_server(password=PASSWORD)
        watcher = self.watch(server.port, password=PASSWORD)
        player = self.start_in_demo_room()

        self.set_up_room(player, server.port, tls=False, Password=PASSWORD,
                         password_for="The server", allow_plain_password=True)
        # ngircd lets no one in without the server password.
        text, _ = self.wait_joined(player, watcher)
        self.log(f"link state: {text}")

        stored = [item for item in self.secrets.items() if item.get("secret") == PASSWORD]
        self.assertTrue(stored, f"the password is not in the secret store:\n"
                                f"{self.secrets.report()}")
        settings = self.settings()
        self.assertEqual(stat.S_IMODE(self.settings_file.stat().st_mode), 0o600,
                         f"{self.settings_file} may be read by others")
        self.assertEqual((settings.get("WADAPI_ROOM"), settings.get("WADAPI_IRC_NICK")),
                         ("irc", NICK), f"the room in {self.settings_file}: {settings}")

        # A new start finds the password in the secret store alone.
        self.exit_program(player)
        since = len(watcher.lines())
        player = self.start_program(**self.home)
        self.wait_joined(player, watcher, since=since, why=" after a new start")

        self.assertEqual(self.sandbox.files_holding(PASSWORD), [],
                         "files that hold the password")
        for number, run in enumerate(self.runs, start=1):
            self.assertNotIn(PASSWORD, run.output(), f"run {number} printed the password")

    def test_self_signed_certificate_is_trusted_through_the_window_until_it_changes(self):
        # The certificate's fields come from the server: shown as they are, never as markup.
        server = self.start_server(tls=True, organization=MARKUP_ORGANIZATION)
        first = server.certificate.sha256
        watcher = self.watch(server.port)
        player = self.start_in_demo_room()

        self.set_up_room(player, server.tls_port, tls=True)
        text, _ = room.wait_link_state(player, r"Certificate not trusted: ", START_TIMEOUT,
                                       " for a self-signed certificate")
        self.log(f"link state: {text}")
        self.assertNotIn(NICK, watcher.members(), "joined through a certificate nobody trusts")
        trust = wait_until(lambda: room.trust_button(player), 10.0,
                           f'the button "{room.TRUST_BUTTON}" beside the link state')
        player.press(trust)
        said = room.answer_question(player)
        self.assertIn(first, room.fingerprints_in(said),
                      f"the question about trusting the certificate does not show its "
                      f"fingerprint {first}:\n{said}")
        self.assertRegex(said, SHOWN_ORGANIZATION, "the certificate's subject as it came")
        self.wait_joined(player, watcher, timeout=RECONNECT_TIMEOUT, why=" once trusted")
        self.assertEqual(room.trust_button(player), None,
                         "the trust button still shows in the channel")
        self.assertEqual(self.settings().get("WADAPI_IRC_PINNED_CERT"),
                         f"{LOOPBACK}:{server.tls_port}={first}", "the trusted certificate's pin")

        # The same port, another certificate: a server that is not the one trusted.
        server.shut_down()
        second = server.renew_certificate().sha256
        server.start()
        text, tooltip = room.wait_link_state(player, r"Certificate not trusted: ",
                                             RECONNECT_TIMEOUT, " for the changed certificate")
        self.log(f"link state: {text} / {tooltip}")
        watcher = self.watch(server.port, nick="Watcher2")
        self.assertNotIn(NICK, watcher.members(), "joined through a changed certificate")
        shown = room.fingerprints_in(text + "\n" + tooltip)
        if not {first, second} <= shown:
            player.press(wait_until(lambda: room.trust_button(player), 10.0,
                                    f'the button "{room.TRUST_BUTTON}" for the changed certificate'))
            said = room.answer_question(player, answers=("No",))
            shown |= room.fingerprints_in(said)
            text = f"{text}\n{tooltip}\n{said}"
        self.assertLessEqual({first, second}, shown,
                             f"the window does not show both the trusted and the new "
                             f"fingerprint:\n{text}")
        self.assertEqual(self.settings()["WADAPI_IRC_PINNED_CERT"],
                         f"{LOOPBACK}:{server.tls_port}={first}",
                         "the pin changed without the player's say")


if __name__ == "__main__":
    harness.main()
