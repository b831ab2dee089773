"""Enemies in real levels: created from the markers, fighting the heroine,
hurt by her sweeps, bleeding particles and numbers, and the rain."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from gamerun import GameDir, GameTest, load_json, run_game, Xserver  # noqa: E402

KEY_D, KEY_J = 100, 106


class EnemiesTest(GameTest):
    def play(self, location, demo_lines, frames, dump_every):
        demo = self.dir.file("input.demo")
        with open(demo, "w") as f:
            f.write("\n".join(demo_lines) + "\n")
        dumps = list(range(dump_every, frames, dump_every))
        args = ["--seed", "5", "--frames", str(frames), "--location", str(location), "--demo", demo]
        for d in dumps:
            args += ["--dump", "%d:%s" % (d, self.dir.file("d%d.json" % d))]
        r = run_game(self.dir.path, args, self.x.display)
        self.assertEqual(r.returncode, 0, r.stderr.decode(errors="replace"))
        return [load_json(self.dir.file("d%d.json" % d)) for d in dumps]

    @staticmethod
    def records(state):
        return [r for table in state["enemies"].values() for r in table]

    def test_every_enemy_has_its_kind_values_and_a_registry_id(self):
        states = self.play(7, [], 40, 20)
        s = states[-1]
        ids = sorted(r["id"] for r in self.records(s))
        self.assertEqual(ids, list(range(len(ids))))
        self.assertEqual(s["enemySerial"], len(ids))
        self.assertEqual(s["bossCount"], len(s["enemies"]["bosses"]))
        for r in s["enemies"]["bosses"]:
            self.assertEqual((r["maxHp"], r["attackDamage"]), (150, 5))
        level1 = {"skeletons": (20, 3), "skeletonWarriors": (30, 3), "skeletonArchers": (15, 2),
                  "dissenters": (20, 2)}
        for table, (hp, damage) in level1.items():
            for r in s["enemies"][table]:
                self.assertEqual((r["maxHp"], r["attackDamage"]), (hp, damage), table)
                self.assertTrue(-20 <= r["depthOffset"] <= 28)
        self.assertFalse(s["allEnemiesDefeated"])

    def test_a_skeleton_comes_close_and_strikes_twice_per_swing(self):
        # a few steps to the right, then she stands still and takes the blows
        states = self.play(7, ["30 key %d down" % KEY_D, "60 key %d up" % KEY_D], 300, 5)
        hp = [s["player"]["hp"] for s in states]
        self.assertLess(hp[-1], hp[0])
        losses = [a - b for a, b in zip(hp, hp[1:]) if a != b]
        self.assertGreaterEqual(len(losses), 2)
        attackers = [r for s in states for r in s["enemies"]["skeletons"] if r["attackState"] and r["frame"] >= 5]
        self.assertTrue(attackers, "a skeleton swung at her")

    def test_her_blows_hurt_enemies_with_numbers_and_particles_in_the_rain(self):
        lines = ["30 key %d down" % KEY_D]
        for f in range(40, 900, 12):
            lines += ["%d key %d down" % (f, KEY_J), "%d key %d up" % (f + 4, KEY_J)]
        states = self.play(2, lines, 700, 3)
        hurt = [r for r in self.records(states[-1]) if r["hp"] < r["maxHp"]]
        self.assertTrue(hurt, "some enemy lost hit points")
        self.assertTrue(any(s["damageNumberCount"] > 0 for s in states))
        self.assertTrue(any(s["hitParticles"]["live"] > 0 for s in states))
        self.assertTrue(all(s["rainActive"] for s in states))
        self.assertGreater(states[-1]["rainParticles"]["live"], 0, "landing drops splash")
        flashed = [r for s in states for r in self.records(s) if r["flashTimer"] > 0]
        self.assertTrue(flashed)


if __name__ == "__main__":
    unittest.main()
