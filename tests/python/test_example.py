"""The example script beside the C++ example, on the X display (run under xvfb-run.sh): both
show the same dialog, pixel for pixel, and both take keys, Return and Escape alike."""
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

pytestmark = pytest.mark.skipif(os.environ.get("QT_QPA_PLATFORM") != "xcb",
                                reason="needs an X display (xvfb-run.sh)")


class Dialog:
    """An example program started on 10 March 2024, its window found and focused."""

    def __init__(self, program):
        self.process = subprocess.Popen(PROGRAMS[program] + ["2024-03-10"], text=True,
                                        stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid",
                                str(self.process.pid)], capture_output=True, text=True,
                               timeout=20)
        assert found.stdout.split(), f"no window of {' '.join(PROGRAMS[program])}"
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

    def started(program):
        dialogs.append(Dialog(program))
        return dialogs[-1]

    yield started
    for dialog in dialogs:
        dialog.end()


def test_the_script_shows_the_dialog_of_the_cpp_example(start):
    pictures = {}
    for program in PROGRAMS:
        dialog = start(program)
        pictures[program] = dialog.picture()
        pictures[program].save(os.path.join(SHOTS, f"calendar-dialog-{program}.png"))
        assert dialog.keys("Escape") == (1, "")
    assert not pictures["cpp"].isNull() and pictures["cpp"].width() > 160
    assert pictures["python"] == pictures["cpp"], f"see the pictures in {SHOTS}"


@pytest.mark.parametrize("program", PROGRAMS)
@pytest.mark.parametrize("keys, result", [(("Right", "Down", "Return"), (0, "2024-03-18")),
                                          (("Down", "Escape"), (1, ""))])
def test_keys_pick_a_date_and_escape_cancels(start, program, keys, result):
    assert start(program).keys(*keys) == result
