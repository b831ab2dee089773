"""The end of the story: the boss of location 7 falls, the end sequence and the
credits run over the level, and the game returns to the title menu.

The fight is played on a short walled floor of location 7 holding only the
boss (so its teleports stay in view), by a heroine of level 7 with a sword,
mail and potions from a save file the test writes. Two energy potions pay for
the beam, whose picture is checked on the way.
"""
import os
import shutil
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from gamerun import brightness, demo_length, GAME_DIR, GameTest, load_json, read_png, run_game  # noqa: E402
from make_fight_demo import setup_ending  # noqa: E402

DEMO = os.path.join(os.path.dirname(os.path.abspath(__file__)), "demos", "ending_location_7.demo")
SEED = 5
BEAM_FRAME = 90          # the beam pictures are drawn 24..47 frames after the O press at 60
CREDITS_FRAME = 2400     # inside the end sequence's credit pages


class EndingTest(GameTest):
    def setUp(self):
        super().setUp()
        setup_ending(self.dir, os.path.join(GAME_DIR, "res"))

    def test_the_boss_falls_and_the_credits_return_to_the_menu(self):
        # the last input falls soon after the boss does; the sequence's 3000
        # frames follow without any
        frames = demo_length(DEMO) + 3030
        dumps = sorted({20, BEAM_FRAME, CREDITS_FRAME} | set(range(100, frames, 100)) | {frames})
        shots = {"beam": BEAM_FRAME, "credits": CREDITS_FRAME}
        args = ["--seed", str(SEED), "--location", "7", "--demo", DEMO, "--frames", str(frames), "--timedemo"]
        for f in dumps:
            args += ["--dump", "%d:%s" % (f, self.dir.file("d%d.json" % f))]
        for name, f in shots.items():
            args += ["--shot", "%d:%s" % (f, self.dir.file(name + ".png"))]
        r = run_game(self.dir.path, args, self.x.display, timeout=900)
        self.assertEqual(r.returncode, 0, r.stderr.decode(errors="replace"))
        keep = os.environ.get("VELMORA_KEEP_SHOTS")
        if keep:
            for name in shots:
                shutil.copy(self.dir.file(name + ".png"), os.path.join(keep, "ending_%s.png" % name))
        states = {f: load_json(self.dir.file("d%d.json" % f)) for f in dumps}

        start = states[20]
        self.assertEqual(start["locationIndex"], 7)
        self.assertEqual(start["bossCount"], 1)
        self.assertEqual(start["player"]["level"], 7, "the save was read")

        beam = states[BEAM_FRAME]
        self.assertTrue(beam["player"]["skillRay"])

        fell = [f for f in dumps if states[f]["endSequenceActive"]]
        self.assertTrue(fell, "the boss never fell")
        first = fell[0]
        self.assertEqual(states[first]["enemies"]["bosses"][0]["hp"], 0)
        self.assertFalse(any(states[f]["player"]["dead"] for f in dumps if f <= first))
        self.assertEqual(states[first]["gameScreen"], 3, "the sequence runs over the level")

        credits = states[CREDITS_FRAME]
        self.assertTrue(credits["endSequenceActive"])
        self.assertGreater(credits["endSequenceFrames"], 1200)
        w, h, rows = read_png(self.dir.file("credits.png"))
        # a black veil over the level (the HUD stays on top) with one line of
        # white text across the middle
        self.assertLess(brightness(rows, 0, h // 2 - 100, w, h // 2 - 30), 4)
        self.assertLess(brightness(rows, 0, h // 2 + 40, w // 2, h // 2 + 200), 4)
        self.assertGreater(max(max(p) for y in range(h // 2, h // 2 + 24) for p in rows[y]), 200)

        end = states[frames]
        self.assertFalse(end["endSequenceActive"])
        self.assertEqual(end["gameScreen"], 0, "back at the title menu")
        # the menu returned within the sequence's 3000 frames of its start
        self.assertLessEqual(frames - first, 3000 + 100 + 2)


if __name__ == "__main__":
    unittest.main()
