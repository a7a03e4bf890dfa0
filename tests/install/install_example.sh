#!/usr/bin/env bash
# Installs the build into a temporary prefix, builds the example as an outside project against
# that tree alone (a copy of examples/, found through CMAKE_PREFIX_PATH, and once more through
# pkg-config), and drives it on the X display (run it under tests/common/xvfb-run.sh): keys move
# the date and Return accepts it, Escape cancels, and the program exits cleanly.
# Usage: install_example.sh BUILD-DIR SOURCE-DIR
set -uo pipefail
build=$(realpath "$1")
source=$(realpath "$2")
source "$(dirname "$0")/../common/scratch.sh"
fail() {
  echo "FAIL: $*"
  exit 1
}

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/install.log" || fail "install: $(cat "$work/install.log")"
for f in include/calpanel/CalendarPanel.h include/calpanel/panel/Calpnl.h lib/libCalpnl.so \
  lib/libvcl30.so lib/libCalendarPanelWidget.so lib/cmake/CalendarPanel/CalendarPanelConfig.cmake \
  lib/pkgconfig/calendarpanel.pc; do
  [ -e "$prefix/$f" ] || fail "not installed: $f"
done
# The Designer plugin (when built) in Qt's plugin folder under the prefix, finding the widget
# library of the prefix.
if [ -e "$build/plugins/designer/libcalendarpanel_designer.so" ]; then
  plugin=$(find "$prefix" -path '*/plugins/designer/libcalendarpanel_designer.so' | head -n 1)
  [ -n "$plugin" ] || fail "the Designer plugin is not installed"
  ldd "$plugin" | grep -q "libCalendarPanelWidget.so => $prefix/" ||
    fail "the installed plugin does not find the installed widget library: $(ldd "$plugin")"
fi
# Text files (headers, CMake and pkg-config files) and the libraries' run paths.
if grep -rlI -e "$source" -e "$build" "$prefix" >"$work/paths" ||
  readelf -d "$prefix"/lib/*.so | grep -E 'RPATH|RUNPATH' | grep -e "$source" -e "$build" >"$work/paths"; then
  fail "the installed tree names the source or build tree: $(cat "$work/paths")"
fi

cp -r "$source/examples" "$work/example"
cmake -S "$work/example" -B "$work/example-build" -DCMAKE_PREFIX_PATH="$prefix" \
  -DCMAKE_BUILD_TYPE=Release >"$work/configure.log" 2>&1 || fail "configure: $(cat "$work/configure.log")"
cmake --build "$work/example-build" -j 4 >"$work/build.log" 2>&1 || fail "build: $(cat "$work/build.log")"
if grep -rl -e "$source" -e "$build/" "$work/example-build" --include=*.txt --include=*.make \
  --include=*.cmake >"$work/paths"; then
  fail "the example's build names the source or build tree: $(cat "$work/paths")"
fi
app=$work/example-build/calendar_dialog

# The same program through pkg-config.
export PKG_CONFIG_PATH=$prefix/lib/pkgconfig
# shellcheck disable=SC2046
c++ -std=c++20 -fPIC -o "$work/calendar_dialog_pc" "$work/example/main.cpp" \
  "$work/example/CalendarDialog.cpp" $(pkg-config --cflags --libs calendarpanel) \
  -Wl,-rpath,"$prefix/lib" 2>"$work/pc.log" || fail "pkg-config build: $(cat "$work/pc.log")"

# Starts the program, waits for its window, sends the keys; prints its status and output.
drive() {
  local program=$1
  shift
  "$program" 2024-03-10 >"$work/out" 2>"$work/err" &
  app_pid=$!
  local win
  win=$(timeout 10 xdotool search --sync --onlyvisible --pid "$app_pid" | head -n 1)
  [ -n "$win" ] || fail "no window of $program: $(cat "$work/err")"
  timeout 10 xdotool windowfocus --sync "$win" || fail "cannot focus the window"
  sleep 0.2
  xdotool key --delay 50 "$@"
  local status
  for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.05; done
  kill -0 "$app_pid" 2>/dev/null && fail "$program did not end after the keys $*"
  wait "$app_pid"
  status=$?
  app_pid=
  echo "$status $(cat "$work/out")"
}

for program in "$app" "$work/calendar_dialog_pc"; do
  result=$(drive "$program" Right Down Return)
  [ "$result" = "0 2024-03-18" ] || fail "$program: Right, Down, Return gave '$result'"
  result=$(drive "$program" Down Escape)
  [ "$result" = "1 " ] || fail "$program: Escape gave '$result'"
done
echo "PASS: installed into $prefix, the example built with CMake and with pkg-config, keys, Return and Escape"
