#!/usr/bin/env bash
# Builds the QML example as an outside project against the calendar panel installed in PREFIX (a
# copy of examples/quick, found through CMAKE_PREFIX_PATH, or by CMake's own search when PREFIX
# is /usr) and runs it on the X display (run it under tests/common/xvfb-run.sh): the
# QQmlApplicationEngine finds the module in PREFIX's QML folder, the only import path added
# (none for /usr, where Qt's own folder holds it), keys move the date (with --range, Shift and
# the keys extend a range) and Escape ends the program.
# Usage: quick_example_against.sh PREFIX SOURCE-DIR QML-FOLDER (Qt's, relative to a prefix)
set -uo pipefail
prefix=$1
source=$(realpath "$2")
qml=$3
source "$(dirname "$0")/../common/scratch.sh"
fail() {
  echo "FAIL: $*"
  exit 1
}
search=()
[ "$prefix" = /usr ] || search=(-DCMAKE_PREFIX_PATH="$prefix")

cp -r "$source/examples/quick" "$work/example"
cmake -S "$work/example" -B "$work/example-build" "${search[@]}" \
  -DCMAKE_BUILD_TYPE=Release >"$work/configure.log" 2>&1 || fail "configure: $(cat "$work/configure.log")"
cmake --build "$work/example-build" -j 2 >"$work/build.log" 2>&1 || fail "build: $(cat "$work/build.log")"
app=$work/example-build/calendar_quick

if [ "$prefix" = /usr ]; then unset QML_IMPORT_PATH; else export QML_IMPORT_PATH=$prefix/$qml; fi
# Runs the example with the arguments, sends the keys and Escape, and prints its status and
# output.
drive() {
  local keys=$1
  shift
  "$app" "$@" >"$work/out" 2>"$work/err" &
  local app_pid=$!
  local win
  win=$(timeout 10 xdotool search --sync --onlyvisible --pid "$app_pid" | head -n 1)
  [ -n "$win" ] || fail "no window of the example: $(cat "$work/err")"
  timeout 10 xdotool windowfocus --sync "$win" || fail "cannot focus the window"
  sleep 0.3
  # shellcheck disable=SC2086 # the keys are words
  xdotool key --delay 50 $keys Escape
  for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.05; done
  kill -0 "$app_pid" 2>/dev/null && fail "the example did not end after Escape"
  wait "$app_pid"
  echo "$? $(cat "$work/out")"
}
got=$(drive "Right Down" 2024-03-10) || { echo "$got"; exit 1; }
[ "$got" = "0 2024-03-18" ] || fail "Right, Down, Escape gave status and output '$got': $(cat "$work/err")"
got=$(drive "shift+Right shift+Down" --range 2024-03-10) || { echo "$got"; exit 1; }
[ "$got" = "0 2024-03-10 2024-03-18" ] ||
  fail "--range with Shift+Right, Shift+Down, Escape gave '$got': $(cat "$work/err")"
echo "PASS: the QML example built against $prefix and driven by keys, with a range too"
