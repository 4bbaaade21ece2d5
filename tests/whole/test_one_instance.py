"""One program per player folder: a second start on the same folder brings
the running program's window to the front and ends, so that two programs
never share the recovery files."""

import subprocess
from pathlib import Path

import harness
from harness import START_TIMEOUT, STEP_TIMEOUT, WholeProgramTest, wait_until
from player import Program, find_window_id


def focused_window():
    result = subprocess.run(["xdotool", "getwindowfocus"], capture_output=True, text=True,
                            timeout=5, check=False)
    return result.stdout.strip()


def focus(window_id):
    subprocess.run(["xdotool", "windowfocus", "--sync", window_id], timeout=5, check=False,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def programs_running(program):
    """Process ids of the running copies of `program`."""
    found = []
    for entry in Path("/proc").iterdir():
        if not entry.name.isdigit():
            continue
        try:
            if Path(entry, "exe").resolve() == program.resolve():
                found.append(int(entry.name))
        except OSError:
            continue
    return found


class OneInstance(WholeProgramTest):

    def test_a_second_start_raises_the_running_window_and_ends(self):
        player = self.start_program()
        main_window = wait_until(lambda: find_window_id("Bingo Card", self.program.pid),
                                 STEP_TIMEOUT, "the main window on the display")
        player.menu_command("Game", "Numbers Called")
        called = wait_until(lambda: find_window_id("Called", self.program.pid), STEP_TIMEOUT,
                            "the Called window on the display")
        focus(called)
        wait_until(lambda: focused_window() == called, STEP_TIMEOUT,
                   "the Called window to have the focus")

        second = Program([self.sandbox.program], cwd=self.sandbox.bin,
                         env=self.sandbox.environment()).start()
        self.runs.append(second)
        status = second.wait_exit(START_TIMEOUT)
        self.assertEqual(status, 0, "the second start did not end at once with success")
        wait_until(lambda: focused_window() == main_window, STEP_TIMEOUT,
                   lambda: f"the main window to come to the front (focus is on {focused_window()})")
        self.assertEqual(programs_running(self.sandbox.program), [self.program.pid])


if __name__ == "__main__":
    harness.main()
