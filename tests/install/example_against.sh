#!/usr/bin/env bash
# Builds the examples as an outside project against the calendar panel installed in PREFIX (a
# copy of examples/, found through CMAKE_PREFIX_PATH, or by CMake's own search when PREFIX is
# /usr, and the date dialog once more through pkg-config), and drives the programs on the X
# display (run it under tests/common/xvfb-run.sh): keys move the date and Return accepts it,
# Escape cancels, a date typed into the trip's field or picked in its popup is taken, in the C++
# trip and (with the Python module installed, run by $CALPANEL_PYTHON3 or python3) the Python
# one, and each program exits cleanly. Nothing of the source tree but examples/ is used.
# Usage: example_against.sh PREFIX SOURCE-DIR
set -uo pipefail
prefix=$1
source=$(realpath "$2")
source "$(dirname "$0")/../common/scratch.sh"
source "$(dirname "$0")/outside_project.sh"
build_outside examples 4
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


for program in "$app" "$work/calendar_dialog_pc"; do
  result=$(drive "$program" 2024-03-10 -- Right Down Return)
  [ "$result" = "0 2024-03-18" ] || fail "$program: Right, Down, Return gave '$result'"
  result=$(drive "$program" 2024-03-10 -- Down Escape)
  [ "$result" = "1 " ] || fail "$program: Escape gave '$result'"
done
# The trip, in C++ and, where the Python module is installed, in Python: the last day typed into
# its field (Tab reaches it), the first day taken from its popup by keys, Return ends the dialog.
trips=("$work/example-build/trip_dialog")
python=${CALPANEL_PYTHON3:-python3}
site=
[ "$prefix" = /usr ] || site=$(find "$prefix" -name 'calendarpanel.*.so' -printf '%h\n' | head -n 1)
if [ -n "$site" ] || { [ "$prefix" = /usr ] && "$python" -c 'import calendarpanel' 2>/dev/null; }; then
  [ -z "$site" ] || export PYTHONPATH=$site
  trips+=("$python $work/example/python/trip_dialog.py")
else
  echo "no Python module in $prefix: the Python trip dialog not tried"
fi
for trip in "${trips[@]}"; do
  # shellcheck disable=SC2086  # the Python trip is the interpreter and its script
  result=$(drive $trip 2024-03-10 -- Tab 2 0 2 4 minus 0 3 minus 1 2 Return)
  [ "$result" = "0 2024-03-10 2024-03-12" ] || fail "$trip: a typed last day gave '$result'"
  # shellcheck disable=SC2086
  result=$(drive $trip 2024-03-10 -- alt+Down Right Return Return)
  [ "$result" = "0 2024-03-11 open" ] || fail "$trip: a day from the popup gave '$result'"
  # shellcheck disable=SC2086
  result=$(drive $trip 2024-03-10 -- Return)
  [ "$result" = "0 2024-03-10 open" ] || fail "$trip: Return gave '$result'"
done
echo "PASS: the examples against $prefix, built with CMake and with pkg-config, and ${#trips[@]} trip dialogs: keys, Return and Escape"
