#!/usr/bin/env bash
# The layer check catches crossings: on a copy of the tree's C++ files, each include of the table
# added to its file in turn must be reported, naming the file and the header.
# Usage: crossings_caught.sh SOURCE-DIR
set -uo pipefail
source_dir=$1
checker=$(dirname "$0")/check_layers.py
source "$(dirname "$0")/../common/scratch.sh"
tree=$work/tree
mkdir "$tree"
(cd "$source_dir" && find . \( -name 'build*' -o -name '.?*' \) -prune -o \
  \( -name '*.h' -o -name '*.cpp' \) -print0 | tar --null -T - -cf -) | tar -C "$tree" -xf - ||
  { echo "FAIL: cannot copy the tree"; exit 1; }
python3 "$checker" "$tree" >/dev/null || { echo "FAIL: the copy has crossings already"; exit 1; }

status=0
while IFS='|' read -r file include; do
  cp "$tree/$file" "$work/saved"
  echo "$include" >>"$tree/$file"
  if python3 "$checker" "$tree" >"$work/out"; then
    echo "FAIL: $file with $include passed the check"
    status=1
  elif ! grep -qF "crossing: $file: " "$work/out" ||
    ! grep -qF " includes $(sed -E 's/.*[<"]([^">]+)[">].*/\1/' <<<"$include") " "$work/out"; then
    echo "FAIL: $file with $include: the report does not name them: $(cat "$work/out")"
    status=1
  fi
  cp "$work/saved" "$tree/$file"
done <<'CASES'
calendar/Holidays.cpp|#include "calpanel/panel/Calpnl.h"
calendar/Holidays.cpp|#include "calpanel/vcl/System.h"
calendar/Holidays.cpp|#include "../panel/Calpnl.h"
calendar/MonthGrid.h|#include <QString>
vcl/DateRoutines.h|#include "calpanel/vcl/Text.h"
vcl/Classes.cpp|#include "calpanel/calendar/MonthGrid.h"
vcl/Classes.cpp|#include <QWidget>
panel/Layout.cpp|#include "calpanel/CalendarPanel.h"
designer/CalendarPanelPlugin.cpp|#include "calpanel/vcl/qt/Bitmap.h"
designer/CalendarPanelPlugin.cpp|#include "calpanel/vcl/Resources.h"
package/host/designhost.cpp|#include "calpanel/panel/Calpnl.h"
demo/Unit1.cpp|#include "calpanel/vcl/qt/HostWidget.h"
CASES
[ $status -eq 0 ] && echo "PASS: every crossing of the table is reported"
exit $status
