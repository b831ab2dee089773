"""The heroine fights her way through locations 1 to 7.

A fresh level-1 game plays locations 1 to 3; locations 4 to 6 are played at
level 2, the level she comes to them with (a save file gives it, nothing
equipped), and the boss's location 7 at level 3 with the sword and the two
healing potions found on the way. Each demo was written by make_fight_demo.py (walk right, strike
whatever comes within reach, jump what stops her; from location 3 on also
guard, beat on the warriors' shields, heal) and is replayed here with its
seed on the real levels, enemies and all: at the end every enemy is dead
and she stands at the exit flag, alive. The health she has left says how
dangerous the location is; location 1 may be gentle, the later ones must
hurt.
"""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from gamerun import demo_length, GAME_DIR, GameDir, GameTest, load_json, run_game, Xserver  # noqa: E402
from make_fight_demo import fight_seed, setup_wall_death, write_arrival_save  # noqa: E402

DEMOS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "demos")
SEED = 5


class FightTest(GameTest):
    def fight(self, location, level=1):
        demo = os.path.join(DEMOS, "fight_location_%d.demo" % location)
        if level > 1:
            write_arrival_save(self.dir.file("res"), level, location)
        # the last enemy struck down may still be falling: a skeleton takes
        # 49 frames, the boss 196
        frames = demo_length(demo) + 220
        dumps = [20] + list(range(300, frames, 300)) + [frames]
        args = ["--seed", str(fight_seed(location)), "--location", str(location), "--demo", demo,
                "--frames", str(frames), "--timedemo"]
        for f in dumps:
            args += ["--dump", "%d:%s" % (f, self.dir.file("d%d.json" % f))]
        r = run_game(self.dir.path, args, self.x.display, timeout=1700)
        self.assertEqual(r.returncode, 0, r.stderr.decode(errors="replace"))
        return [load_json(self.dir.file("d%d.json" % f)) for f in dumps]

    def check_location(self, location, least_damage, level=1):
        states = self.fight(location, level)
        first, last = states[0], states[-1]
        self.assertEqual(first["locationIndex"], location)
        self.assertEqual(first["player"]["level"], level)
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

    def test_location_4(self):
        self.check_location(4, 20, level=2)

    def test_location_5(self):
        self.check_location(5, 20, level=2)

    def test_location_6(self):
        self.check_location(6, 20, level=2)

    def test_location_7(self):
        self.check_location(7, 20, level=3)


class DeathBesideTheWallTest(unittest.TestCase):
    """She dies with location 7's end wall at her back, having turned back and
    forth against it, and then lies on the floor: 600 frames without input
    change nothing. (A turn against the wall used to put her inside it, where
    the floor could no longer be found under her and she hung in the air.)"""

    WALL_LEFT = 4 * 1984  # world x of the end wall's face
    FLOOR = 4 * 400       # world y of the arena's floor

    def test_she_lies_on_the_floor(self):
        x = Xserver()
        game = GameDir()
        try:
            setup_wall_death(game, os.path.join(GAME_DIR, "res"))
            demo = os.path.join(DEMOS, "wall_death_location_7.demo")
            # her last key falls as she dies; then she lies there untouched
            frames = demo_length(demo) + 800
            dumps = list(range(20, frames, 20)) + [frames]
            args = ["--seed", str(SEED), "--location", "7", "--demo", demo, "--frames", str(frames), "--timedemo"]
            for f in dumps:
                args += ["--dump", "%d:%s" % (f, game.file("d%d.json" % f))]
            r = run_game(game.path, args, x.display)
            self.assertEqual(r.returncode, 0, r.stderr.decode(errors="replace"))
            states = [load_json(game.file("d%d.json" % f)) for f in dumps]
        finally:
            game.close()
            x.close()
        dead = [s for s in states if s["player"]["dead"]]
        self.assertTrue(dead, "she died")
        died = dead[0]["frame"]
        p = dead[0]["player"]
        self.assertGreater(p["x"] + 560, self.WALL_LEFT - 200, "beside the wall")
        # the fall and the death picture take well under a hundred frames
        resting = [s for s in dead if s["frame"] >= died + 100]
        self.assertGreaterEqual(resting[-1]["frame"] - resting[0]["frame"], 600)
        for s in resting:
            p = s["player"]
            self.assertEqual(p["y"] + 608, self.FLOOR - 1, "on the floor at frame %d" % s["frame"])
            self.assertEqual((p["vy"], p["launched"], p["animFrame"]), (0, 0, 8), "frame %d" % s["frame"])
            self.assertLessEqual(p["x"] + 560, self.WALL_LEFT, "not inside the wall")
            self.assertEqual(p["x"], resting[0]["player"]["x"])


if __name__ == "__main__":
    unittest.main()
