# SPDX-License-Identifier: MIT

"""Prints what window_rows.sh observes of the running program, read over
AT-SPI: the focused control, the focused box's selection, the button as
drawn, both boxes' texts, the lower box's caret and scrolling, and the error
box's message. The controls are found by the names that the form
description gives them to assistive technology.

Qt tells assistive technology nothing of the default-button frame, which the
program draws without making the button the window's default one; the frame
is read from the screen instead, against a picture of the plain button.

Usage: /usr/bin/python3 atspi_state.py DESCRIPTION PLAIN_BUTTON (for
pyatspi), inside the program's D-Bus session, the program started with
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1. With --keep-plain-button first, it
saves the button as drawn now as PLAIN_BUTTON and prints nothing, or fails
while the upper box does not have the focus yet.
"""
import json
import re
import subprocess
import sys

import pyatspi

keep_plain = sys.argv[1] == "--keep-plain-button"
description_path, plain_path = sys.argv[2:4] if keep_plain else sys.argv[1:3]

description = json.load(open(description_path))
names = {}
for component in description["components"]:
    properties = component["properties"]
    names[properties.get("AccessibleName") or properties.get("Caption")] = component["name"]

desktop = pyatspi.Registry.getDesktop(0)
app = next(app for app in desktop if app and app.name == "Nextyear")
frame = next(window for window in app if window.getRole() == pyatspi.ROLE_FRAME)
alert = next((window for window in app if window.getRole() == pyatspi.ROLE_ALERT), None)
controls = {names[node.name]: node for node in
            pyatspi.utils.findAllDescendants(frame, lambda node: node.name in names)}


def extents(name):
    return controls[name].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)


def picture(name):
    """The control as the screen shows it: its width, height and RGB bytes."""
    place = extents(name)
    shot = subprocess.run(
        ["import", "-window", "root", "-crop",
         f"{place.width}x{place.height}+{place.x}+{place.y}", "+repage",
         "-depth", "8", "ppm:-"], check=True, capture_output=True).stdout
    # A binary PPM: P6, width, height and largest value, one blank after each.
    header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+\d+\s", shot)
    return int(header[1]), int(header[2]), shot[header.end():]


def framed(plain):
    """Whether the button's outer edge, two pixels deep, differs from the
    plain button's on a third of its pixels or more: the default frame is
    drawn there, while hover, press and label leave the edge as it is."""
    width, height, pixels = picture("ButtonNext")
    if (width, height) != plain[:2]:
        return True
    edge = [(x, y) for y in range(height) for x in range(width)
            if min(x, y, width - 1 - x, height - 1 - y) < 2]
    changed = 0
    for x, y in edge:
        at = 3 * (y * width + x)
        if max(abs(a - b) for a, b in zip(pixels[at:at + 3], plain[2][at:at + 3])) > 24:
            changed += 1
    return 3 * changed >= len(edge)


if keep_plain:
    # Only once the window has given the first control the focus is it
    # drawn in full.
    if not controls["EditThisYear"].getState().contains(pyatspi.STATE_FOCUSED):
        sys.exit(1)
    width, height, pixels = picture("ButtonNext")
    with open(plain_path, "wb") as saved:
        saved.write(b"%d %d\n" % (width, height) + pixels)
    sys.exit(0)
with open(plain_path, "rb") as saved:
    size, pixels = saved.read().split(b"\n", 1)
    plain = (*map(int, size.split()), pixels)


def text(name):
    shown = controls[name].queryText().getText(0, -1)
    return shown if shown else "(empty)"


focus = next((name for name, node in controls.items()
              if node.getState().contains(pyatspi.STATE_FOCUSED)), "none")
selection = "none"
if focus in controls and controls[focus].getRole() == pyatspi.ROLE_TEXT:
    box = controls[focus].queryText()
    if box.getNSelections():
        start, end = box.getSelection(0)
        if start != end:
            selection = "all" if (start, end) == (0, box.characterCount) else "part"
lower = controls["EditNextYear"].queryText()
# The character at the left of the box's text area is the first shown: a
# box scrolled past its start has a later one there.
place = extents("EditNextYear")
first_shown = lower.getOffsetAtPoint(place.x + 4, place.y + place.height // 2,
                                     pyatspi.DESKTOP_COORDS)
print(focus)
print(selection)
print("framed" if framed(plain) else "plain")
print(text("EditThisYear"))
print(text("EditNextYear"))
print(lower.caretOffset)
print("start" if first_shown <= 0 else "later")
print(alert.description if alert else "none")
