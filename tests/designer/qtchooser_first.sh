#!/usr/bin/env bash
# scripts/designer.sh on a machine where qtchooser's designer comes first on PATH (as with Qt 5's
# tools installed): the script must still start Qt 6's Designer with the plugin of the build
# folder. Run it under tests/common/xvfb-run.sh.
# Usage: qtchooser_first.sh SOURCE-DIR BUILD-DIR FORM.ui
set -euo pipefail
source=$1 build=$2 form=$3
fake=$(mktemp -d)
trap 'rm -rf "$fake"' EXIT
# What qtchooser's link answers when no Qt installation is chosen.
cat >"$fake/designer" <<'SH'
#!/bin/sh
echo "designer: could not find a Qt installation of ''" >&2
exit 1
SH
chmod +x "$fake/designer"
export PATH=$fake:$PATH CALPANEL_BUILD_DIR=$build
designer --version 2>/dev/null && { echo "FAIL: the stand-in designer is not first on PATH"; exit 1; }
bash "$(dirname "$0")/designer_smoke.sh" "$build/plugins/designer/libcalendarpanel_designer.so" \
  "$form" - - bash "$source/scripts/designer.sh"
