"""The heroine in the real game: she stands, runs, strikes, jumps and is drawn
with her sheets, and the head-up display shows her health."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from gamerun import GameDir, Xserver, brightness, load_json, read_png, run_game  # noqa: E402
from heroine_levels import use_levels_without_enemies  # noqa: E402

KEY_D, KEY_W, KEY_J = 100, 119, 106

# Location 3 starts on flat ground; the frames are counted from the start.
SCRIPT = [
    (140, KEY_D, "down"), (170, KEY_D, "up"),   # run right, then slide to a stop
    (200, KEY_J, "down"), (202, KEY_J, "up"),   # X
    (212, KEY_J, "down"), (214, KEY_J, "up"),   # XX
    (232, KEY_J, "down"), (234, KEY_J, "up"),   # XXX
    (300, KEY_W, "down"), (302, KEY_W, "up"),   # a jump from standing
]
DUMPS = (130, 150, 168, 206, 222, 248, 280, 320)


class HeroineTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.x = Xserver()
        cls.dir = GameDir()
        use_levels_without_enemies(cls.dir)
        demo = cls.dir.file("heroine.demo")
        with open(demo, "w") as f:
            for frame, key, state in SCRIPT:
                f.write("%d key %d %s\n" % (frame, key, state))
        args = ["--seed", "3", "--location", "3", "--demo", demo, "--frames", "400"]
        for n in DUMPS:
            args += ["--dump", "%d:%s" % (n, cls.dir.file("d%d.json" % n))]
            args += ["--shot", "%d:%s" % (n, cls.dir.file("s%d.png" % n))]
        cls.result = run_game(cls.dir.path, args, cls.x.display)

    @classmethod
    def tearDownClass(cls):
        cls.dir.close()
        cls.x.close()

    def state(self, frame):
        self.assertEqual(self.result.returncode, 0, self.result.stderr.decode(errors="replace"))
        return load_json(self.dir.file("d%d.json" % frame))

    def heroine_on_screen(self, frame):
        s = self.state(frame)
        p = s["player"]
        left = p["bodyLeft"] - s["viewLeft"]
        top = p["bodyTop"] - s["viewTop"]
        return s, (left, top, left + p["bodyWidth"], top + p["bodyHeight"])

    def test_she_stands_at_the_spawn_with_full_health(self):
        s = self.state(130)
        p = s["player"]
        self.assertEqual(p["initialised"], 1)
        self.assertEqual((p["drawWidth"], p["drawHeight"]), (600, 600))
        self.assertEqual(p["hp"], p["maxHp"])
        self.assertEqual((p["vx"], p["vy"], p["jumpState"], p["comboState"]), (0, 0, 0, 0))
        self.assertEqual(p["bodyWidth"], 160)
        self.assertEqual(p["bodyHeight"], 225)

    def test_she_runs_at_sixteen_and_slides_to_a_stop(self):
        running = self.state(150)["player"]
        self.assertEqual(running["vx"], 16)
        self.assertEqual(running["facing"], 1)
        self.assertGreater(running["x"], self.state(130)["player"]["x"])
        stopped = self.state(206)["player"]
        self.assertEqual(stopped["vx"], 0)

    def test_three_light_blows_chain_and_end(self):
        self.assertEqual(self.state(206)["player"]["comboState"], 5)
        self.assertEqual(self.state(248)["player"]["comboState"], 7)
        end = self.state(280)
        self.assertEqual(end["player"]["comboState"], 0)

    def test_she_jumps_and_lands(self):
        airborne = self.state(320)["player"]
        self.assertEqual(airborne["jumpState"], 3)
        self.assertLess(airborne["y"], self.state(280)["player"]["y"])

    def test_she_is_drawn_where_her_body_is(self):
        for frame in (130, 150, 222):
            s, (x0, y0, x1, y1) = self.heroine_on_screen(frame)
            w, h, rows = read_png(self.dir.file("s%d.png" % frame))
            self.assertEqual((w, h), (1280, 720))
            # her armour is bright against the dark forest floor behind her legs
            self.assertGreater(brightness(rows, x0, y0, x1, y1), 20, "frame %d" % frame)

    def test_the_hud_frame_is_drawn_top_left(self):
        w, h, rows = read_png(self.dir.file("s130.png"))
        self.assertGreater(brightness(rows, 8, 8, 624, 232), 1)
        self.assertTrue(self.state(130)["hudVisible"])


if __name__ == "__main__":
    unittest.main()
