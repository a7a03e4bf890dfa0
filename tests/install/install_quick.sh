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
fail() {
  echo "FAIL: $*"
  exit 1
}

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

cp -r "$source/examples/quick" "$work/example"
cmake -S "$work/example" -B "$work/example-build" -DCMAKE_PREFIX_PATH="$prefix" \
  -DCMAKE_BUILD_TYPE=Release >"$work/configure.log" 2>&1 || fail "configure: $(cat "$work/configure.log")"
cmake --build "$work/example-build" -j 2 >"$work/build.log" 2>&1 || fail "build: $(cat "$work/build.log")"
app=$work/example-build/calendar_quick

export QML_IMPORT_PATH=$prefix/$qml
"$app" 2024-03-10 >"$work/out" 2>"$work/err" &
app_pid=$!
win=$(timeout 10 xdotool search --sync --onlyvisible --pid "$app_pid" | head -n 1)
[ -n "$win" ] || fail "no window of the example: $(cat "$work/err")"
timeout 10 xdotool windowfocus --sync "$win" || fail "cannot focus the window"
sleep 0.3
xdotool key --delay 50 Right Down Escape
for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.05; done
kill -0 "$app_pid" 2>/dev/null && fail "the example did not end after Escape"
wait "$app_pid"
status=$?
[ "$status $(cat "$work/out")" = "0 2024-03-18" ] ||
  fail "Right, Down, Escape gave status $status, '$(cat "$work/out")': $(cat "$work/err")"
echo "PASS: the QML module installed into $prefix, the example built against it and driven by keys"
