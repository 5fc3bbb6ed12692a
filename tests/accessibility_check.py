# SPDX-License-Identifier: MIT

"""Reads the running program over AT-SPI, as a screen reader would: the
names of its boxes and button, and the error box as an alert with its text.
Keys are typed with xdotool, so the program is used as a person uses it.

Run with Debian's /usr/bin/python3 (for pyatspi), inside a D-Bus session and
an X session, after starting the program with
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1.

Usage: accessibility_check.py CAPTION TITLE (the main window's caption and
the application's title)
"""
import subprocess
import sys
import time

import pyatspi

passes = 0
failures = 0


caption, title = sys.argv[1:3]


def check(what, condition):
    global passes, failures
    if condition:
        passes += 1
        print("ok:", what)
    else:
        failures += 1
        print("FAILED:", what)


def retry(find, seconds=15.0):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        try:
            found = find()
        except Exception:  # The tree changes under us while it is read.
            found = None
        if found:
            return found
        time.sleep(0.2)
    return None


def application(name):
    desktop = pyatspi.Registry.getDesktop(0)
    return next((app for app in desktop if app and app.name == name), None)


def descendants(root, role):
    return pyatspi.utils.findAllDescendants(root, lambda node: node.getRole() == role)


def names(nodes):
    return sorted(node.name for node in nodes)


app = retry(lambda: application(title))
check(f"the application is listed as {title}", app is not None)
if app is None:
    print(f"{passes} passed, {failures + 1} failed")
    sys.exit(1)

frame = retry(lambda: next((w for w in app if w.getRole() == pyatspi.ROLE_FRAME), None))
check(f"the main window is a frame captioned {caption}",
      frame is not None and frame.name == caption)
boxes = retry(lambda: descendants(frame, pyatspi.ROLE_TEXT) or None) or []
check("the boxes say what they hold", names(boxes) == ["年（整数で入力）", "来年を示す文"])
buttons = descendants(frame, pyatspi.ROLE_PUSH_BUTTON)
check("the button is named 来年", names(buttons) == ["来年"])

subprocess.run(["xdotool", "type", "--delay", "50", "98x"], check=True)
subprocess.run(["xdotool", "key", "Tab", "Tab", "Return"], check=True)


def alert():
    return next((w for w in app if w.getRole() == pyatspi.ROLE_ALERT), None)


box = retry(alert)
check("the error box is an alert", box is not None)
if box is not None:
    check(f"the alert is captioned {title}", box.name == title)
    check("the alert carries the message",
          box.description == "'98x' は整数ではありません.")
    subprocess.run(["xdotool", "key", "Return"], check=True)
    check("the alert goes when the box is closed",
          retry(lambda: alert() is None or None, 5) is not None)

print(f"{passes} passed, {failures} failed")
sys.exit(1 if failures else 0)
