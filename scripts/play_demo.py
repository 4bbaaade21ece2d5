"""Plays one demo game with Quorvane on a display nobody looks at.

Started by run.sh when there is no display; it runs itself again on a
virtual X display and in a D-Bus session of its own:

    /usr/bin/python3 scripts/play_demo.py \\
        --program build/default/bin/quorvane --screenshots build/screenshots

It takes the player's part against the chat library's demo room: gets the
host, chooses the game "1 Line", turns auto mode on, and lets the program
follow the calls until it claims its Bingo. The room's chat, echoed by the
library, scrolls by in the terminal. At the end it saves a screenshot of the
window, closes the program and exits 0; on any failure it says what went
wrong and exits 1.
"""

import argparse
import os
import shutil
import signal
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

import player  # noqa: E402
from player import (Player, Program, ProgramEnded, Timeout, name_of,  # noqa: E402
                    text_of, wait_until)

GAME = "1 Line"
CLAIM = "*** BINGO ***"
ANNOUNCEMENT = "*** Starting New Game ***"


class DemoFailed(Exception):
    pass


class Show:
    """Narration: every step says what it does."""

    def __init__(self):
        self.started = time.monotonic()

    def say(self, message):
        print(f"[demo {time.monotonic() - self.started:6.1f} s] {message}", flush=True)


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True, help="the quorvane executable")
    parser.add_argument("--screenshots", required=True, help="folder for the screenshot")
    parser.add_argument("--time-limit", type=float, default=300.0,
                        help="seconds the whole game may take (default 300)")
    parser.add_argument("--pace", default="0.3", help="seconds between the host's calls")
    parser.add_argument("--keyboard-only", action="store_true",
                        help="do not use the accessibility interface (mouse and keyboard only)")
    return parser.parse_args()


def program_environment(pace, runtime_dir):
    env = dict(os.environ)
    env.setdefault("WADAPI_ROOM", "demo")
    env.setdefault("WADAPI_PACE", pace)
    env.pop("WADAPI_INIT_RESULT", None)
    env.update(WADAPI_ECHO="1", QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=runtime_dir,
               QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    return env


class AccessiblePlay:
    """The player's part through the accessibility interface."""

    def __init__(self, show, program, deadline):
        self.show = show
        self.program = program
        self.deadline = deadline
        self.player = Player(program)
        self.auto_button = None

    def connect(self):
        seconds = self.player.attach(timeout=30)
        self.show.say(f"The program is on the accessibility bus (after {seconds:.1f} s).")
        self.player.window("Bingo Card", timeout=30)
        self.show.say('Its main window "Bingo Card" is up.')

    def get_host(self):
        host_box = self.player.find("text", label="Host")
        for attempt in range(1, 21):
            self.show.say(f'Pressing "Get Host" (attempt {attempt}) ...')
            self.player.press("Get Host")
            try:
                host = wait_until(lambda: text_of(host_box), 3.0, "a host name")
            except Timeout:
                self.show.say("  no game announced yet; the host has not started one.")
                continue
            self.show.say(f'  the Host box reads "{host}".')
            return host
        raise DemoFailed('the Host box stayed empty: no "Starting New Game" announcement was found')

    def choose_game(self):
        selector = self.player.find("combo box", label="Bingo Game:")
        self.show.say(f'Typing "{GAME}" into the "Bingo Game:" selector and pressing Enter ...')
        self.player.set_text(selector, GAME, confirm=True)
        wait_until(lambda: text_of(selector) == GAME, 5.0,
                   f'the selector to keep "{GAME}" (it reads {text_of(selector)!r})')
        self.show.say(f'  the selector reads "{text_of(selector)}".')

    def start_auto(self):
        self.show.say('Pressing the auto button "Auto Off" to let the program follow the calls ...')
        self.auto_button = self.player.press("Auto Off")
        try:
            wait_until(lambda: name_of(self.auto_button) == "Auto On", 5.0, '"Auto On"')
        except Timeout:
            boxes = self.player.find_all(("alert", "dialog"))
            said = "; ".join(name_of(label) for box in boxes
                             for label in self.player.find_all("label", root=box))
            raise DemoFailed("auto mode did not come on" + (f" (the program says: {said})"
                                                            if said else "")) from None
        self.show.say('  the button reads "Auto On": the program polls the chat on its own now.')

    def confirms_win(self):
        """After a claim in the chat: the program ends auto mode on its own
        win, which tells our claim from another player's."""
        try:
            wait_until(lambda: name_of(self.auto_button) == "Auto Off", 3.0, '"Auto Off"')
            return True
        except Timeout:
            return False

    def numbers_called(self):
        try:
            return name_of(self.player.label_beside("Numbers Called", timeout=1.0))
        except Exception:  # pylint: disable=broad-except
            return "?"

    def close(self):
        self.show.say('Pressing "Close" ...')
        self.player.press("Close")


class KeyboardPlay:
    """The player's part with the mouse and keyboard alone, for when the
    accessibility interface cannot be reached. Controls are found by where
    the window's layout puts them, so this is a best effort."""

    CLIENT_WIDTH, CLIENT_HEIGHT = 2850, 4350  # twips

    def __init__(self, show, program, deadline):
        self.show = show
        self.program = program
        self.deadline = deadline
        self.window = None

    def connect(self):
        self.window = wait_until(lambda: player.find_window_id("Bingo Card", self.program.pid),
                                 30, 'the window "Bingo Card"', interval=0.2)
        self.show.say(f'Found the window "Bingo Card" (X window {self.window}).')

    def click(self, left, top, what):
        """Clicks a point given in twips of the window's client area, which
        sits at the bottom of the window, under the menu bar."""
        geometry = player.window_geometry(self.window)
        scale = geometry["WIDTH"] / (self.CLIENT_WIDTH / 15)
        x = round(left / 15 * scale)
        y = round(geometry["HEIGHT"] - (self.CLIENT_HEIGHT - top) / 15 * scale)
        self.show.say(f"  clicking {what} at ({x}, {y}) in the window")
        player.click(self.window, x, y)

    def get_host(self):
        # Nothing can be read back from the window here: click until the
        # chat shows an announcement, then once more so the host is taken.
        for attempt in range(1, 21):
            announced = any(ANNOUNCEMENT in line for line in self.program.lines())
            self.show.say(f'Clicking "Get Host" (attempt {attempt}) ...')
            self.click(120 + 1455 // 2, 3000 + 975 * 7 // 10, '"Get Host"')
            if announced:
                time.sleep(1.0)
                return
            time.sleep(3.0)
        raise DemoFailed('the chat showed no "Starting New Game" announcement')

    def choose_game(self):
        self.show.say(f'Typing "{GAME}" into the "Bingo Game:" selector ...')
        self.click(50 + 600, 2160 + 315 // 2, "the selector")
        player.keyboard("ctrl+a")
        player.type_text(GAME)
        player.keyboard("Return")

    def start_auto(self):
        self.show.say('Clicking the auto button ...')
        self.click(1680 + 1095 // 2, 1800 + 255 // 2, "the auto button")

    def confirms_win(self):
        return True  # the claim in the chat is all we can see

    def numbers_called(self):
        return "?"

    def close(self):
        self.show.say('Clicking "Close" ...')
        self.click(1680 + 1095 // 2, 2160 + 255 // 2, '"Close"')


def wait_for_claim(show, program, play, deadline):
    show.say(f'Watching the chat for the claim "{CLAIM}" (limit {deadline - time.monotonic():.0f} s) ...')
    seen = 0
    next_progress = time.monotonic() + 30
    while True:
        remaining = deadline - time.monotonic()
        if remaining <= 0:
            raise DemoFailed(f'no "{CLAIM}" claim in the time limit '
                             f"(numbers called: {play.numbers_called()})")
        try:
            index, line = program.wait_for_line(lambda text: CLAIM in text,
                                                min(remaining, 30.0), "the claim", since=seen)
        except Timeout:
            if time.monotonic() >= next_progress:
                show.say(f"  still playing; numbers called so far: {play.numbers_called()}")
                next_progress = time.monotonic() + 30
            continue
        seen = index + 1
        if play.confirms_win():
            show.say(f'The program claimed its Bingo: "{line.strip()}"')
            return
        show.say(f'  "{line.strip()}" is someone else\'s claim; the program plays on.')


def take_screenshot(show, program, folder):
    path = os.path.join(folder, time.strftime("quorvane-%Y%m%d-%H%M%S.png"))
    window = player.find_window_id("Bingo Card", program.pid)
    saved = player.screenshot(path, window)
    if saved:
        show.say(f"Screenshot of the window saved: {os.path.abspath(saved)}")
    else:
        show.say("Could not take a screenshot (is imagemagick installed?)")
    return saved


def play(arguments, show):
    deadline = time.monotonic() + arguments.time_limit
    runtime_dir = tempfile.mkdtemp(prefix="quorvane-xdg-")
    os.chmod(runtime_dir, 0o700)
    show.say(f"Starting {arguments.program} against the demo chat room "
             f"(one call every {arguments.pace} s); lines marked '|' are the program's "
             "output and the room's chat.")
    executable = os.path.abspath(arguments.program)
    program = Program([executable], cwd=os.path.dirname(executable),
                      env=program_environment(arguments.pace, runtime_dir),
                      echo_prefix="  | ")
    try:
        program.start()
        play_part = None
        if not arguments.keyboard_only and player.pyatspi is not None:
            play_part = AccessiblePlay(show, program, deadline)
            try:
                play_part.connect()
            except Timeout as error:
                show.say(f"The accessibility interface cannot be reached ({error}); "
                         "going on with mouse and keyboard.")
                play_part = None
        if play_part is None:
            play_part = KeyboardPlay(show, program, deadline)
            play_part.connect()
        play_part.get_host()
        play_part.choose_game()
        play_part.start_auto()
        wait_for_claim(show, program, play_part, deadline)
        time.sleep(0.5)  # let the window repaint the completed line
        take_screenshot(show, program, arguments.screenshots)
        play_part.close()
        status = program.wait_exit(10)
        if status is None:
            raise DemoFailed("the program did not end within 10 s of Close")
        if status != 0:
            raise DemoFailed(f"the program ended with exit status {status} after Close")
        show.say("The program ended (exit status 0).")
        return 0
    except (DemoFailed, Timeout, ProgramEnded, OSError) as error:
        show.say(f"FAILED: {error}")
        if program.running():
            take_screenshot(show, program, arguments.screenshots)
        return 1
    finally:
        program.stop()
        shutil.rmtree(runtime_dir, ignore_errors=True)


def main():
    arguments = parse_arguments()
    if not player.in_private_session():
        try:
            return player.run_in_private_session(sys.argv)
        except KeyboardInterrupt:
            return 130
    # Ended from outside (the session's end, a time limit): still close the program.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    show = Show()
    try:
        status = play(arguments, show)
    except KeyboardInterrupt:
        show.say("Interrupted.")
        status = 130
    show.say("Demo game over." if status == 0 else "The demo did not complete.")
    return status


if __name__ == "__main__":
    sys.exit(main())
