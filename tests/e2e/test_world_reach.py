"""The dead man of location 1 can be searched from the ground beside him.

The heroine's recorded position is the top-left corner of her 600-pixel
picture, far above a body lying on the ground, so reach is measured from
her body; this run walks up to him and presses E.
"""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from gamerun import GameDir, Xserver, load_json, run_game  # noqa: E402
from heroine_levels import use_levels_without_enemies  # noqa: E402

CROSSING = os.path.join(os.path.dirname(__file__), "demos", "crossing_location_1.demo")
# the crossing's frame at which letting go of the keys leaves her sliding to a
# stop beside him
STOP = 248


class DeadManReachTest(unittest.TestCase):
    def test_searching_the_dead_man(self):
        x = Xserver()
        d = GameDir()
        try:
            use_levels_without_enemies(d)
            with open(CROSSING) as f:
                walk = [l for l in f if l.strip() and not l.startswith("#") and int(l.split()[0]) < STOP]
            demo = d.file("search.demo")
            with open(demo, "w") as f:
                f.writelines(walk + ["%d key 100 up\n" % STOP, "%d key 119 up\n" % STOP,
                                     "%d key 101 down\n" % (STOP + 30), "%d key 101 up\n" % (STOP + 32)])
            before, after = d.file("before.json"), d.file("after.json")
            r = run_game(d.path, ["--seed", "5", "--location", "1", "--demo", demo, "--frames", str(STOP + 35),
                                  "--dump", "%d:%s" % (STOP + 29, before), "--dump", "%d:%s" % (STOP + 35, after)],
                         x.display)
            self.assertEqual(r.returncode, 0, r.stderr.decode(errors="replace"))
            self.assertFalse(load_json(before)["deadmanSearchRequest"])
            self.assertTrue(load_json(after)["deadmanSearchRequest"])
        finally:
            d.close()
            x.close()


if __name__ == "__main__":
    unittest.main()
