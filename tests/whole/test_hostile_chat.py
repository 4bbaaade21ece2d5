"""Hostile chats (scripts/hostile_chat.py) with the real program: a game runs
in auto mode, some numbers are called, and then the chat is spoiled in one
way after another (a 1 MB line or speaker name, bytes no code page defines,
lines ended by CR alone, the transcript cut short, replaced or missing for a
while, a long run of busy statuses). After each, a number called is still
taken and auto mode stays on. One program meets all of them in turn, as on a
bad evening, which keeps the test short. How fast the window answers
meanwhile is measured by scripts/measure_hostile.sh, not here."""

import harness
from harness import STEP_TIMEOUT, WholeProgramTest, wait_until
from hostile_chat import ANNOUNCEMENT, CALLED_BEFORE, CASES, HOST, ChatFile, call_line
from player import name_of

# The numbers called after the cases, one each, none called before.
CALLED_AFTER_CASES = tuple(range(61, 61 + len(CASES)))


class HostileChat(WholeProgramTest):

    def test_calls_are_still_taken_after_each_hostile_chat(self):
        chat = ChatFile(self.sandbox.transcript, self.sandbox.root / "busy")
        chat.say(ANNOUNCEMENT)
        player = self.start_program(WADAPI_BUSY_FLAG=str(chat.busy_flag))
        self.get_host(player, HOST)
        auto_button = player.press("Auto Off")
        wait_until(lambda: name_of(auto_button) == "Auto On", STEP_TIMEOUT,
                   lambda: f'the auto button to read "Auto On" (it reads {name_of(auto_button)!r})')
        chat.say(*(call_line(number) for number in CALLED_BEFORE))
        self.numbers_called(player, len(CALLED_BEFORE))

        for taken, (case, number) in enumerate(zip(CASES, CALLED_AFTER_CASES), start=1):
            with self.subTest(case=case.name):
                case.spoil(chat)
                self.log(f"chat spoiled: {case.what}")
                chat.say(call_line(number))
                self.numbers_called(player, len(CALLED_BEFORE) + taken)
                self.assertEqual(name_of(auto_button), "Auto On")
                self.assertTrue(self.program.running())


if __name__ == "__main__":
    harness.main()
