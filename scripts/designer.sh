#!/usr/bin/env bash
# Builds the Designer plugin and starts Qt Designer with it from the build tree (no install
# needed), on the given forms if any: the calendar is on the widget box's "Samples" page.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset default >/dev/null
cmake --build --preset default -j 4 --target calendarpanel_designer
designer=$(command -v designer || echo /usr/lib/qt6/bin/designer)
QT_PLUGIN_PATH="$PWD/build/plugins" exec "$designer" "$@"
