"""A fresh level-1 heroine fights her way through locations 1 to 3.

Each demo was written by make_fight_demo.py (walk right, strike whatever
comes within reach, jump what stops her; in location 3 also guard, beat on
the warriors' shields, heal) and is replayed here with its seed
on the real levels, enemies and all: at the end every enemy is dead and she
stands at the exit flag, alive. The health she has left says how dangerous
the location is; location 1 may be gentle, the later ones must hurt.
"""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from gamerun import GameDir, Xserver, load_json, run_game  # noqa: E402

DEMOS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "demos")
SEED = 5


def demo_length(path):
    last = 0
    with open(path) as f:
        for line in f:
            line = line.split("#")[0].split()
            if line:
                last = max(last, int(line[0]))
    return last


class FightTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.x = Xserver()

    @classmethod
    def tearDownClass(cls):
        cls.x.close()

    def setUp(self):
        self.dir = GameDir()

    def tearDown(self):
        self.dir.close()

    def fight(self, location):
        demo = os.path.join(DEMOS, "fight_location_%d.demo" % location)
        # the last enemy struck down needs 49 frames to finish falling
        frames = demo_length(demo) + 60
        dumps = [20] + list(range(300, frames, 300)) + [frames]
        args = ["--seed", str(SEED), "--location", str(location), "--demo", demo, "--frames", str(frames),
                "--timedemo"]
        for f in dumps:
            args += ["--dump", "%d:%s" % (f, self.dir.file("d%d.json" % f))]
        r = run_game(self.dir.path, args, self.x.display, timeout=1700)
        self.assertEqual(r.returncode, 0, r.stderr.decode(errors="replace"))
        return [load_json(self.dir.file("d%d.json" % f)) for f in dumps]

    def check_location(self, location, least_damage):
        states = self.fight(location)
        first, last = states[0], states[-1]
        self.assertEqual(first["locationIndex"], location)
        self.assertEqual(first["player"]["level"], 1, "a fresh game")
        enemies = [e for kind in first["enemies"].values() for e in kind]
        self.assertGreater(len(enemies), 0)
        self.assertFalse(first["allEnemiesDefeated"])
        for s in states:
            self.assertFalse(s["player"]["dead"], "frame %d" % s["frame"])
        self.assertTrue(last["allEnemiesDefeated"], [(k, e["x"], e["hp"]) for k, t in last["enemies"].items()
                                                     for e in t if e["hp"] > 0])
        self.assertTrue(all(e["dead"] for kind in last["enemies"].values() for e in kind))
        self.assertTrue(last["nearEndFlag"], "ends at the flag; x %.0f" % last["player"]["x"])
        self.assertGreater(last["player"]["x"], first["player"]["x"] + 4000)
        lowest = min(s["player"]["hp"] for s in states)
        self.assertGreaterEqual(first["player"]["maxHp"] - lowest, least_damage, "the enemies must be a threat")

    def test_location_1(self):
        self.check_location(1, 0)

    def test_location_2(self):
        self.check_location(2, 5)

    def test_location_3(self):
        self.check_location(3, 10)


if __name__ == "__main__":
    unittest.main()
