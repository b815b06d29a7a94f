#!/usr/bin/python3
"""A board as a screen reader meets it, through AT-SPI (pyatspi).

screen_reader_check.py APP MODE

Finds the application APP, its board (a table of 64 cells) and reads every
cell's name, then plays e2-e4 and waits for the move's announcement: the
board's accessible name changes to the move's sentence.

MODE "keys" (the QML example, English): a click on the board gives it the
focus, the keys (sent by xdotool) move the cursor, take the pawn up and put
it down; the cursor's cells must have been focused on the way.
MODE "window" (the main window, German): the board takes no focus; the pawn
is dragged with the mouse (xdotool) and the German sentence is heard.
Exits 0 when all holds, 1 otherwise.
"""
import re
import subprocess
import sys

import pyatspi
from gi.repository import GLib

APP = sys.argv[1]
MODE = sys.argv[2]
GERMAN = MODE == "window"
if GERMAN:
    CELL = re.compile(r"^([a-h][1-8]), (leer|(weißer|weiße|schwarzer|schwarze) "
                      r"(König|Dame|Turm|Läufer|Springer|Bauer))$")
    FIXED = ((0, "a8, schwarzer Turm"), (3, "d8, schwarze Dame"), (36, "e4, leer"),
             (52, "e2, weißer Bauer"), (63, "h1, weißer Turm"))
    TURN = "Weiß am Zug."
    EXPECTED_MOVE = "Weiß: Bauer e2 nach e4"
    PAWN_ON_E4 = "e4, weißer Bauer"
else:
    CELL = re.compile(r"^([a-h][1-8]), (empty|(white|black) (king|queen|rook|bishop|knight|pawn))$")
    FIXED = ((0, "a8, black rook"), (4, "e8, black king"), (36, "e4, empty"),
             (52, "e2, white pawn"), (63, "h1, white rook"))
    TURN = "White to move."
    EXPECTED_MOVE = "White: pawn e2 to e4"
    PAWN_ON_E4 = "e4, white pawn"
failures = []


def fail(message):
    failures.append(message)
    print("FAIL:", message, flush=True)


def find(accessible, test, depth=0):
    if accessible is None or depth > 30:
        return None
    try:
        if test(accessible):
            return accessible
        for child in accessible:
            found = find(child, test, depth + 1)
            if found is not None:
                return found
    except Exception:  # a child that went away while we looked
        return None
    return None


def find_app():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == APP:
            return app
    return None


def is_board(acc):
    return acc.getRole() == pyatspi.ROLE_TABLE and acc.childCount == 64


app = None
board = None
for _ in range(100):
    app = find_app()
    board = find(app, is_board) if app is not None else None
    if board is not None:
        break
    GLib.usleep(200000)
if app is None:
    print("FAIL: no application named", APP, "on the accessibility bus")
    sys.exit(1)
if board is None:
    print("FAIL: the application shows no table of 64 cells")
    sys.exit(1)
print("board:", repr(board.name), "-", board.description)

# The 64 cells, top row first, each named by its square and what stands on it.
names = [board.getChildAtIndex(i).name for i in range(board.childCount)]
squares = set()
for i, name in enumerate(names):
    match = CELL.match(name)
    if not match:
        fail("cell %d is named %r" % (i, name))
    else:
        squares.add(match.group(1))
if len(squares) != 64:
    fail("the cells name %d different squares" % len(squares))
table = board.queryTable()
if (table.nRows, table.nColumns) != (8, 8):
    fail("the table is %d x %d" % (table.nRows, table.nColumns))
for index, expected in FIXED:
    if names[index] != expected:
        fail("cell %d is %r, not %r" % (index, names[index], expected))
if not board.description.endswith(TURN):
    fail("the description %r does not say whose turn it is" % board.description)
focusable = board.getState().contains(pyatspi.STATE_FOCUSABLE)
if focusable == GERMAN:
    fail("the board is %sfocusable" % ("" if focusable else "not "))
print("cells:", ", ".join(names[:8]), "...", names[63])

announced = []
focused = []


def on_event(event):
    try:
        source = event.source
        if event.type.startswith("object:property-change:accessible-name"):
            if source is not None and source.getRole() == pyatspi.ROLE_TABLE:
                # The new name, as the event brought it into the client's
                # cache (the event's own data is the object itself). The
                # computer's reply renames the board again: it comes only
                # after its own glide, time enough to read this one.
                announced.append(source.name)
                print("announced:", source.name, flush=True)
        elif event.type.startswith("object:state-changed:focused") and event.detail1 == 1:
            if source is not None and source.getRole() == pyatspi.ROLE_TABLE_CELL:
                # By its place: its name may already tell of a later move.
                focused.append(source.getIndexInParent())
                print("focus:", source.getIndexInParent(), source.name, flush=True)
    except Exception as error:  # an object gone meanwhile
        print("event not read:", error, flush=True)


def centre(index):
    box = board.getChildAtIndex(index).queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return str(box.x + box.width // 2), str(box.y + box.height // 2)


if GERMAN:
    # The window lets the computer answer at once, and its answer would
    # rename the board before this one's name is read: Black is made a
    # person's, through the radio button "Mensch" of the group "Schwarz",
    # as a screen reader user would press it.
    def black_group(acc):
        return acc.name == "Schwarz" and acc.childCount > 0

    group = find(app, black_group)
    button = find(group, lambda a: a.getRole() == pyatspi.ROLE_RADIO_BUTTON and
                  a.name == "Mensch") if group is not None else None
    if button is None:
        fail("no radio button 'Mensch' for Black")
    else:
        action = button.queryAction()
        for i in range(action.nActions):
            if action.getName(i) in ("press", "click", "Press", "toggle"):
                action.doAction(i)
                break
        else:
            action.doAction(0)
        GLib.usleep(300000)

events = ("object:property-change:accessible-name", "object:state-changed:focused")
pyatspi.Registry.registerEventListener(on_event, *events)
loop = GLib.MainLoop()
e2, e4 = centre(52), centre(36)
if GERMAN:
    # A drag with the mouse, in small steps as a hand moves.
    steps = [["xdotool", "mousemove", e2[0], e2[1], "mousedown", "1"]]
    for i in range(1, 6):
        y = int(e2[1]) + (int(e4[1]) - int(e2[1])) * i // 5
        steps.append(["xdotool", "mousemove", e2[0], str(y)])
    steps.append(["xdotool", "mouseup", "1"])
else:
    steps = [
        # A click on the empty e4 gives the board the focus.
        ["xdotool", "mousemove", e4[0], e4[1], "click", "1"],
        ["xdotool", "key", "--delay", "150", "Right", "Right", "Right", "Right", "Up"],
        ["xdotool", "key", "space"],
        ["xdotool", "key", "--delay", "150", "Up", "Up"],
        ["xdotool", "key", "space"],
    ]


def drive():
    if steps:
        subprocess.run(steps.pop(0), check=True)
        return True
    return False


def finish():
    if EXPECTED_MOVE in announced:
        loop.quit()
        return False
    return True


GLib.timeout_add(2000 if GERMAN else 700, lambda: GLib.timeout_add(150, drive) and False)
GLib.timeout_add(200, finish)
GLib.timeout_add_seconds(30, loop.quit)
loop.run()
pyatspi.Registry.deregisterEventListener(on_event, *events)

if EXPECTED_MOVE not in announced:
    fail("no announcement %r; heard %r" % (EXPECTED_MOVE, announced))
if not GERMAN and not {56, 60, 52, 44, 36} <= set(focused):
    fail("the cursor did not pass a1, e1, e2, e3, e4; focused %r" % focused)
if GERMAN and focused:
    fail("a cell of a board without focus was focused: %r" % focused)
after = board.getChildAtIndex(36).name
if after != PAWN_ON_E4:
    fail("after the move e4 is %r" % after)
if failures:
    sys.exit(1)
print("OK: 64 cells read, e2-e4 played and announced")
