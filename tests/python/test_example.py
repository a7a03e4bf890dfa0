"""The example scripts beside the C++ examples, on the X display (run under xvfb-run.sh): both
date dialogs show the same window, pixel for pixel, and the dialogs of each pair take keys,
Return and Escape alike."""
import os
import subprocess
import sys
import time

import pytest
from PyQt6.QtGui import QGuiApplication, QImage

CPP = os.environ["CALPANEL_EXAMPLE_CPP"]
SCRIPT = os.environ["CALPANEL_EXAMPLE_PY"]
SHOTS = os.environ["CALPANEL_SHOTS"]
PROGRAMS = {"cpp": [CPP], "python": [sys.executable, SCRIPT]}
TRIPS = {"cpp": [os.environ["CALPANEL_TRIP_CPP"]],
         "python": [sys.executable, os.environ["CALPANEL_TRIP_PY"]]}

pytestmark = pytest.mark.skipif(os.environ.get("QT_QPA_PLATFORM") != "xcb",
                                reason="needs an X display (xvfb-run.sh)")


class Dialog:
    """An example program started on 10 March 2024, its window found and focused."""

    def __init__(self, command):
        self.process = subprocess.Popen(command + ["2024-03-10"], text=True,
                                        stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid",
                                str(self.process.pid)], capture_output=True, text=True,
                               timeout=20)
        assert found.stdout.split(), f"no window of {' '.join(command)}"
        self.window = int(found.stdout.split()[0])
        subprocess.run(["xdotool", "windowfocus", "--sync", str(self.window)], check=True,
                       timeout=10)
        time.sleep(0.3)  # the repaint that shows the focus

    def keys(self, *keys):
        """Sends the keys; the program's status and output once it has ended."""
        subprocess.run(["xdotool", "key", "--delay", "50", *keys], check=True)
        out, _ = self.process.communicate(timeout=10)
        return self.process.returncode, out.strip()

    def picture(self):
        """The window once it has settled: two grabs a moment apart alike."""
        screen = QGuiApplication.primaryScreen()
        previous = None
        for _ in range(50):
            picture = screen.grabWindow(self.window).toImage().convertToFormat(
                QImage.Format.Format_RGB32)
            if picture == previous:
                break
            previous = picture
            time.sleep(0.1)
        return picture

    def end(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()


@pytest.fixture
def start(app):
    dialogs = []

    def started(command):
        dialogs.append(Dialog(command))
        return dialogs[-1]

    yield started
    for dialog in dialogs:
        dialog.end()


def test_the_script_shows_the_dialog_of_the_cpp_example(start):
    pictures = {}
    for program in PROGRAMS:
        dialog = start(PROGRAMS[program])
        pictures[program] = dialog.picture()
        pictures[program].save(os.path.join(SHOTS, f"calendar-dialog-{program}.png"))
        assert dialog.keys("Escape") == (1, "")
    assert not pictures["cpp"].isNull() and pictures["cpp"].width() > 160
    assert pictures["python"] == pictures["cpp"], f"see the pictures in {SHOTS}"


@pytest.mark.parametrize("program", PROGRAMS)
@pytest.mark.parametrize("keys, result", [(("Right", "Down", "Return"), (0, "2024-03-18")),
                                          (("Down", "Escape"), (1, ""))])
def test_keys_pick_a_date_and_escape_cancels(start, program, keys, result):
    assert start(PROGRAMS[program]).keys(*keys) == result


TYPED_LAST_DAY = ("Tab", "2", "0", "2", "4", "minus", "0", "3", "minus", "1", "2", "Return")


@pytest.mark.parametrize("program", TRIPS)
@pytest.mark.parametrize("keys, result", [
    (TYPED_LAST_DAY, (0, "2024-03-10 2024-03-12")),
    (("alt+Down", "Right", "Return", "Return"), (0, "2024-03-11 open")),
    (("Return",), (0, "2024-03-10 open")),
    (("Escape",), (1, "")),
], ids=["typed-last-day", "first-day-from-the-popup", "return", "escape"])
def test_the_trip_dialogs_take_typed_and_picked_days_alike(start, program, keys, result):
    assert start(TRIPS[program]).keys(*keys) == result
