#!/usr/bin/env bash
# Installs the build with its quick component into a temporary prefix, builds the QML example
# as an outside project against that tree alone, and runs it on the X display (run it under
# tests/common/xvfb-run.sh) with the prefix's QML folder as the only import path added: the
# QQmlApplicationEngine finds the module there, keys move the date and Escape ends the program.
# Usage: install_quick.sh BUILD-DIR SOURCE-DIR QML-FOLDER (Qt's QML folder, relative to a prefix)
set -uo pipefail
build=$(realpath "$1")
source=$(realpath "$2")
qml=$3
source "$(dirname "$0")/../common/scratch.sh"
source "$(dirname "$0")/outside_project.sh"

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/install.log" || fail "install: $(cat "$work/install.log")"
module=$prefix/$qml/CalendarPanel
for f in "$module/qmldir" "$module/libCalendarPanelQuickPlugin.so" "$module/CalendarPanelQuick.qmltypes" \
  "$prefix/lib/libCalendarPanelQuick.so" "$prefix/lib/cmake/CalendarPanel/CalendarPanelQuickTargets.cmake"; do
  [ -e "$f" ] || fail "not installed: $f"
done
links=$(ldd "$module/libCalendarPanelQuickPlugin.so")  # whole: grep -q would cut ldd short
grep -q "libCalendarPanelQuick\.so[.0-9]* => $prefix/" <<<"$links" ||
  fail "the installed plugin does not find the installed library: $links"
# Only the quick component: the module's files and nothing of the widget.
cmake --install "$build" --prefix "$work/component" --component quick >/dev/null || fail "install --component quick"
[ -e "$work/component/$qml/CalendarPanel/qmldir" ] || fail "the quick component lacks the module"
[ -e "$work/component/lib/libCalendarPanelWidget.so" ] && fail "the quick component holds the widget"

bash "$(dirname "$0")/quick_example_against.sh" "$prefix" "$source" "$qml" || exit 1
echo "PASS: the QML module installed into $prefix, the example built against it and driven by keys"
