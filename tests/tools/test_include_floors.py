#!/usr/bin/env python3
"""No include of the game runs from a lower floor to a higher one.

core/ and platform/ include nothing above them, render/ no game folder, and
no game folder the shell in app/ (tools/include_graph.py names the floors).
"""
import os
import subprocess
import sys
import tempfile
import unittest

SOURCE = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
SCRIPT = os.path.join(SOURCE, "tools", "include_graph.py")


def check(root):
    return subprocess.run([sys.executable, SCRIPT, "--check", root], capture_output=True, text=True)


class IncludeFloors(unittest.TestCase):
    def test_the_game_has_no_include_that_runs_up(self):
        run = check(SOURCE)
        self.assertEqual(run.returncode, 0, run.stdout)

    def test_an_include_that_climbs_is_named(self):
        cases = [
            ("core/clock.cpp", "render/draw.h", "core -> render"),
            ("render/draw.cpp", "world/camera.h", "render -> world"),
            ("rpg/shop.cpp", "app/frame.h", "rpg -> app"),
            ("rpg/shop.cpp", "story/scene.h", None),  # between subsystems: allowed
            ("app/frame.cpp", "rpg/shop.h", None),
        ]
        for path, header, arrow in cases:
            with tempfile.TemporaryDirectory() as root:
                os.makedirs(os.path.join(root, os.path.dirname(path)))
                with open(os.path.join(root, path), "w") as f:
                    f.write('#include "platform/system.h"\n#include "%s"\n' % header)
                run = check(root)
                if arrow is None:
                    self.assertEqual((run.returncode, run.stdout), (0, ""), path + " " + header)
                else:
                    self.assertEqual(run.returncode, 1, path)
                    self.assertEqual(run.stdout, arrow + " runs up: " + path + "\n")


if __name__ == "__main__":
    unittest.main()
