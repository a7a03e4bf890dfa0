#!/usr/bin/env bash
# The installed tree, moved to another folder after installing: its programs and the package
# find their libraries relative to themselves, not in the build folder, and a package named
# without a folder is found in the program's package folder (bin/../lib).
# usage: relocated_test.sh BUILD-DIR
set -euo pipefail
build=$(realpath "$1")
work=$(realpath "$(mktemp -d)")
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$work/installed" >"$work/install.log" ||
  fail "install: $(cat "$work/install.log")"
moved=$work/moved
mv "$work/installed" "$moved"

for file in bin/designhost bin/datedemo lib/libdatepanels.so; do
  [[ -e $moved/$file ]] || fail "not installed: $file"
  runpath=$(readelf -d "$moved/$file" | sed -n 's/.*R\(UN\)\{0,1\}PATH.*\[\(.*\)\]/\2/p')
  echo "$file: RUNPATH $runpath"
  [[ -n $runpath ]] || fail "$file has no RUNPATH"
  case ":$runpath:" in *":/"*) fail "$file has an absolute RUNPATH entry: $runpath" ;; esac
  resolved=$(ldd "$moved/$file" | awk '/libvcl30\.so/ { print $3 }')
  [[ -n $resolved ]] && resolved=$(realpath "$resolved")
  echo "  libvcl30.so from $resolved"
  [[ $resolved == "$(realpath "$moved/lib/libvcl30.so.1")" ]] || fail "$file does not take libvcl30 from $moved/lib"
done

cd "$work"  # where no package lies: it must come from bin/../lib
output=$(QT_QPA_PLATFORM=offscreen "$moved/bin/designhost" libdatepanels.so)
echo "$output"
[[ $output == *"Package datepanels ($moved/lib/libdatepanels.so)"* ]] ||
  fail "designhost did not say it opened the package from $moved/lib"
[[ $output != *"$build"* ]] || fail "something still comes from the build folder $build"
echo "ok"
