"""Hostile chats for the file room: each case spoils the chat of a game in
progress in one way, as a careless or malicious chat (or bad luck with the
transcript file) would. The whole-program test (tests/whole/test_hostile_chat.py)
checks that calls are still taken afterwards; scripts/measure_hostile.py
times the window's answer to a menu click while each spoiled chat is polled.

A case is played on a ChatFile, the transcript of the file room, after a
game was announced and a few numbers were called: `begin` spoils the chat;
a case that lasts (a missing transcript, a run of busy statuses) has an
`end` as well, called once the polls have met the condition for a while
(LASTING_SECONDS).
"""

import os
import time
from dataclasses import dataclass
from typing import Callable, Optional

HOST = "Host"
ANNOUNCEMENT = f"{HOST}: *** Starting New Game ***"
LINE_END = b"\r\n"
CODEC = "cp1252"
MEGABYTE = 1 << 20
# Long enough for a few hundred polls of 5 ms to meet the condition.
LASTING_SECONDS = 1.0


def call_line(number):
    """A call as the host types it: "Host:  B - 7 " (a single digit keeps a
    trailing blank), "Host:  G - 52"."""
    letter = "BINGO"[(number - 1) // 15]
    shown = f"{number} " if number < 10 else str(number)
    return f"{HOST}:  {letter} - {shown}"


def encoded(*lines):
    return b"".join(line.encode(CODEC) + LINE_END if isinstance(line, str) else line + LINE_END
                    for line in lines)


class ChatFile:
    """The file room's transcript, held here as bytes. Each change replaces
    the file in one rename, so a fetch never reads half a write; a busy flag
    file beside it makes the room answer "busy" while it exists
    (WADAPI_BUSY_FLAG)."""

    def __init__(self, path, busy_flag):
        self.path = path
        self.busy_flag = busy_flag
        self.data = b""

    def write(self, data):
        self.data = data
        temporary = self.path.with_name(self.path.name + ".new")
        temporary.write_bytes(data)
        os.replace(temporary, self.path)

    def append(self, data):
        self.write(self.data + data)

    def say(self, *lines):
        """Appends whole lines; a transcript left in the middle of a line
        is ended first, so the new lines stand on their own."""
        start = b"" if not self.data or self.data.endswith(LINE_END) else LINE_END
        self.append(start + encoded(*lines))

    def hide(self):
        self.path.unlink()

    def restore(self):
        self.write(self.data)

    def set_busy(self, busy):
        if busy:
            self.busy_flag.write_bytes(b"")
        elif self.busy_flag.exists():
            self.busy_flag.unlink()


def _long_line(chat):
    chat.say("Maggie: " + "la" * (MEGABYTE // 2))


def _long_name(chat):
    chat.say("N" * MEGABYTE + ": good luck everyone")


def _invalid_bytes(chat):
    # The five bytes Windows-1252 leaves undefined, broken UTF-8, escape
    # codes, a NUL and bytes no text uses.
    chat.say(b"Rob: \x81\x8d\x8f\x90\x9d \xc3\x28 \xe2\x82 \xf0\x9f\x98 \x1b[31m\x00\x07\xff\xfe",
             b"\xff\xfe\x00\x00\x81: \x9d\x9d")


def _lone_carriage_returns(chat):
    chat.append(b"Sue: one\rSue: two\rKen: three, no line feed at all\r\r")


def _truncated(chat):
    # Cut in the middle of a line, half the chat gone.
    chat.write(chat.data[: len(chat.data) // 2 + 3])


def _replaced(chat):
    chat.write(encoded(ANNOUNCEMENT, "Dora: a new room, a new game", "Ken: hi all"))


def _busy(chat):
    chat.set_busy(True)


def _not_busy(chat):
    chat.set_busy(False)


@dataclass(frozen=True)
class HostileCase:
    name: str
    what: str
    begin: Callable[[ChatFile], None]
    end: Optional[Callable[[ChatFile], None]] = None

    def spoil(self, chat):
        """The whole case: begun, and for a lasting one, ended after a while."""
        self.begin(chat)
        if self.end:
            time.sleep(LASTING_SECONDS)
            self.end(chat)


CASES = (
    HostileCase("long_line", "a 1 MB line", _long_line),
    HostileCase("long_name", "a 1 MB speaker name", _long_name),
    HostileCase("invalid_bytes", "bytes no code page defines", _invalid_bytes),
    HostileCase("lone_cr", "lines ended by CR without LF", _lone_carriage_returns),
    HostileCase("truncated", "the transcript cut to half mid-line", _truncated),
    HostileCase("replaced", "the transcript replaced by another chat", _replaced),
    HostileCase("missing", "the transcript missing for a while", ChatFile.hide, ChatFile.restore),
    HostileCase("busy", "a long run of busy statuses", _busy, _not_busy),
)

# Numbers called before the damage, and the one called after it: none of
# the cases calls it.
CALLED_BEFORE = (7, 22, 40)
CALLED_AFTER = 61
