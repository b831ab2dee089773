#!/usr/bin/env python3
"""Prints the include graph between the game's folders.

Every `#include "folder/file.h"` of a game source that names another folder
is one arrow. Folders stand on floors: core/ and platform/ at the bottom,
render/ above them, the game's subsystems above that and app/ on top. An
arrow that climbs to a higher floor is marked "up"; one between two
subsystems on the same floor is marked "side".

  tools/include_graph.py [ROOT]           the table of arrows with counts
  tools/include_graph.py --files [ROOT]   every arrow that is not down, file by file
  tools/include_graph.py --check [ROOT]   exit 1 when any arrow runs up
"""
import os
import re
import sys
from collections import Counter

FLOORS = {
    "core": 0, "platform": 0,
    "render": 1,
    "world": 2, "player": 2, "enemies": 2, "effects": 2, "story": 2, "rpg": 2, "ui": 2,
    "app": 3,
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"/]+)/[^"]+"')


def arrows(root):
    """(from folder, to folder, file, included header) for every include between folders."""
    found = []
    for folder in sorted(FLOORS):
        top = os.path.join(root, folder)
        if not os.path.isdir(top):
            continue
        for base, _, names in sorted(os.walk(top)):
            for name in sorted(names):
                if not name.endswith((".cpp", ".h")):
                    continue
                path = os.path.join(base, name)
                with open(path, encoding="utf-8", errors="replace") as f:
                    for line in f:
                        m = INCLUDE.match(line)
                        if m and m.group(1) in FLOORS and m.group(1) != folder:
                            found.append((folder, m.group(1), os.path.relpath(path, root),
                                          line.split('"')[1]))
    return found


def direction(source, target):
    if FLOORS[target] > FLOORS[source]:
        return "up"
    if FLOORS[target] == FLOORS[source] and FLOORS[source] == 2:
        return "side"
    return ""


def main(argv):
    args = [a for a in argv if not a.startswith("--")]
    root = args[0] if args else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    found = arrows(root)
    if "--files" in argv:
        for source, target, path, header in found:
            d = direction(source, target)
            if d:
                print(f"{d:4} {path} -> {header}")
        return 0
    counts = Counter((s, t) for s, t, _, _ in found)
    up = [(s, t) for (s, t) in counts if direction(s, t) == "up"]
    if "--check" in argv:
        for s, t in sorted(up):
            files = sorted({p for a, b, p, _ in found if (a, b) == (s, t)})
            print(f"{s} -> {t} runs up: {', '.join(files)}")
        return 1 if up else 0
    print("| from | to | includes | |")
    print("|---|---|---|---|")
    order = sorted(counts, key=lambda st: (FLOORS[st[0]], st[0], FLOORS[st[1]], st[1]))
    for s, t in order:
        print(f"| {s} | {t} | {counts[s, t]} | {direction(s, t)} |")
    side = sum(1 for st in counts if direction(*st) == "side")
    print(f"\n{len(counts)} arrows, {len(up)} up, {side} between subsystems")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
