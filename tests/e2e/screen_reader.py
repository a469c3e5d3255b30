#!/usr/bin/python3
"""Reads a running program's windows over AT-SPI as a screen reader does. Given the
program's process id, prints the name of every label that is showing, one a line. With
--listen SECONDS it then listens that long for accessible-name changes of the program's
objects and prints each new name as "changed|name"."""
import sys

import pyatspi
from gi.repository import GLib


def program(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for application in desktop:
        if application is not None and application.get_process_id() == pid:
            return application
    return None


def showing_labels(node, into, depth=0):
    if node is None or depth > 40:
        return
    states = node.getState()
    if node.getRole() == pyatspi.ROLE_LABEL and states.contains(pyatspi.STATE_SHOWING):
        into.append(node.name)
    for child in node:
        showing_labels(child, into, depth + 1)


def main():
    pid = int(sys.argv[1])
    application = program(pid)
    if application is None:
        print("no application")
        return 2
    labels = []
    for window in application:
        showing_labels(window, labels)
    for name in labels:
        print(name.replace("\n", " / "))
    if len(sys.argv) > 3 and sys.argv[2] == "--listen":
        def changed(event):
            try:
                if event.host_application.get_process_id() == pid:
                    print("changed|" + event.source.name.replace("\n", " / "), flush=True)
            except Exception:  # an object gone by the time the event is read
                pass
        pyatspi.Registry.registerEventListener(changed, "object:property-change:accessible-name")
        GLib.timeout_add(int(float(sys.argv[3]) * 1000), pyatspi.Registry.stop)
        pyatspi.Registry.start()
    return 0


if __name__ == "__main__":
    sys.exit(main())
