"""The module installed into a scratch prefix imports from there alone, with the widget library
of that prefix; its component holds the module and its stub, in the folder where the prefix's
Python looks."""
import os
import subprocess
import sys
import sysconfig

import pytest

BUILD = os.environ["CALPANEL_BUILD_DIR"]
SITE = os.environ["CALPANEL_PYTHON_INSTALL_DIR"]
CMAKE = os.environ["CALPANEL_CMAKE"]
SITE_DIR_SCRIPT = os.environ["CALPANEL_SITE_DIR_SCRIPT"]

CHECK = """
import calendarpanel
from PyQt6.QtCore import QDate
from PyQt6.QtWidgets import QApplication
app = QApplication([])
calendar = calendarpanel.CalendarPanel(selectedDate=QDate(2024, 3, 10))
assert calendar.selectedDate() == QDate(2024, 3, 10)
print(calendarpanel.__file__)
print(*[line.split()[-1] for line in open("/proc/self/maps") if "libCalendarPanelWidget" in line][:1])
"""


def install(prefix, *component):
    subprocess.run([CMAKE, "--install", BUILD, "--prefix", str(prefix), *component], check=True,
                   capture_output=True)


def test_the_module_imports_from_the_installed_prefix_alone(tmp_path):
    prefix = tmp_path / "prefix"
    install(prefix)
    env = {key: value for key, value in os.environ.items()
           if key not in ("PYTHONPATH", "LD_LIBRARY_PATH")}
    env.update(PYTHONPATH=str(prefix / SITE), QT_QPA_PLATFORM="offscreen")
    result = subprocess.run([sys.executable, "-s", "-c", CHECK], env=env, capture_output=True,
                            text=True, cwd=tmp_path)
    assert result.returncode == 0, result.stderr
    module, library = result.stdout.split()
    assert module.startswith(str(prefix / SITE) + os.sep)
    assert library.startswith(str(prefix) + os.sep), library


def test_the_python_component_holds_the_module_and_its_stub(tmp_path):
    install(tmp_path, "--component", "python")
    files = sorted(str(path.relative_to(tmp_path)) for path in tmp_path.rglob("*")
                   if path.is_file())
    module = "calendarpanel" + sysconfig.get_config_var("EXT_SUFFIX")
    assert files == sorted(os.path.join(SITE, name) for name in (module, "calendarpanel.pyi"))


@pytest.mark.parametrize("prefix", ["/usr", "/usr/local"])
def test_under_the_system_prefixes_the_folder_is_one_python_searches(prefix):
    if "deb_system" not in sysconfig.get_scheme_names():
        pytest.skip("not Debian's Python")
    site = subprocess.run([sys.executable, SITE_DIR_SCRIPT, prefix], check=True,
                          capture_output=True, text=True).stdout.strip()
    assert "dist-packages" in site
    assert os.path.join(prefix, site) in sys.path
