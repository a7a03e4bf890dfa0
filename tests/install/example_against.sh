#!/usr/bin/env bash
# Builds the examples as an outside project against the calendar panel installed in PREFIX (a
# copy of examples/, found through CMAKE_PREFIX_PATH, or by CMake's own search when PREFIX is
# /usr, and the date dialog once more through pkg-config), and drives the programs on the X
# display (run it under tests/common/xvfb-run.sh): keys move the date and Return accepts it,
# Escape cancels, a date typed into the trip's field is taken, and each program exits cleanly. Nothing of the source tree but examples/ is used.
# Usage: example_against.sh PREFIX SOURCE-DIR
set -uo pipefail
prefix=$1
source=$(realpath "$2")
source "$(dirname "$0")/../common/scratch.sh"
fail() {
  echo "FAIL: $*"
  exit 1
}
search=()
[ "$prefix" = /usr ] || search=(-DCMAKE_PREFIX_PATH="$prefix")

cp -r "$source/examples" "$work/example"
cmake -S "$work/example" -B "$work/example-build" "${search[@]}" \
  -DCMAKE_BUILD_TYPE=Release >"$work/configure.log" 2>&1 || fail "configure: $(cat "$work/configure.log")"
cmake --build "$work/example-build" -j 4 >"$work/build.log" 2>&1 || fail "build: $(cat "$work/build.log")"
if grep -rl -e "$source/" "$work/example-build" --include=*.txt --include=*.make \
  --include=*.cmake >"$work/paths"; then
  fail "the example's build names the source tree: $(cat "$work/paths")"
fi
app=$work/example-build/calendar_dialog

# The same program through pkg-config.
[ "$prefix" = /usr ] || export PKG_CONFIG_PATH=$prefix/lib/pkgconfig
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
# The trip: the last day typed into its field (Tab reaches it), Return ends the dialog.
trip=$work/example-build/trip_dialog
result=$(drive "$trip" Tab 2 0 2 4 minus 0 3 minus 1 2 Return)
[ "$result" = "0 2024-03-10 2024-03-12" ] || fail "$trip: a typed last day gave '$result'"
result=$(drive "$trip" Return)
[ "$result" = "0 2024-03-10 open" ] || fail "$trip: Return gave '$result'"
echo "PASS: the examples against $prefix, built with CMake and with pkg-config: keys, Return and Escape"
