"""Reads a program's windows through the accessibility tree, as a screen reader does: roles,
names, descriptions, texts and states, nothing from inside the program."""

import pyatspi
from gi.repository import GLib

from harness import STEP_TIMEOUT, wait_for


def find_application(pid):
    """The program's entry in the accessibility tree, or None while it has none."""
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        try:
            app = desktop.getChildAtIndex(index)
            if app is not None and app.get_process_id() == pid:
                return app
        except Exception:  # an application that is just ending
            continue
    return None


def application(pid, timeout=STEP_TIMEOUT):
    """The program's entry in the accessibility tree, once it has joined it."""
    return wait_for(lambda: find_application(pid),
                    f"the program (pid {pid}) in the accessibility tree", timeout)


def children(node):
    try:
        count = node.childCount
    except Exception:
        return []
    found = []
    for index in range(count):
        try:
            child = node.getChildAtIndex(index)
        except Exception:
            continue
        if child is not None:
            found.append(child)
    return found


def walk(node):
    """The node and everything below it, in reading order."""
    yield node
    for child in children(node):
        yield from walk(child)


def has_state(node, state):
    try:
        return node.getState().contains(state)
    except Exception:
        return False


def showing(node):
    return has_state(node, pyatspi.STATE_SHOWING)


def role(node):
    try:
        return node.getRoleName()
    except Exception:
        return ""


def name(node):
    try:
        return node.name or ""
    except Exception:
        return ""


def description(node):
    try:
        return node.description or ""
    except Exception:
        return ""


def text(node):
    """What a text box holds; a node without text gives its name."""
    try:
        content = node.queryText()
        return content.getText(0, content.characterCount)
    except NotImplementedError:
        return name(node)
    except Exception:
        return name(node)


def windows(pid):
    """The program's windows on screen; none while it has not joined the tree (or has left)."""
    app = find_application(pid)
    return [window for window in children(app) if showing(window)] if app else []


def window(pid, described, timeout=STEP_TIMEOUT):
    """The program's window on screen with this description (each window says what it is for)."""
    return wait_for(lambda: next((w for w in windows(pid) if description(w) == described), None),
                    f'a window described "{described}"', timeout)


def no_window(pid, described, timeout=STEP_TIMEOUT):
    wait_for(lambda: not any(description(w) == described for w in windows(pid)),
             f'the window described "{described}" to go', timeout)


def find(node, *, role_name=None, called=None, described=None, only_showing=True):
    """The first node below `node` that matches everything given, or None."""
    for candidate in walk(node):
        if only_showing and not showing(candidate):
            continue
        if role_name is not None and role(candidate) != role_name:
            continue
        if called is not None and name(candidate) != called:
            continue
        if described is not None and description(candidate) != described:
            continue
        return candidate
    return None


def get(node, timeout=STEP_TIMEOUT, **match):
    """Like `find`, waiting for the node to appear."""
    return wait_for(lambda: find(node, **match), f"a node with {match}", timeout)


def names_of(node, role_name, only_showing=True):
    return [name(n) for n in walk(node)
            if role(n) == role_name and (showing(n) or not only_showing)]


def centre(node):
    extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return extents.x + extents.width // 2, extents.y + extents.height // 2


def message_text(pid, timeout=STEP_TIMEOUT):
    """The text of the message box the program shows, once it shows one."""

    def find_message():
        for candidate in windows(pid):
            if role(candidate) in ("alert", "dialog") or "message" in role(candidate):
                labels = [name(n) for n in walk(candidate)
                          if role(n) == "label" and name(n) and showing(n)]
                if labels:
                    return "\n".join(labels)
        return None

    return wait_for(find_message, "a message box", timeout)


def unnamed_controls(node, roles):
    """Showing controls of these roles that a screen reader could not name."""
    return [f"{role(n)} in {name(node)!r}" for n in walk(node)
            if role(n) in roles and showing(n) and not name(n).strip()]


def snapshot(pid):
    """Everything a screen reader could read on the program's windows, in reading order."""
    return [(role(n), name(n), description(n), text(n) if role(n) == "text" else "")
            for window in windows(pid) for n in walk(window) if showing(n)]


class Listener:
    """What the program announces from now on, as a screen reader hears it: for each event of the
    kinds given ("focus:", "object:state-changed:selected"...), its kind and the role and name of
    the node it came from. The program sends the events only while someone listens for them."""

    def __init__(self, *kinds):
        self.kinds = kinds
        self.events = []
        pyatspi.Registry.registerEventListener(self._hear, *kinds)

    def _hear(self, event):
        self.events.append((event.type, role(event.source), name(event.source)))

    def heard(self):
        """Everything heard so far, once the events waiting on the bus have come in."""
        context = GLib.MainContext.default()
        while context.pending():
            context.iteration(False)
        return list(self.events)

    def wait_for(self, kind, role_name, called, timeout=STEP_TIMEOUT):
        """Waits until an event of `kind` came from a node of this role and name."""
        wait_for(lambda: any(k.startswith(kind) and r == role_name and n == called
                             for k, r, n in self.heard()),
                 f'"{kind}" from the {role_name} "{called}" (last heard: {self.events[-5:]})',
                 timeout)

    def close(self):
        pyatspi.Registry.deregisterEventListener(self._hear, *self.kinds)
