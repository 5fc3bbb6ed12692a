# SPDX-License-Identifier: MIT

"""Prints what window_rows.sh observes of the running program, read over
AT-SPI: the focused control, the focused box's selection, both boxes' texts
and the error box's message. The controls are found by the names that the
form description gives them to assistive technology.

Usage: /usr/bin/python3 atspi_state.py DESCRIPTION (for pyatspi), inside the
program's D-Bus session, the program started with
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1.
"""
import json
import sys

import pyatspi

description = json.load(open(sys.argv[1]))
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
print(focus)
print(selection)
print(text("EditThisYear"))
print(text("EditNextYear"))
print(alert.description if alert else "none")
