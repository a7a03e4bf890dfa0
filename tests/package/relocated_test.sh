#!/usr/bin/env bash
# The designer host and the package, copied with the platform library into another folder
# (bin/ and lib/ as installed), run there: they find their libraries relative to themselves,
# not in the build folder, and a package named without a folder is found in the program's
# package folder (bin/../lib).
# usage: relocated_test.sh DESIGNHOST LIBVCL30 LIBDATEPANELS
set -euo pipefail
designhost=$1 vcl30=$2 datepanels=$3
build=$(cd "$(dirname "$designhost")/.." && pwd)
moved=$(mktemp -d)
trap 'rm -rf "$moved"' EXIT
mkdir "$moved/bin" "$moved/lib"
cp "$designhost" "$moved/bin/"
cp "$vcl30" "$datepanels" "$moved/lib/"
fail() { echo "FAIL: $*" >&2; exit 1; }

for file in "$moved/bin/designhost" "$moved/lib/$(basename "$datepanels")"; do
  runpath=$(readelf -d "$file" | sed -n 's/.*R\(UN\)\{0,1\}PATH.*\[\(.*\)\]/\2/p')
  echo "$(basename "$file"): RUNPATH $runpath"
  [[ -n $runpath ]] || fail "$file has no RUNPATH"
  case ":$runpath:" in *":/"*) fail "$file has an absolute RUNPATH entry: $runpath" ;; esac
  resolved=$(ldd "$file" | awk '/libvcl30\.so/ { print $3 }')
  [[ -n $resolved ]] && resolved=$(realpath "$resolved")
  echo "  libvcl30.so from $resolved"
  [[ $resolved == "$(realpath "$moved/lib/libvcl30.so")" ]] ||
    fail "$file does not take libvcl30 from $moved/lib"
done

cd "$moved"  # where no package lies: it must come from bin/../lib
output=$(QT_QPA_PLATFORM=offscreen "$moved/bin/designhost" "$(basename "$datepanels")")
echo "$output"
[[ $output == *"Package datepanels ($moved/lib/$(basename "$datepanels"))"* ]] ||
  fail "designhost did not say it opened the package from $moved/lib"
[[ $output != *"$build"* ]] || fail "something still comes from the build folder $build"
echo "ok"
