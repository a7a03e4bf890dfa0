#!/usr/bin/env bash
# Sourced by the scripts: qt6_tool NAME prints the path of Qt 6's own NAME (designer, uic, ...),
# from the folder qtpaths6 names for Qt 6's host tools, else /usr/lib/qt6/bin. Never a bare name
# from PATH: there qtchooser's links or Qt 5's tools may come first.
qt6_tool() {
  local bins=
  if command -v qtpaths6 >/dev/null; then bins=$(qtpaths6 --query QT_HOST_BINS 2>/dev/null); fi
  [ -x "$bins/$1" ] || bins=/usr/lib/qt6/bin
  [ -x "$bins/$1" ] || { echo "no Qt 6 $1 (looked in Qt 6's host tools and $bins)" >&2; return 1; }
  echo "$bins/$1"
}
