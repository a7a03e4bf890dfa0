#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, skipping those already there.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  qt6-base-dev          # Widgets, Test, the offscreen and xcb platforms, BMP and PNG
  qt6-tools-dev qt6-tools-dev-tools libqt6opengl6-dev designer-qt6  # the Designer plugin
  libxcursor1           # loaded by Qt's xcb platform at run time, not a package dependency
  fonts-dejavu-core     # the sans-serif face the panels draw with
  libicu-dev            # the locales' week data for the widget, and the week-number tests
  libgtest-dev libbenchmark-dev
  xvfb xauth xdotool    # a real X display for the end-to-end tests
  dbus at-spi2-core python3-pyatspi  # the accessibility bus and a screen reader's client
  clang libclang-rt-dev # the form reader's fuzz target (libFuzzer)
  clang-format          # the style test
  dpkg-dev              # dpkg-shlibdeps, for the dependencies of the Debian packages
  python3-dev python3-pyqt6 pyqt6-dev pyqt6-dev-tools sip-tools python3-pyqtbuild  # PyQt6
  python3-pytest        # the Python module's tests
  qt6-declarative-dev qt6-declarative-dev-tools  # the QML module, qmltestrunner, qmllint
  qml6-module-qtquick qml6-module-qtquick-window qml6-module-qtquick-layouts
  qml6-module-qttest qml6-module-qtqml-workerscript  # the QML tests and the example
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all ${#packages[@]} packages are installed"
  exit 0
fi

echo "setup: installing ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
  echo "setup: cannot install ${missing[*]}: run this as root (sudo bash scripts/setup.sh)" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
if ! apt-get update -qq || ! apt-get install -y -qq --no-install-recommends "${missing[@]}"; then
  echo "setup: apt-get could not install ${missing[*]}; see its messages above" >&2
  exit 1
fi
