#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks the tree a user gets: versioned shared
# libraries, headers under include/calpanel alone that build in a C++17 project, a CMake package
# that checks the version asked for, each component installable alone; then builds the example
# against that tree and drives it (example_against.sh; run this under tests/common/xvfb-run.sh).
# Usage: install_example.sh BUILD-DIR SOURCE-DIR
set -uo pipefail
build=$(realpath "$1")
source=$(realpath "$2")
source "$(dirname "$0")/../common/scratch.sh"
source "$(dirname "$0")/outside_project.sh"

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
  links=$(ldd "$plugin")  # whole, so that grep -q cannot cut ldd short under pipefail
  grep -q "libCalendarPanelWidget.so.1 => $prefix/" <<<"$links" ||
    fail "the installed plugin does not find the installed widget library: $links"
fi
# Text files (headers, CMake and pkg-config files) and the libraries' run paths.
if grep -rlI -e "$source" -e "$build" "$prefix" >"$work/paths" ||
  readelf -d "$prefix"/lib/*.so | grep -E 'RPATH|RUNPATH' | grep -e "$source" -e "$build" >"$work/paths"; then
  fail "the installed tree names the source or build tree: $(cat "$work/paths")"
fi

# Versioned shared libraries: the SONAME carries the major version.
for library in vcl30 Calpnl CalendarPanelWidget; do
  soname=$(readelf -d "$prefix/lib/lib$library.so" | sed -n 's/.*(SONAME).*\[\(.*\)\]/\1/p')
  [ "$soname" = "lib$library.so.1" ] || fail "lib$library.so has the SONAME '$soname'"
done
# One folder at the top of the include root, and no declaration that needs a resource table of
# the project's own build.
[ "$(ls "$prefix/include")" = calpanel ] || fail "include/ holds $(ls "$prefix/include")"
grep -rl vclModuleResources "$prefix/include" >"$work/paths" &&
  fail "installed headers need a module's resource table: $(cat "$work/paths")"

# An outside project on C++17 that includes every installed header and asks for version 1.0;
# asking for version 99 is refused.
mkdir -p "$work/consumer"
(cd "$prefix/include" && find calpanel -name '*.h' | sed 's/.*/#include <&>/') >"$work/consumer/all.cpp"
echo 'int main() { return 0; }' >>"$work/consumer/all.cpp"
cat >"$work/consumer/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(consumer LANGUAGES CXX)
set(CMAKE_CXX_STANDARD 17)
find_package(CalendarPanel ${WANTED} CONFIG REQUIRED)
add_executable(headers all.cpp)
target_link_libraries(headers PRIVATE CalendarPanel::Widget)
CMAKE
cmake -S "$work/consumer" -B "$work/consumer-build" -DWANTED=1.0 -DCMAKE_PREFIX_PATH="$prefix" \
  >"$work/consumer.log" 2>&1 && cmake --build "$work/consumer-build" >>"$work/consumer.log" 2>&1 ||
  fail "a C++17 project with every installed header: $(cat "$work/consumer.log")"
cmake -S "$work/consumer" -B "$work/consumer-99" -DWANTED=99 -DCMAKE_PREFIX_PATH="$prefix" \
  >"$work/consumer.log" 2>&1 && fail "find_package(CalendarPanel 99) was not refused"

# Each component alone: what it holds, and nothing of the others.
component_holds() {
  local component=$1 want=$2 not=$3 dir=$work/component-$1
  cmake --install "$build" --prefix "$dir" --component "$component" >/dev/null ||
    fail "cannot install the component $component alone"
  local files
  files=$(cd "$dir" && find . -type f -o -type l | sort)
  grep -qE "$want" <<<"$files" || fail "component $component lacks $want: $files"
  grep -E "$not" <<<"$files" && fail "component $component holds files of another"
  true
}
component_holds Runtime 'lib/libvcl30\.so\.1$' 'include/|\.so$|designer|datepanels|bin/'
component_holds Development 'lib/cmake/CalendarPanel/CalendarPanelConfigVersion\.cmake$' \
  '\.so\.|designer|datepanels|bin/'
component_holds DesignTime 'lib/libdatepanels\.so$' 'include/|libvcl30|datedemo|plugins'
component_holds Demo 'bin/datedemo$' 'include/|lib/'
if [ -e "$build/plugins/designer/libcalendarpanel_designer.so" ]; then
  component_holds Designer 'plugins/designer/libcalendarpanel_designer\.so$' 'include/|bin/|libvcl30'
fi

bash "$(dirname "$0")/example_against.sh" "$prefix" "$source" || exit 1
echo "PASS: installed into $prefix: the layout, the components, and the example"
