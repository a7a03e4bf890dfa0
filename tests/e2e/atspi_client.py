#!/usr/bin/env python3
"""A screen reader's view of the demo: finds its calendar table over AT-SPI, reads the selected
day's name, presses Right with xdotool and reads the new name. Usage: atspi_client.py PID.
Prints what it reads; exits 0 when both names are the expected dates, 1 otherwise."""
import datetime
import subprocess
import sys
import time

import pyatspi


def wait_for(what, find, seconds=15):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = find()
        if found:
            return found
        time.sleep(0.1)
    sys.exit(f"FAIL: no {what} after {seconds} s")


def app_of(pid):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def table_of(node):
    if node.getRole() == pyatspi.ROLE_TABLE:
        return node
    for child in node:
        found = child and table_of(child)
        if found:
            return found
    return None


def selected_day(table):
    for child in table:
        if child and child.getRole() == pyatspi.ROLE_TABLE_CELL and \
                child.getState().contains(pyatspi.STATE_SELECTED):
            return child.name
    return None


def long_date(day):  # the C locale's long date
    return f"{day:%A}, {day.day} {day:%B} {day.year}"


def main():
    pid = int(sys.argv[1])
    app = wait_for("application with pid %d on the accessibility bus" % pid, lambda: app_of(pid))
    table = wait_for("calendar table", lambda: table_of(app))
    today = datetime.date.today()
    print(f"table \"{table.name}\" with {table.childCount} children")
    expected = table.name == f"{today:%B} {today.year}"
    name = wait_for("selected day", lambda: selected_day(table))
    print(f"selected: {name}")
    expected &= name == long_date(today)

    window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(pid)],
                            capture_output=True, text=True, timeout=10).stdout.split()
    if not window:
        sys.exit("FAIL: no window of the demo")
    subprocess.run(["xdotool", "windowfocus", "--sync", window[0]], check=True, timeout=10)
    subprocess.run(["xdotool", "key", "Right"], check=True, timeout=10)
    tomorrow = long_date(today + datetime.timedelta(days=1))
    name = wait_for("new selected day", lambda: (selected_day(table) or "") == tomorrow and
                    tomorrow, seconds=10)
    print(f"after Right: {name}")
    return 0 if expected else 1


if __name__ == "__main__":
    sys.exit(main())
