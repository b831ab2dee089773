"""The heroine crosses every story location from the spawn to the exit flag.

Each demo was recorded with --record while she ran right and hopped over
whatever stood in her way; replayed with the same seed it must bring her
within reach of the flag. The enemies are taken out of a copy of each level
so that the crossing tests the ground, the walls and her movement alone.
"""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from gamerun import demo_length, GameTest, load_json, run_game  # noqa: E402
from heroine_levels import use_levels_without_enemies  # noqa: E402

DEMOS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "demos")


class HeroineCrossingTest(GameTest):
    def setUp(self):
        super().setUp()
        use_levels_without_enemies(self.dir)

    def cross(self, location):
        demo = os.path.join(DEMOS, "crossing_location_%d.demo" % location)
        frames = demo_length(demo) + 240
        args = ["--seed", "5", "--location", str(location), "--demo", demo, "--frames", str(frames)]
        dumps = list(range(10, frames + 1, 10))
        for f in dumps:
            args += ["--dump", "%d:%s" % (f, self.dir.file("d%d.json" % f))]
        r = run_game(self.dir.path, args, self.x.display)
        self.assertEqual(r.returncode, 0, r.stderr.decode(errors="replace"))
        states = [load_json(self.dir.file("d%d.json" % f)) for f in dumps]
        return states

    def check_location(self, location):
        states = self.cross(location)
        first = states[0]
        self.assertEqual(first["locationIndex"], location)
        self.assertEqual(first["skeletonCount"] + first["skeletonWarriorCount"] + first["skeletonArcherCount"]
                         + first["dissenterCount"] + first["bossCount"], 0)
        reached = [s["frame"] for s in states if s["nearEndFlag"]]
        self.assertTrue(reached, "never came within reach of the exit flag; last x %.0f" % states[-1]["player"]["x"])
        start_x = first["player"]["x"]
        at_flag = next(s for s in states if s["nearEndFlag"])
        self.assertGreater(at_flag["player"]["x"], start_x + 4000, "the flag is at the far end")
        for s in states:
            self.assertFalse(s["player"]["dead"], "frame %d" % s["frame"])
            body_bottom = s["player"]["bodyTop"] + s["player"]["bodyHeight"]
            self.assertLess(body_bottom, s["mapBottom"] - s["mapTop"] + 8, "never falls out of the map")

    def test_location_1(self):
        self.check_location(1)

    def test_location_2(self):
        self.check_location(2)

    def test_location_3(self):
        self.check_location(3)

    def test_location_4(self):
        self.check_location(4)

    def test_location_5(self):
        self.check_location(5)

    def test_location_6(self):
        self.check_location(6)

    def test_location_7(self):
        self.check_location(7)


if __name__ == "__main__":
    unittest.main()
