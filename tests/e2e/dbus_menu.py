#!/usr/bin/python3
"""Reads the menu of the StatusNotifierItem registered on the session bus as a
StatusNotifierItem host does: the item from the watcher, its Menu property, and the
layout over DBusMenu. Prints the tooltip's title, then one line per item:
"label|enabled" or "label|disabled", "-" for a separator.
With --click LABEL it sends that item the "clicked" event a host sends."""
import sys
import time

from gi.repository import Gio, GLib

WATCHER = "org.kde.StatusNotifierWatcher"
ITEM = "org.kde.StatusNotifierItem"
MENU = "com.canonical.dbusmenu"


def call(bus, service, path, interface, method, arguments, reply):
    return bus.call_sync(service, path, interface, method, arguments, GLib.VariantType(reply),
                         Gio.DBusCallFlags.NONE, 5000, None).unpack()


def prop(bus, service, path, interface, name):
    return call(bus, service, path, "org.freedesktop.DBus.Properties", "Get",
                GLib.Variant("(ss)", (interface, name)), "(v)")[0]


def main():
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    items = prop(bus, WATCHER, "/StatusNotifierWatcher", WATCHER, "RegisteredStatusNotifierItems")
    if not items:
        print("no item")
        return 2
    service, _, path = items[0].partition("/")
    path = "/" + path if path else "/StatusNotifierItem"
    menu_path = prop(bus, service, path, ITEM, "Menu")
    tooltip = prop(bus, service, path, ITEM, "ToolTip")
    print("tooltip|" + tooltip[2])
    _, (_, _, children) = call(bus, service, menu_path, MENU, "GetLayout",
                               GLib.Variant("(iias)", (0, -1, [])), "(u(ia{sv}av))")
    by_label = {}
    for child in children:
        item_id, properties, _ = child
        if properties.get("visible", True) is False:
            continue
        if properties.get("type") == "separator":
            print("-")
            continue
        label = properties.get("label", "")
        by_label[label] = item_id
        print(label + ("|enabled" if properties.get("enabled", True) else "|disabled"))
    if len(sys.argv) > 2 and sys.argv[1] == "--click":
        call(bus, service, menu_path, MENU, "Event",
             GLib.Variant("(isvu)", (by_label[sys.argv[2]], "clicked", GLib.Variant("i", 0), int(time.time()))), "()")
    return 0


if __name__ == "__main__":
    sys.exit(main())
