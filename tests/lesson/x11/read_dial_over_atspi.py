#!/usr/bin/python3
"""Reads a movable clock over the accessibility bus, as a screen reader on Debian does.

Usage: read_dial_over_atspi.py PID CLOCK_NAME

Finds the dial whose name starts with CLOCK_NAME in the application of process PID, through the
registry of the accessibility bus, and says on standard output, one line each, tab-separated:

    dial <name> <description>     what a screen reader reads for the dial
    listening                     the dial's change events are listened to
    changes <count> <last data>   after a line on standard input: the change events heard
    dial <name> <description>     the dial read again

A line "error <what>" and status 1 say what could not be done.
"""

import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

# Long enough for a loaded machine; a bus that answers never waits this long.
FIND_SECONDS = 20
CHANGE_SECONDS = 20
CHANGE_EVENT = "object:property-change:accessible-name"


def fail(what):
    print("error\t" + what, flush=True)
    sys.exit(1)


def application_of(pid):
    desktop = Atspi.get_desktop(0)
    for index in range(desktop.get_child_count()):
        application = desktop.get_child_at_index(index)
        if application is not None and application.get_process_id() == pid:
            return application
    return None


def find_dial(node, name):
    if node.get_role() == Atspi.Role.DIAL and node.get_name().startswith(name):
        return node
    for index in range(node.get_child_count()):
        child = node.get_child_at_index(index)
        found = find_dial(child, name) if child is not None else None
        if found is not None:
            return found
    return None


def wait_for(find, seconds):
    """Asks again until `find` answers: the application registers once its window is up."""
    deadline = GLib.get_monotonic_time() + seconds * 1_000_000
    while True:
        found = find()
        if found is not None or GLib.get_monotonic_time() > deadline:
            return found
        GLib.usleep(100_000)


def read(dial):
    # Fresh from the application, not from what the library kept of an earlier answer.
    dial.clear_cache()
    return "dial\t{}\t{}".format(dial.get_name(), dial.get_description())


def main():
    if len(sys.argv) != 3:
        fail("usage: read_dial_over_atspi.py PID CLOCK_NAME")
    pid = int(sys.argv[1])
    name = sys.argv[2]

    application = wait_for(lambda: application_of(pid), FIND_SECONDS)
    if application is None:
        fail("no application of process {} on the accessibility bus".format(pid))
    dial = wait_for(lambda: find_dial(application, name), FIND_SECONDS)
    if dial is None:
        fail("no dial named {} in the application".format(name))
    print(read(dial), flush=True)

    heard = []
    loop = GLib.MainLoop()

    def on_change(event):
        if event.source is not None and event.source.path == dial.path:
            data = event.any_data
            heard.append(data if isinstance(data, str) else "")
            loop.quit()

    listener = Atspi.EventListener.new(on_change)
    listener.register(CHANGE_EVENT)
    # One call answered by the application after it has been told of the listener, so that
    # it sends the changes from now on.
    read(dial)
    print("listening", flush=True)

    if not sys.stdin.readline():
        fail("standard input closed before the hands moved")
    if not heard:
        GLib.timeout_add_seconds(CHANGE_SECONDS, loop.quit)
        loop.run()
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)
    print("changes\t{}\t{}".format(len(heard), heard[-1] if heard else ""), flush=True)
    print(read(dial), flush=True)


if __name__ == "__main__":
    main()
