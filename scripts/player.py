"""Drives Quorvane the way a player does, through the desktop's accessibility
interface (AT-SPI): find a control by its role and accessible name, press it,
type into it, read it back.

Runs in Debian's own /usr/bin/python3 (the one that has pyatspi), inside the
D-Bus session the program runs in, and on the program's X display. A script
gets both with `run_in_private_session` (below): it runs itself again on an
X display and in a D-Bus session of its own.

The program must be started with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 so that Qt
publishes its widgets on the accessibility bus; `Program` below does that.

Every wait here is bounded and ends with a `Timeout` that says what it was
waiting for.
"""

import atexit
import ctypes
import os
import re
import select
import sys
import tempfile
import shutil
import signal
import subprocess
import threading
import time
import warnings

# pyatspi still calls the older names of a few Atspi functions.
warnings.filterwarnings("ignore", category=DeprecationWarning, module="pyatspi")

try:
    import pyatspi
except ImportError:  # no accessibility bindings: only the keyboard remains
    pyatspi = None


class Timeout(AssertionError):
    """A bounded wait ran out; the message names what was awaited."""


class ProgramEnded(AssertionError):
    """The program is gone while a step still needed it."""

    def __init__(self, program):
        super().__init__(f"the program ended (exit status {program.exit_code()}) "
                         f"while it was still needed")


def wait_until(predicate, timeout, what, interval=0.05):
    """Calls predicate until it returns a true value and returns that value.

    Raises Timeout after `timeout` seconds, saying what it waited for:
    `what` is a text, or a function that gives it, called only then, so that
    it can tell how things stood at the end ("... (it reads 'x')"). Other
    exceptions of the predicate count as "not yet" (an accessible object may
    vanish while a window is rebuilt) and the last one is quoted in the
    Timeout; ProgramEnded ends the wait at once.
    """
    deadline = time.monotonic() + timeout
    last_error = None
    while True:
        try:
            value = predicate()
            if value:
                return value
        except ProgramEnded:
            raise
        except Exception as error:  # pylint: disable=broad-except
            last_error = error
        if time.monotonic() >= deadline:
            detail = f" (last error: {last_error!r})" if last_error else ""
            raise Timeout(f"gave up after {timeout:g} s waiting for "
                          f"{_describe_now(what)}{detail}")
        time.sleep(interval)


def _describe_now(what):
    if not callable(what):
        return what
    try:
        return what()
    except Exception as error:  # pylint: disable=broad-except
        return f"(the description failed: {error!r})"


def decode_output(raw):
    """Program output is UTF-8 from Qt; chat echo may carry Windows-1252."""
    try:
        return raw.decode("utf-8")
    except UnicodeDecodeError:
        return raw.decode("cp1252", errors="replace")


class Program:
    """One run of an executable with its output collected line by line.

    The process gets its own process group so that `stop` ends it and
    anything it started, and nothing else.
    """

    def __init__(self, argv, cwd=None, env=None, echo_prefix=None):
        self.argv = [str(a) for a in argv]
        self.cwd = cwd
        self.env = dict(os.environ if env is None else env)
        self.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        self.echo_prefix = echo_prefix
        self.process = None
        self._lines = []
        self._lock = threading.Lock()
        self._reader = None

    def start(self):
        self.process = subprocess.Popen(
            self.argv, cwd=self.cwd, env=self.env, stdin=subprocess.DEVNULL,
            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, start_new_session=True)
        self._reader = threading.Thread(target=self._read_output, daemon=True)
        self._reader.start()
        return self

    def _read_output(self):
        for raw in iter(self.process.stdout.readline, b""):
            line = decode_output(raw).rstrip("\r\n")
            with self._lock:
                self._lines.append(line)
            if self.echo_prefix is not None:
                print(f"{self.echo_prefix}{line}", flush=True)

    @property
    def pid(self):
        return self.process.pid

    def running(self):
        return self.process is not None and self.process.poll() is None

    def exit_code(self):
        return None if self.process is None else self.process.poll()

    def lines(self):
        with self._lock:
            return list(self._lines)

    def output(self):
        return "\n".join(self.lines())

    def wait_for_line(self, matches, timeout, what, since=0):
        """Waits for an output line (from index `since` on) for which
        matches(line) holds; returns (index, line). Ends at once with
        ProgramEnded when the program has ended without printing it."""
        def found():
            running = self.running()
            if not running and self._reader is not None:
                self._reader.join(timeout=2)  # take in the last lines it printed
            lines = self.lines()
            for index in range(since, len(lines)):
                if matches(lines[index]):
                    return index, lines[index]
            if not running:
                raise ProgramEnded(self)
            return None
        return wait_until(found, timeout, what)

    def wait_exit(self, timeout):
        try:
            return self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            return None

    def stop(self, grace=3.0):
        """Ends the program (its process group), politely first."""
        if self.process is None:
            return None
        if self.process.poll() is None:
            self._signal_group(signal.SIGTERM)
            if self.wait_exit(grace) is None:
                self._signal_group(signal.SIGKILL)
                self.wait_exit(grace)
        if self._reader is not None:
            self._reader.join(timeout=2)
        if not self._reader or not self._reader.is_alive():
            self.process.stdout.close()
        return self.process.poll()

    def _signal_group(self, signum):
        _signal_group(self.process.pid, signum)


def end_process(process, grace=5.0):
    """Ends a helper process (None or already ended is fine): SIGTERM, and
    SIGKILL when it has not gone within `grace` seconds."""
    if process is None or process.poll() is not None:
        return
    process.terminate()
    try:
        process.wait(timeout=grace)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait(timeout=grace)


class VirtualDisplay:
    """A private X server (Xvfb) nobody looks at. Xvfb picks a free display
    number itself (-displayfd): it takes the first number whose lock file
    and sockets it can claim, so runs started side by side, even from other
    sessions of the same machine, never end up on one display, which the
    number that `xvfb-run -a` guesses from the lock files cannot promise.
    It runs with -noreset: by default an X server starts over when its last
    client leaves, and a client that connects meanwhile (the program, just
    after a short-lived helper such as the accessibility bus launcher has
    left) is turned away. It has a session of its own, so an interrupt
    typed at the terminal does not take it away from under the program; it
    ends with `stop`, at the interpreter's exit, and when the thread that
    started it ends (start it from the main thread)."""

    def __init__(self, screen="1024x768x24"):
        self.screen = screen
        self.process = None
        self.display = None

    def start(self, timeout=30.0):
        server = shutil.which("Xvfb")
        if server is None:
            raise RuntimeError("Xvfb is missing (Debian package xvfb)")
        read_end, write_end = os.pipe()
        try:
            self.process = subprocess.Popen(  # pylint: disable=consider-using-with
                [server, "-displayfd", str(write_end), "-screen", "0", self.screen,
                 "-nolisten", "tcp", "-noreset"],
                pass_fds=(write_end,), stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                stderr=subprocess.PIPE, start_new_session=True, preexec_fn=_end_with_parent)
        finally:
            os.close(write_end)
        answer = b""
        deadline = time.monotonic() + timeout
        try:
            while not answer.endswith(b"\n"):
                remaining = deadline - time.monotonic()
                ready, _, _ = select.select([read_end], [], [], max(remaining, 0))
                if not ready:
                    self.stop()
                    raise RuntimeError(f"Xvfb gave no display number within {timeout:g} s")
                chunk = os.read(read_end, 64)
                if not chunk:
                    said = self.process.communicate(timeout=5)[1].decode(errors="replace")
                    raise RuntimeError(f"Xvfb did not start (exit status "
                                       f"{self.process.returncode}): {said.strip()[-500:]}")
                answer += chunk
        finally:
            os.close(read_end)
        # Nobody reads its messages from now on; do not let a full pipe stall it.
        threading.Thread(target=self._drain, daemon=True).start()
        self.display = ":" + answer.decode().strip()
        atexit.register(self.stop)
        return self.display

    def _drain(self):
        stream = self.process.stderr
        while stream.read(4096):
            pass

    def stop(self):
        end_process(self.process)


PRIVATE_SESSION = "QUORVANE_PRIVATE_SESSION"


def in_private_session():
    """Whether this process runs inside run_in_private_session."""
    return os.environ.get(PRIVATE_SESSION) == "1"


def run_in_private_session(argv, screen="1024x768x24"):
    """Runs a Python script (argv: the script and its arguments, run by this
    interpreter) on an X display and in a D-Bus session of its own, and
    returns its exit status.

    Both are private so that runs side by side stay apart: a VirtualDisplay,
    and `dbus-run-session` with a private XDG_RUNTIME_DIR, where the
    accessibility bus puts its socket (without one, every session of the
    user would share ~/.cache/at-spi/bus and take over each other's bus),
    and a private XDG_DATA_HOME, where a secret store that the session bus
    starts when the program first asks for a password keeps its keyrings
    (never the keyring of whoever runs the tests).
    The script finds PRIVATE_SESSION set. On SIGTERM or an interrupt here,
    the script gets SIGTERM and some seconds to end its program."""
    tool = shutil.which("dbus-run-session")
    if tool is None:
        raise RuntimeError("dbus-run-session is missing (Debian package dbus)")
    display = VirtualDisplay(screen)
    runtime = tempfile.mkdtemp(prefix="quorvane-session-")
    child = None
    try:
        env = {name: value for name, value in os.environ.items()
               if name not in ("DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "DISPLAY",
                               "WAYLAND_DISPLAY", "XAUTHORITY")}
        env.update(XDG_RUNTIME_DIR=runtime, XDG_DATA_HOME=os.path.join(runtime, "data"))
        env[PRIVATE_SESSION] = "1"
        # Only the script gets the display: the services of the D-Bus session
        # (the accessibility bus) need none, and stay off the X server.
        child = subprocess.Popen([tool, "--", "env", f"DISPLAY={display.start()}",
                                  sys.executable, *argv], env=env, start_new_session=True)
        return child.wait()
    finally:
        if child is not None and child.poll() is None:
            _signal_group(child.pid, signal.SIGTERM)
            try:
                child.wait(timeout=10)
            except subprocess.TimeoutExpired:
                _signal_group(child.pid, signal.SIGKILL)
                child.wait(timeout=5)
        display.stop()
        shutil.rmtree(runtime, ignore_errors=True)


def _signal_group(group, signum):
    try:
        os.killpg(group, signum)
    except ProcessLookupError:
        pass


def _end_with_parent():
    """In a child before it runs: have the kernel end it with SIGTERM when
    the process that started it dies, however that happens."""
    try:
        ctypes.CDLL(None, use_errno=True).prctl(1, signal.SIGTERM)  # PR_SET_PDEATHSIG
    except (OSError, AttributeError):
        pass


# ---------------------------------------------------------------------------
# Accessibility
# ---------------------------------------------------------------------------

def role_of(acc):
    return acc.getRoleName()


def name_of(acc):
    return acc.name or ""


def children(acc):
    result = []
    for index in range(acc.childCount):
        try:
            child = acc.getChildAtIndex(index)
        except Exception:  # pylint: disable=broad-except
            child = None
        if child is not None:
            result.append(child)
    return result


def descendants(acc):
    """All descendants of acc, depth first, in the toolkit's child order."""
    stack = list(reversed(children(acc)))
    while stack:
        node = stack.pop()
        yield node
        stack.extend(reversed(children(node)))


def has_state(acc, state_name):
    state = getattr(pyatspi, "STATE_" + state_name.upper())
    return acc.getState().contains(state)


def showing(acc):
    return has_state(acc, "showing")


def enabled(acc):
    return has_state(acc, "enabled") and has_state(acc, "sensitive")


def labelled_by(acc):
    """Names of the labels the toolkit relates to acc (a label's buddy, the
    title of the group box around it)."""
    names = []
    for relation in acc.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            for index in range(relation.getNTargets()):
                names.append(name_of(relation.getTarget(index)))
    return names


def extents(acc):
    box = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def text_of(acc):
    """What a control shows: a text box's text, an editable selector's edit
    text, otherwise the accessible name (a label's or button's caption)."""
    target = edit_part(acc) or acc
    try:
        return target.queryText().getText(0, -1)
    except NotImplementedError:
        return name_of(acc)


def edit_part(acc):
    """The editable text of a control: itself, or the edit line inside an
    editable selector."""
    if "EditableText" in pyatspi.utils.listInterfaces(acc):
        return acc
    if role_of(acc) == "combo box":
        for child in children(acc):
            if role_of(child) in ("text", "entry"):
                return child
    return None


def card_text(spoken):
    """The text a card cell holds ("03", "FS", "" while empty), from the name
    a screen reader speaks for it ("B 3, marked", "free space, marked",
    "B, empty"); None for a name that is not a card cell's."""
    name = spoken.split(",", 1)[0]
    if name == "free space":
        return "FS"
    if re.fullmatch(r"[BINGO]", name) and spoken.startswith(name + ", empty"):
        return ""
    match = re.fullmatch(r"[BINGO] (\d{1,2})", name)
    return f"{int(match.group(1)):02d}" if match else None


class Player:
    """The accessibility side of one running program."""

    def __init__(self, program):
        if pyatspi is None:
            raise RuntimeError("pyatspi is not available in this Python; "
                               "use Debian's /usr/bin/python3 (package python3-pyatspi)")
        self.program = program
        self.app = None

    # --- attaching ----------------------------------------------------------

    def attach(self, timeout=30.0):
        """Waits until the program shows up on the accessibility bus."""
        started = time.monotonic()

        def find_app():
            self._check_running()
            desktop = pyatspi.Registry.getDesktop(0)
            for app in children(desktop):
                if app.get_process_id() == self.program.pid:
                    return app
            return None

        self.app = wait_until(find_app, timeout, "the program to appear on the accessibility bus",
                              interval=0.1)
        return time.monotonic() - started

    def _check_running(self):
        if not self.program.running():
            raise ProgramEnded(self.program)

    # --- finding --------------------------------------------------------------

    def find_all(self, role=None, name=None, label=None, root=None, only_showing=True,
                 predicate=None):
        """Controls under root (default: the whole program) with the given role,
        and with the given accessible name, or labelled by a label or group box
        with the given caption."""
        result = []
        for acc in descendants(root or self.app):
            try:
                if role is not None and role_of(acc) not in _roles(role):
                    continue
                if name is not None and name_of(acc) != name:
                    continue
                if label is not None and name_of(acc) != label and label not in labelled_by(acc):
                    continue
                if only_showing and not showing(acc):
                    continue
                if predicate is not None and not predicate(acc):
                    continue
            except Exception:  # pylint: disable=broad-except
                continue  # the object went away while we looked at it
            result.append(acc)
        return result

    def find(self, role=None, name=None, label=None, root=None, timeout=10.0, only_showing=True):
        """Waits for exactly one match (the first, when several) and returns it.

        With `label`, a control that carries neither that name nor a label
        relation is still found next to its caption: the nearest control of
        the role just below or just right of a label with that caption.
        """
        description = _describe(role, name, label)

        def lookup():
            self._check_running()
            matches = self.find_all(role, name, label, root, only_showing)
            if not matches and label is not None:
                matches = self._beside_caption(role, label, root)
            return matches[0] if matches else None

        return wait_until(lookup, timeout, description, interval=0.1)

    def _beside_caption(self, role, caption, root):
        captions = self.find_all("label", name=caption, root=root)
        if not captions:
            return []
        cx, cy, cw, ch = extents(captions[0])
        scored = []
        for acc in self.find_all(role, root=root):
            x, y, w, h = extents(acc)
            below = y >= cy + ch // 2 and y - (cy + ch) < 3 * ch and x < cx + cw and x + w > cx
            right = abs((y + h / 2) - (cy + ch / 2)) < ch and x >= cx + cw - 2
            if below or right:
                scored.append((abs(x - cx) + abs(y - cy), acc))
        scored.sort(key=lambda pair: pair[0])
        return [acc for _, acc in scored]

    def label_beside(self, caption, root=None, timeout=10.0):
        """The label that shows a value to the right of a caption label on the
        same row (e.g. the count beside "Numbers Called")."""
        def lookup():
            self._check_running()
            captions = self.find_all("label", name=caption, root=root)
            if not captions:
                return None
            cx, cy, cw, ch = extents(captions[0])
            best = None
            for acc in self.find_all("label", root=root):
                x, y, w, h = extents(acc)
                if acc is captions[0] or x < cx + cw - 2:
                    continue
                if abs((y + h / 2) - (cy + ch / 2)) >= max(ch, h) / 2:
                    continue
                if best is None or x < best[0]:
                    best = (x, acc)
            return best[1] if best else None
        return wait_until(lookup, timeout, f'the value label beside "{caption}"', interval=0.1)

    def window(self, title=None, timeout=10.0):
        """A top-level window of the program (frame, dialog or alert)."""
        def lookup():
            self._check_running()
            for acc in children(self.app):
                if role_of(acc) in _roles("window") and (title is None or name_of(acc) == title):
                    if showing(acc):
                        return acc
            return None
        return wait_until(lookup, timeout, f'the window "{title}"' if title else "a window",
                          interval=0.1)

    # --- acting ---------------------------------------------------------------

    def press(self, control, timeout=10.0, root=None):
        """Presses a button given as an accessible object or by its caption."""
        acc = control
        if isinstance(control, str):
            acc = self.find("push button", name=control, root=root, timeout=timeout)
        wait_until(lambda: enabled(acc), timeout, f'"{name_of(acc)}" to be enabled')
        action = acc.queryAction()
        for index in range(action.nActions):
            if action.getName(index).lower() in ("press", "click", "activate"):
                action.doAction(index)
                return acc
        action.doAction(0)
        return acc

    def get_host(self, shown, timeout=60.0):
        """Presses "Get Host" in the main window and waits until the Host
        box's text passes `shown`, a test of that text."""
        self.window("Bingo Card")
        self.press("Get Host")
        box = self.find("text", label="Host")
        wait_until(lambda: shown(text_of(box)), timeout,
                   lambda: f"the Host box to show the host (it reads {text_of(box)!r})")

    def auto_on(self):
        """Turns auto mode on with the main window's button."""
        self.press("Auto Off")
        self.find("push button", name="Auto On")

    def set_text(self, control, text, confirm=False, timeout=10.0):
        """Puts text into a text box or an editable selector and checks that
        it reads back. With confirm, presses Enter in it afterwards, as a
        player finishing the entry would."""
        edit = edit_part(control)
        if edit is None:
            raise AssertionError(f'"{name_of(control)}" ({role_of(control)}) has no editable text')
        written = False
        try:
            written = bool(edit.queryEditableText().setTextContents(text))
        except Exception:  # pylint: disable=broad-except
            written = False
        if not written:
            self.focus(edit)
            keyboard("ctrl+a")
            type_text(text)
        wait_until(lambda: text_of(control) == text, timeout,
                   lambda: f'"{name_of(control)}" to read {text!r} (it reads {text_of(control)!r})')
        if confirm:
            self.focus(edit)
            keyboard("Return")
        return control

    def focus(self, acc):
        """Gives the keyboard to the control: the X input focus to its
        window, then the program's own focus to the control."""
        window_id = find_window_id(name_of(self.top_level(acc)), self.program.pid)
        if window_id is None:
            window_id = next(iter(self.window_ids()), None)
        if window_id is not None:
            subprocess.run(["xdotool", "windowfocus", "--sync", window_id],
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=5,
                           check=False)
        acc.queryComponent().grabFocus()
        wait_until(lambda: has_state(acc, "focused"), 5.0, f'"{name_of(acc)}" to take the focus')

    def top_level(self, acc):
        """The window a control belongs to."""
        node = acc
        while node.parent is not None and role_of(node.parent) != "application":
            node = node.parent
        return node

    # --- choosing from lists and menus ---------------------------------------

    def choose_item(self, selector, item, timeout=10.0):
        """Chooses an item from a selector's drop-down list as a player does
        with the keyboard: opens the list, moves the highlight to the item
        with the arrow keys and presses Enter. The program takes that as a
        choice of the item (not as typed text). Waits until the list has
        closed; returns the item's position in the list."""
        captions = labelled_by(selector)
        what = f'"{item}" in the selector ' + (f'"{captions[0]}"' if captions else "")
        wait_until(lambda: enabled(selector), timeout,
                   f"the selector to be enabled to choose {what}")
        popup = next((child for child in children(selector) if role_of(child) == "list"), None)
        if popup is None:
            raise AssertionError(f"the selector has no list to choose {what} from")
        names = [name_of(entry) for entry in children(popup)]
        if item not in names:
            raise AssertionError(f'"{item}" is not in the selector\'s list {names}')
        target = names.index(item)
        if not showing(popup):
            _do_named_action(selector, ("showmenu", "open", "press"))
        wait_until(lambda: showing(popup), timeout,
                   f"the list of the selector to open to choose {what}")

        def highlighted():
            entries = children(popup)
            return next((index for index, entry in enumerate(entries)
                         if has_state(entry, "focused")), None)

        wait_until(lambda: highlighted() is not None, timeout,
                   f"an item of the open list to be highlighted (to choose {what})")
        start = highlighted()
        steps = target - start
        if steps:
            keyboard(*(["Down"] * steps if steps > 0 else ["Up"] * -steps))
        wait_until(lambda: highlighted() == target, timeout,
                   lambda: f"the highlight to reach {what} (it is on item {highlighted()})")
        keyboard("Return")
        wait_until(lambda: not showing(popup), timeout, f"the list to close after choosing {what}")
        return target

    def menu_command(self, menu, item, timeout=10.0):
        """Runs a command of the main window's menu bar, e.g. ("File", "Exit"),
        as a player does: opens the menu and clicks the item. (Pressing the
        item through its accessible action instead would wait for the
        program's answer, which does not come while the command shows a
        message box and waits for the player.)"""
        def lookup():
            self._check_running()
            for top in self.find_all("menu item", name=menu):
                for entry in self.find_all(("menu item", "check menu item"), name=item,
                                           root=top, only_showing=False):
                    return top, entry
            return None
        top, entry = wait_until(lookup, timeout, f'the menu command "{menu}" -> "{item}"',
                                interval=0.1)
        if not showing(entry):
            _do_named_action(top, ("showmenu", "open", "press"))
        wait_until(lambda: showing(entry), timeout, f'the menu "{menu}" to open')
        wait_until(lambda: enabled(entry), timeout, f'the menu command "{item}" to be enabled')
        x, y, width, height = extents(entry)
        # No --sync: it waits for the pointer to move, forever if it is there already.
        subprocess.run(["xdotool", "mousemove", str(x + width // 2), str(y + height // 2),
                        "click", "1"], timeout=10, check=True)
        return entry

    # --- reading the card ---------------------------------------------------

    def card_cells(self, frame_caption="Bingo Card"):
        """The 25 cells of the card as accessible labels, cells 0..24 column
        by column (the B column top to bottom first), told apart by their
        place on screen inside the card's frame. None when the frame or its
        25 cells cannot be made out."""
        frames = [acc for acc in self.find_all(("panel", "grouping", "filler"), name=frame_caption)
                  if acc is not None]
        for frame in frames:
            cells = {}
            for acc in self.find_all("label", root=frame):
                if card_text(name_of(acc)) is not None:
                    x, y, _, _ = extents(acc)
                    cells.setdefault((x, y), acc)  # an overlay repeats the cell beneath
            if len(cells) != 25:
                continue
            by_column = sorted(cells.items(), key=lambda item: (item[0][0], item[0][1]))
            columns = [by_column[i:i + 5] for i in range(0, 25, 5)]
            if any(len({pos[0] for pos, _ in column}) != 1 for column in columns):
                continue  # not a clean 5 x 5 grid
            return [acc for column in columns
                    for _, acc in sorted(column, key=lambda item: item[0][1])]
        return None

    def read_card(self, frame_caption="Bingo Card"):
        """The 25 cell texts of the card in CellIndex order (see card_cells),
        or None when they cannot be made out."""
        cells = self.card_cells(frame_caption)
        return None if cells is None else [card_text(name_of(cell)) for cell in cells]

    def card_colours(self, cells, window_title="Bingo Card"):
        """The background colour of each given cell as it is on screen now,
        as (red, green, blue), read from a capture of the window: the most
        frequent colour inside the cell, which is its background and not
        the digits drawn on it. `cells` are accessible labels (card_cells)."""
        window_id = find_window_id(window_title, self.program.pid)
        if window_id is None:
            raise AssertionError(f'the window "{window_title}" is not on the display')
        geometry = window_geometry(window_id)
        width, height, pixels = capture_window(window_id)
        colours = []
        for cell in cells:
            x, y, w, h = extents(cell)
            left, top = x - geometry["X"], y - geometry["Y"]
            counts = {}
            for row in range(max(top + 2, 0), min(top + h - 2, height)):
                for column in range(max(left + 2, 0), min(left + w - 2, width)):
                    offset = 3 * (row * width + column)
                    colour = tuple(pixels[offset:offset + 3])
                    counts[colour] = counts.get(colour, 0) + 1
            if not counts:
                raise AssertionError(f'the cell "{name_of(cell)}" at {x},{y} '
                                     f"lies outside the window")
            colours.append(max(counts, key=counts.get))
        return colours

    # --- windows on the X display ---------------------------------------------

    def window_ids(self):
        """X window ids of the program's visible windows."""
        result = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid",
                                 str(self.program.pid)],
                                capture_output=True, text=True, timeout=5, check=False)
        return result.stdout.split()


def keyboard(*keys):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], timeout=10, check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "30", "--", text], timeout=30, check=True)


def find_window_id(title, pid=None):
    """X id of a visible window with exactly this title (of pid, if given)."""
    argv = ["xdotool", "search", "--onlyvisible"]
    if pid is not None:
        argv += ["--pid", str(pid)]
    argv += ["--name", "^" + re.escape(title) + "$"]
    result = subprocess.run(argv, capture_output=True, text=True, timeout=5, check=False)
    ids = result.stdout.split()
    return ids[0] if ids else None


def window_geometry(window_id):
    """Size and place of an X window: {"X":, "Y":, "WIDTH":, "HEIGHT":}."""
    result = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window_id],
                            capture_output=True, text=True, timeout=5, check=True)
    geometry = {}
    for line in result.stdout.split():
        key, _, value = line.partition("=")
        if value.lstrip("-").isdigit():
            geometry[key] = int(value)
    return geometry


def click(window_id, x, y):
    """Focuses an X window and clicks at a point inside it."""
    subprocess.run(["xdotool", "windowfocus", "--sync", window_id], timeout=5, check=False,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    subprocess.run(["xdotool", "mousemove", "--window", window_id, str(x), str(y), "click", "1"],
                   timeout=5, check=True)


def capture_window(window_id):
    """The current image of an X window as (width, height, RGB bytes, row by
    row)."""
    geometry = window_geometry(window_id)
    width, height = geometry["WIDTH"], geometry["HEIGHT"]
    tool = shutil.which("import")
    if tool is None:
        raise RuntimeError("ImageMagick's import is needed to read colours off the screen")
    result = subprocess.run([tool, "-window", window_id, "-depth", "8", "rgb:-"],
                            capture_output=True, timeout=30, check=False)
    if result.returncode != 0 or len(result.stdout) != width * height * 3:
        raise RuntimeError(f"could not capture window {window_id} ({width}x{height}): "
                           f"{result.stderr.decode(errors='replace').strip()}")
    return width, height, result.stdout


def screenshot(path, window_id=None):
    """Saves a PNG of one window (or the whole screen) of the current X
    display; returns the path, or None when no screenshot could be taken."""
    os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
    tool = shutil.which("import")
    if tool is None:
        return None
    for target in ([window_id] if window_id else []) + ["root"]:
        result = subprocess.run([tool, "-window", target, path], capture_output=True,
                                timeout=30, check=False)
        if result.returncode == 0 and os.path.exists(path):
            return path
    return None


def _do_named_action(acc, wanted):
    """Runs the first accessible action of acc whose name is in wanted (lower
    case), or its first action."""
    action = acc.queryAction()
    names = [action.getName(index).lower() for index in range(action.nActions)]
    for name in wanted:
        if name in names:
            action.doAction(names.index(name))
            return
    if not names:
        raise AssertionError(f'"{name_of(acc)}" ({role_of(acc)}) offers no action')
    action.doAction(0)


# The toolkit may report one kind of control under more than one role name.
_ROLE_FAMILIES = {
    "window": ("frame", "dialog", "alert", "window", "filler"),
    "text": ("text", "entry"),
}


def _roles(role):
    if isinstance(role, (tuple, list, set)):
        return tuple(role)
    return _ROLE_FAMILIES.get(role, (role,))


def _describe(role, name, label):
    if isinstance(role, (tuple, list, set)):
        role = " or ".join(role)
    parts = [role or "control"]
    if name is not None:
        parts.append(f'named "{name}"')
    if label is not None:
        parts.append(f'labelled "{label}"')
    return "a " + " ".join(parts)
