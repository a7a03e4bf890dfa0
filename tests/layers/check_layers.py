#!/usr/bin/env python3
"""Reads the #include lines of every C++ file under ROOT and checks each against the arrows
between layers (arrows.txt beside this script): a file may include its own layer's headers and
those of the layers its row names. Prints every crossing and exits 1 when there is one."""
import re
import sys
from pathlib import Path

DATES = {"vcl/CivilDate.h", "vcl/DateRoutines.h", "vcl/Indexed.h"}
# How headers are spelled, and where they stand in the source tree.
SPELLINGS = [("calpanel/vcl/", "vcl/"), ("calpanel/calendar/", "calendar/"),
             ("calpanel/panel/", "panel/"), ("calpanel/", "widget/calpanel/")]
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)


def read_arrows(path):
    arrows = {}
    for line in path.read_text().splitlines():
        line = line.split("#", 1)[0].strip()
        if line:
            layer, uses = line.split(":", 1)
            arrows[layer.strip()] = set(uses.split()) - {"-"}
    return arrows


def layer_of(path, arrows):
    """The layer of a file given relative to the root: the longest folder of the table."""
    if path in DATES:
        return "dates"
    folders = [layer for layer in arrows if path.startswith(layer + "/")]
    return max(folders, key=len) if folders else None


def target_of(root, source, quote, spelled):
    """The file of the tree an include names, relative to the root; None for a header from
    outside the tree (system, Qt, generated)."""
    if quote == "<":
        return "Qt" if re.match(r"Q[A-Za-z]", spelled) else None
    beside = (root / source).parent / spelled
    if beside.is_file():
        return beside.resolve().relative_to(root.resolve()).as_posix()
    for prefix, folder in SPELLINGS:
        if spelled.startswith(prefix):
            spelled = folder + spelled[len(prefix):]
            break
    return spelled if (root / spelled).is_file() else None


def crossings(root, arrows):
    found = []
    for file in sorted(root.rglob("*")):
        relative = file.relative_to(root).as_posix()
        if file.suffix not in {".h", ".cpp"} or re.match(r"(build[^/]*|\.[^/]*)/", relative):
            continue
        layer = layer_of(relative, arrows)
        if layer is None:
            found.append(f"{relative}: in no layer of the table")
            continue
        allowed = arrows[layer]
        for quote, spelled in INCLUDE.findall(file.read_text(errors="replace")):
            target = target_of(root, relative, quote, spelled)
            if target is None or "*" in allowed:
                continue
            used = target if target == "Qt" else layer_of(target, arrows)
            if used not in allowed | {layer}:
                found.append(f"{relative}: {layer} includes {spelled} ({used})")
    return found


def main():
    root = Path(sys.argv[1])
    found = crossings(root, read_arrows(Path(__file__).with_name("arrows.txt")))
    for line in found:
        print("crossing:", line)
    print(f"{len(found)} crossings" if found else "every include follows the arrows")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
