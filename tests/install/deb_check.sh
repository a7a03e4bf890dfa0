#!/usr/bin/env bash
# The Debian packages: made by CPack from a release build, they hold no test, benchmark or debug
# information; installed with apt-get on a throwaway root (an overlay over this machine's own
# root, its changes in memory and gone at the end: this machine's /usr is not touched), the
# example builds there against /usr with find_package and with pkg-config and runs on Xvfb, the
# QML example (where the QML module is built) too, its module found in Qt's own QML folder
# without QML_IMPORT_PATH, the Python module (where built) imports and runs the Python trip
# dialog there (example_against.sh), and Designer opens the plugin
# from Qt's own plugin folder, without QT_PLUGIN_PATH.
# Exits 77 (skipped), saying why, when the machine gives no throwaway root.
# Usage: deb_check.sh RELEASE-BUILD-DIR SOURCE-DIR
set -uo pipefail
skip() {
  echo "SKIP: the Debian packages' check: $*"
  exit 77
}
fail() {
  echo "FAIL: $*"
  exit 1
}

# On the throwaway root: install the packages and use them as a user would.
if [ "${1:-}" = --inside ]; then
  source=/mnt/source
  cd /mnt/debs
  DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends ./*.deb \
    >/tmp/apt.log 2>&1 || fail "apt-get install: $(tail -n 20 /tmp/apt.log)"
  echo "installed: $(ls /mnt/debs)"
  bash "$source/tests/common/xvfb-run.sh" bash "$source/tests/install/example_against.sh" /usr \
    "$source" || fail "the example against the installed packages"
  if ls /mnt/debs/qml6-module-calendarpanel_*.deb >/dev/null 2>&1; then
    [ -n "$(find /usr/lib -path '*/qt6/qml/CalendarPanel/qmldir')" ] ||
      fail "the QML module is not in Qt's QML folder"
    env -u QML_IMPORT_PATH bash "$source/tests/common/xvfb-run.sh" \
      bash "$source/tests/install/quick_example_against.sh" /usr "$source" - ||
      fail "the QML example against the installed packages"
    echo "the QML module loads from its package into the QML example"
  fi
  if ls /mnt/debs/python3-calendarpanel_*.deb >/dev/null 2>&1; then
    QT_QPA_PLATFORM=offscreen python3 -c 'from PyQt6.QtWidgets import QApplication
from calendarpanel import CalendarPanel
app = QApplication([])
assert CalendarPanel().sizeHint().width() == 160' || fail "the Python module from its package"
    echo "the Python module imports from its package and makes a calendar"
  fi
  if ! ls /mnt/debs/calendarpanel-designer-plugin_*.deb >/dev/null 2>&1; then
    echo "no Designer plugin built: Designer not tried"
    exit 0
  fi
  plugin=$(find /usr/lib -path '*/qt6/plugins/designer/libcalendarpanel_designer.so' | head -n 1)
  [ -n "$plugin" ] || fail "the plugin is not in Qt's plugin folder"
  designer=$(source "$source/scripts/qt6-tool.sh" && qt6_tool designer) || fail "no Qt 6 Designer"
  env -u QT_PLUGIN_PATH bash "$source/tests/common/xvfb-run.sh" \
    bash "$source/tests/designer/designer_smoke.sh" "$plugin" "$source/tests/designer/CalendarForm.ui" \
    - - "$designer" || fail "Designer with the installed plugin"
  exit 0
fi

build=$(realpath "$1")
source=$(realpath "$2")
[ "$(id -u)" -eq 0 ] || skip "a throwaway root needs root"
unshare --mount --propagation private true 2>/dev/null || skip "no mount namespace (unshare)"
grep -qw overlay /proc/filesystems || modprobe overlay 2>/dev/null ||
  skip "the kernel has no overlay file system"
grep -q '^CMAKE_BUILD_TYPE:STRING=Release$' "$build/CMakeCache.txt" || fail "$build is no release build"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$build" && cpack -G DEB -B "$work/debs") >"$work/cpack.log" 2>&1 ||
  fail "cpack: $(tail -n 20 "$work/cpack.log")"
rm -rf "$work/debs/_CPack_Packages"
for deb in "$work"/debs/*.deb; do dpkg-deb -x "$deb" "$work/contents"; done
(cd "$work/contents" && find . -type f | sort) >"$work/files"
grep -E '_tests?$|_bench$|/(screen_grab|calendar_startup|testmain)' "$work/files" &&
  fail "the packages hold test or benchmark programs"
while read -r file; do
  grep -q '\.debug_info' <<<"$(readelf -S "$work/contents/$file" 2>/dev/null)" &&
    fail "$file holds debug information"
done <"$work/files"

# The throwaway root: this machine's root below, a memory file system above for what changes.
mkdir -p "$work/root" "$work/changes"
unshare --mount --propagation private bash -c '
  set -e
  work=$1 source=$2 script=$3
  mount -t tmpfs -o size=2g tmpfs "$work/changes"
  mkdir "$work/changes/upper" "$work/changes/work"
  mount -t overlay overlay \
    -o "lowerdir=/,upperdir=$work/changes/upper,workdir=$work/changes/work" "$work/root" || exit 90
  mount -t proc proc "$work/root/proc"
  mount --rbind /dev "$work/root/dev"
  mkdir -p "$work/root/mnt/debs" "$work/root/mnt/source"
  mount --bind "$work/debs" "$work/root/mnt/debs"
  mount --bind -o ro "$source" "$work/root/mnt/source"
  exec chroot "$work/root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root TMPDIR=/tmp \
    timeout 600 bash "/mnt/source/$script" --inside
' check "$work" "$source" tests/install/deb_check.sh
status=$?
[ $status -eq 90 ] && skip "no overlay over this machine's root"
[ $status -eq 0 ] || fail "on the throwaway root (exit $status)"
echo "PASS: the Debian packages install on a throwaway root; the examples and Designer use them"
