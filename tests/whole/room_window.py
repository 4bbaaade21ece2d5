"""The window's side of the chat room, as a player reaches it: the "Chat
Room" dialog (Settings -> "Chat Room…"), the link state at the right of the
status bar with its "Trust this certificate…" button, and the chat pane
(its text and its message line).

Accessible objects carry no object names on this toolkit's bus, so the
link state is the status-bar label that reads like one; every helper finds
its control afresh, as a control may be rebuilt while the window changes.
"""

import re

from player import (children, edit_part, enabled, has_state, labelled_by, name_of, role_of, text_of,
                    wait_until)

DIALOG_TITLE = "Chat Room"
TRUST_BUTTON = "Trust this certificate…"
# Every form the link state takes, by how it begins.
LINK_STATE = re.compile(r"^(Demo room|Reading a chat file|Connecting to |In #|Connection lost"
                        r"|Certificate not trusted|Stopped)")
# A SHA-256 fingerprint as a window may write it: 64 hex digits, run
# together or in pairs split by colons or blanks.
FINGERPRINT = re.compile(r"(?<![0-9A-Fa-f])[0-9A-Fa-f]{2}(?:[: ]?[0-9A-Fa-f]{2}){31}(?![0-9A-Fa-f])")


def fingerprints_in(text):
    """The SHA-256 fingerprints a text shows, as 64 upper-case hex digits."""
    return {re.sub(r"[: ]", "", found).upper() for found in FINGERPRINT.findall(text or "")}


# --- the link state ---------------------------------------------------------

def link_state_label(player):
    """The status bar's link state (None while there is none)."""
    for bar in player.find_all("status bar"):
        for label in player.find_all("label", root=bar):
            if LINK_STATE.match(name_of(label)):
                return label
    return None


def link_state(player):
    """(text, tooltip) of the link state; ("", "") while there is none."""
    label = link_state_label(player)
    if label is None:
        return "", ""
    return name_of(label), label.description or ""


def wait_link_state(player, pattern, timeout, why=""):
    """Waits until the link state's text matches the regular expression
    `pattern` (from its start) and returns (text, tooltip)."""
    def matches():
        text, tooltip = link_state(player)
        return (text, tooltip) if re.match(pattern, text) else None

    def what():
        text, tooltip = link_state(player)
        return (f"the link state to match {pattern!r}{why} "
                f"(it reads {text!r}, tooltip {tooltip!r})")
    return wait_until(matches, timeout, what, interval=0.1)


def trust_button(player):
    """The "Trust this certificate…" button while it shows, else None."""
    found = player.find_all("push button", name=TRUST_BUTTON)
    return found[0] if found else None


# --- the "Chat Room" dialog -------------------------------------------------

def open_chat_room_dialog(player, timeout=10.0):
    player.menu_command("Settings", "Chat Room…", timeout=timeout)
    return player.window(DIALOG_TITLE, timeout=timeout)


def field(player, dialog, caption):
    """A text field of the dialog by its caption (a password field too)."""
    return player.find(("text", "entry", "password text"), label=caption, root=dialog)


def choose_room(player, dialog, room):
    """Chooses the room by its option button ("Demo room" or "IRC")."""
    button = player.find("radio button", name=room, root=dialog)
    if not has_state(button, "checked"):
        player.press(button)
    wait_until(lambda: has_state(button, "checked"), 10.0, f'"{room}" to be chosen')


def set_checked(player, box, wanted, timeout=10.0):
    """Ticks or clears a check box and waits until it shows so."""
    if has_state(box, "checked") != wanted:
        player.press(box)
    wait_until(lambda: has_state(box, "checked") == wanted, timeout,
               f'"{name_of(box)}" to be {"ticked" if wanted else "cleared"}')


def check_box(player, dialog, pattern, unless=None):
    """The dialog's check box whose caption matches a regular expression
    and not `unless` (both searched, case-insensitive)."""
    def lookup():
        for box in player.find_all("check box", root=dialog):
            caption = name_of(box) + " " + " ".join(labelled_by(box))
            if re.search(pattern, caption, re.I) and not (unless and re.search(unless, caption, re.I)):
                return box
        return None
    return wait_until(lookup, 10.0, lambda: f"a check box matching {pattern!r} among "
                      f"{[name_of(b) for b in player.find_all('check box', root=dialog)]}")


def fill_chat_room(player, dialog, room="IRC", tls=None, allow_plain_password=None,
                   password_for=None, **fields):
    """Fills the dialog as a player would. `fields` by their captions with
    blanks as underscores (Server=, Port=, Channel=, Nick=, Password=,
    Alternative_nick=); tls and allow_plain_password tick or clear their
    boxes when given; password_for chooses what the password is for (the
    item of the list "Password is for" that begins so)."""
    choose_room(player, dialog, room)
    if tls is not None:
        set_checked(player, check_box(player, dialog, r"\bTLS\b", unless="password"), tls)
    for caption, value in fields.items():
        control = field(player, dialog, caption.replace("_", " "))
        _put_text(player, control, str(value))
    if password_for is not None:
        for selector in player.find_all("combo box", root=dialog):
            chosen = next((item for item in list_items(selector) if item.startswith(password_for)),
                          None)
            if chosen is not None:
                if text_of(selector) != chosen:
                    player.choose_item(selector, chosen)
                break
        else:
            raise AssertionError(f"no list of the dialog offers {password_for!r}")


def list_items(selector):
    """The items of a selector's drop-down list."""
    return [name_of(entry) for child in children(selector) if role_of(child) == "list"
            for entry in children(child)]
    if allow_plain_password is not None:
        set_checked(player, check_box(player, dialog, "password"), allow_plain_password)


def _put_text(player, control, value):
    if role_of(control) == "password text":
        # A password field reads back as empty text of the right length.
        edit = edit_part(control) or control
        edit.queryEditableText().setTextContents(value)
        wait_until(lambda: edit.queryText().characterCount == len(value), 10.0,
                   lambda: f'"{name_of(control)}" to hold {len(value)} characters '
                           f'(it holds {edit.queryText().characterCount})')
    else:
        player.set_text(control, value)


def accept_dialog(player, dialog, timeout=10.0):
    """Presses OK and waits until the dialog has gone."""
    player.press("OK", root=dialog)
    wait_until(lambda: not player.find_all("dialog", name=DIALOG_TITLE), timeout,
               f'the dialog "{DIALOG_TITLE}" to close after OK')


def answer_question(player, answers=("Yes",), exclude=("Bingo Card", DIALOG_TITLE),
                    timeout=10.0):
    """Waits for a question (a message box or a small dialog besides the
    given windows), presses the first of `answers` it offers and returns
    what it said: every label's text, joined by line breaks."""
    def question():
        for window in player.find_all(("dialog", "alert"), only_showing=True):
            if name_of(window) in exclude:
                continue
            buttons = {name_of(b): b for b in player.find_all("push button", root=window)}
            for answer in answers:
                if answer in buttons:
                    return window, buttons[answer]
        return None
    window, button = wait_until(question, timeout, f"a question with one of the answers {answers}")
    said = "\n".join(text_of(label) for label in player.find_all("label", root=window))
    said += "\n" + "\n".join(text_of(box) for box in player.find_all("text", root=window))
    player.press(button)
    return said


# --- the chat pane ----------------------------------------------------------

def chat_view(player, timeout=10.0):
    """The pane's read-only chat text ("Chat"), opened with View -> Chat
    when the pane is closed."""
    found = player.find_all("text", name="Chat")
    if not found:
        player.menu_command("View", "Chat", timeout=timeout)
    return player.find("text", name="Chat", timeout=timeout)


def chat_text(player):
    return text_of(chat_view(player))


def send_chat_line(player, text, timeout=10.0):
    """Types a line into the pane's message line and presses Enter; waits
    until the line is empty again (the pane took it)."""
    entry = player.find("text", name="Message", timeout=timeout)
    # The line takes text only while the room is in a channel.
    wait_until(lambda: enabled(entry), timeout, "the message line to be enabled")
    player.set_text(entry, text, confirm=True, timeout=timeout)
    wait_until(lambda: text_of(entry) == "", timeout,
               lambda: f"the message line to empty after Enter (it reads {text_of(entry)!r})")
