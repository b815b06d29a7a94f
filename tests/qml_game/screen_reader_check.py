#!/usr/bin/python3
"""The QML game as a screen reader meets it, through AT-SPI (pyatspi).

Finds the application, its board (a table of 64 cells) and reads every
cell's name; then plays e2-e4 with keys sent by xdotool (a click on the board
first gives it the focus) and waits for the move's announcement: the board's
accessible name changes to the move's sentence. The cursor's cell must have
been focused on the way. Exits 0 when all holds, 1 otherwise.
"""
import re
import subprocess
import sys

import pyatspi
from gi.repository import GLib

APP = sys.argv[1] if len(sys.argv) > 1 else "qml_game"
CELL = re.compile(r"^([a-h][1-8]), (empty|(white|black) (king|queen|rook|bishop|knight|pawn))$")
EXPECTED_MOVE = "White: pawn e2 to e4"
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
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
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
for index, expected in ((0, "a8, black rook"), (4, "e8, black king"), (36, "e4, empty"),
                        (52, "e2, white pawn"), (63, "h1, white rook")):
    if names[index] != expected:
        fail("cell %d is %r, not %r" % (index, names[index], expected))
if not board.description.endswith("White to move."):
    fail("the description %r does not say whose turn it is" % board.description)
print("cells:", ", ".join(names[:8]), "...", names[63])

# Plays e2-e4 by keys and listens.
announced = []
focused = []


def on_event(event):
    try:
        source = event.source
        if event.type.startswith("object:property-change:accessible-name"):
            if source is not None and source.getRole() == pyatspi.ROLE_TABLE:
                # The new name, as the event brought it into the client's cache.
                announced.append(source.name)
                print("announced:", source.name, flush=True)
        elif event.type.startswith("object:state-changed:focused") and event.detail1 == 1:
            if source is not None and source.getRole() == pyatspi.ROLE_TABLE_CELL:
                focused.append(source.name)
                print("focus:", source.name, flush=True)
    except Exception as error:  # an object gone meanwhile
        print("event not read:", error, flush=True)


pyatspi.Registry.registerEventListener(on_event, "object:property-change:accessible-name",
                                       "object:state-changed:focused")
loop = GLib.MainLoop()
e4 = board.getChildAtIndex(36).queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
steps = [
    # A click on the empty e4 gives the board the focus.
    ["xdotool", "mousemove", str(e4.x + e4.width // 2), str(e4.y + e4.height // 2), "click", "1"],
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


GLib.timeout_add(700, drive)
GLib.timeout_add(200, finish)
GLib.timeout_add_seconds(30, loop.quit)
loop.run()
pyatspi.Registry.deregisterEventListener(on_event, "object:property-change:accessible-name",
                                         "object:state-changed:focused")

if EXPECTED_MOVE not in announced:
    fail("no announcement %r; heard %r" % (EXPECTED_MOVE, announced))
if "e2, white pawn" not in focused:
    fail("the cursor never focused e2; focused %r" % focused)
after = board.getChildAtIndex(36).name
if after != "e4, white pawn":
    fail("after the move e4 is %r" % after)
if failures:
    sys.exit(1)
print("OK: 64 cells read, e2-e4 played by keys and announced")
