"""When the chat library cannot start, the program says so with error 10001
and the library's reason in words ("The chat room could not be opened:
WADAPI_INIT_RESULT asks for 5") and ends with a failure status."""

import harness
from harness import START_TIMEOUT, WholeProgramTest, wait_until
from player import ProgramEnded, Timeout, children, name_of, role_of, showing

ERROR_NUMBER = "10001"
ERROR_TEXT = "The chat room could not be opened: WADAPI_INIT_RESULT asks for 5"
EXIT_TIMEOUT = 5.0


class ChatLibraryFailsToStart(WholeProgramTest):

    def test_error_10001_is_shown_and_the_program_exits_nonzero(self):
        self.start_program(attach=False, WADAPI_INIT_RESULT="5")
        box = self.error_box()
        if box is None:
            # Ended without a window of its own: the error must be in its output.
            output = self.program.output()
            self.assertIn(ERROR_NUMBER, output)
            self.assertIn(ERROR_TEXT, output)
        else:
            texts = " ".join([name_of(box)] + [name_of(label) for label in
                                               self.player.find_all("label", root=box)])
            self.log(f"error box says: {texts!r}")
            self.assertIn(ERROR_NUMBER, texts)
            self.assertIn(ERROR_TEXT, texts)
            buttons = self.player.find_all("push button", root=box)
            self.assertTrue(buttons, "the error box has no button to dismiss it")
            ok = next((b for b in buttons if name_of(b).replace("&", "") == "OK"), buttons[0])
            self.player.press(ok)

        status = self.program.wait_exit(EXIT_TIMEOUT)
        self.assertIsNotNone(status, f"the program still runs {EXIT_TIMEOUT:g} s after the error")
        self.assertNotEqual(status, 0, "the program ended with success after failing to start")

    def error_box(self):
        """The message box the failed start-up shows, or None when the
        program ends without one."""
        try:
            self.player.attach(timeout=START_TIMEOUT)
        except ProgramEnded:
            return None

        def box_or_end():
            if not self.program.running():
                return "ended"
            for window in children(self.player.app):
                if role_of(window) in ("alert", "dialog") and showing(window):
                    return window
            return None

        try:
            found = wait_until(box_or_end, START_TIMEOUT, "the start-up error box")
        except Timeout:
            raise AssertionError("no error box appeared and the program did not end") from None
        return None if found == "ended" else found


if __name__ == "__main__":
    harness.main()
