#!/usr/bin/env bash
# Builds the Designer plugin and starts Qt 6's Designer with it from the build tree (no install
# needed), on the given forms if any: the calendar is on the widget box's "Samples" page.
# CALPANEL_BUILD_DIR names a build folder that already holds the plugin; without it the default
# preset is configured and the plugin built in build/.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/qt6-tool.sh
build=${CALPANEL_BUILD_DIR:-}
if [ -z "$build" ]; then
  build=$PWD/build
  cmake --preset default >/dev/null
  cmake --build --preset default -j 4 --target calendarpanel_designer
fi
designer=$(qt6_tool designer)
QT_PLUGIN_PATH="$build/plugins" exec "$designer" "$@"
