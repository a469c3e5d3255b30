#!/usr/bin/python3
"""Finds a showing object of a running program over AT-SPI, as a screen reader walks the
tree. Given the program's process id and the object's name, prints
"x y width height|name|description" of the first match (screen coordinates), or nothing."""
import sys

import pyatspi


def program(pid):
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None and application.get_process_id() == pid:
            return application
    return None


def find(node, name, depth=0):
    if node is None or depth > 40:
        return None
    if node.getState().contains(pyatspi.STATE_SHOWING) and node.name == name:
        return node
    for child in node:
        found = find(child, name, depth + 1)
        if found is not None:
            return found
    return None


def main():
    application = program(int(sys.argv[1]))
    if application is None:
        return 2
    for window in application:
        node = find(window, sys.argv[2])
        if node is None:
            continue
        box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        text = lambda value: (value or "").replace("\n", " / ")
        print(f"{box.x} {box.y} {box.width} {box.height}|{text(node.name)}|{text(node.description)}")
        return 0
    return 1


if __name__ == "__main__":
    sys.exit(main())
