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
source "$(dirname "$0")/outside_project.sh"
build_outside examples/quick 2
app=$work/example-build/calendar_quick

if [ "$prefix" = /usr ]; then unset QML_IMPORT_PATH; else export QML_IMPORT_PATH=$prefix/$qml; fi
got=$(drive "$app" 2024-03-10 -- Right Down Escape) || { echo "$got"; exit 1; }
[ "$got" = "0 2024-03-18" ] || fail "Right, Down, Escape gave status and output '$got': $(cat "$work/err")"
got=$(drive "$app" --range 2024-03-10 -- shift+Right shift+Down Escape) || { echo "$got"; exit 1; }
[ "$got" = "0 2024-03-10 2024-03-18" ] ||
  fail "--range with Shift+Right, Shift+Down, Escape gave '$got': $(cat "$work/err")"
echo "PASS: the QML example built against $prefix and driven by keys, with a range too"
