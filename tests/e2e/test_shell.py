"""The real game: splash, hand-over to the menu, the harness options."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from gamerun import brightness, GameDir, GameTest, load_json, read_png, run_game, run_heard, Xserver  # noqa: E402


class ShellTest(GameTest):
    def run_frames(self, *args):
        r = run_game(self.dir.path, ["--seed", "7"] + list(args), self.x.display)
        self.assertEqual(r.returncode, 0, r.stderr.decode(errors="replace"))
        return r

    def test_splash_fades_in_then_hands_over_to_the_menu(self):
        shots = {f: self.dir.file("shot%d.png" % f) for f in (30, 120, 240, 300, 420, 480)}
        args = []
        for f, p in shots.items():
            args += ["--shot", "%d:%s" % (f, p)]
        for f in (479, 480):
            args += ["--dump", "%d:%s" % (f, self.dir.file("dump%d.json" % f))]
        self.run_frames("--frames", "480", *args)

        def centre(frame):
            w, h, rows = read_png(shots[frame])
            self.assertEqual((w, h), (1280, 720))
            # the middle of both splash pictures
            return brightness(rows, 440, 300, 840, 420)

        self.assertLess(centre(30), centre(120), "the maker's mark fades in")
        self.assertLess(centre(240), 1.0, "frame 240 shows neither picture")
        self.assertLess(centre(300), centre(420), "the title fades in")
        self.assertGreater(centre(420), 10)
        self.assertEqual(load_json(self.dir.file("dump479.json"))["gameScreen"], 5)
        menu = load_json(self.dir.file("dump480.json"))
        self.assertEqual(menu["gameScreen"], 0)
        self.assertEqual(menu["frame"], 480)
        self.assertEqual(menu["splashFrames"], 480.0)
        self.assertTrue(menu["musicCurrentIsMenu"])
        self.assertTrue(menu["musicMenuPlaying"])
        self.assertGreater(centre(480), 10, "the menu is drawn on frame 480")

    def test_recorded_demo_replays_to_the_same_state(self):
        demo = self.dir.file("input.demo")
        with open(demo, "w") as f:
            f.write("# a few keys and a click\n"
                    "3 key 100 down\n5 key 100 up\n6 special 3 down\n6 special 3 up\n"
                    "8 motion 640 360\n9 mouse 0 down 640 360\n9 mouse 0 up 640 360\n"
                    "10 key 226 down\n12 key 226 up\n")
        first = self.dir.file("first.json")
        self.run_frames("--frames", "20", "--demo", demo, "--dump", "20:" + first)
        self.assertFalse(load_json(first)["hudVisible"], "F3 from the demo reached the game")
        # a recording made while replaying is empty (real input is ignored);
        # replaying the file itself with the same seed must give the same state
        second = self.dir.file("second.json")
        self.run_frames("--frames", "20", "--demo", demo, "--dump", "20:" + second)
        self.assertEqual(load_json(first), load_json(second))

    def test_recording_of_real_input_replays_exactly(self):
        import subprocess
        import time
        from gamerun import GAME
        rec = self.dir.file("rec.demo")
        live = self.dir.file("live.json")
        env = dict(os.environ, DISPLAY=self.x.display, ALSOFT_DRIVERS="null")
        game = subprocess.Popen([os.path.abspath(GAME), "--seed", "7", "--frames", "300", "--record", rec,
                                 "--dump", "300:" + live], cwd=self.dir.path, env=env)
        try:
            wid = subprocess.run(["xdotool", "search", "--sync", "--name", "Velmora"], env=env, timeout=60,
                                 stdout=subprocess.PIPE).stdout.split()[0]
            time.sleep(0.5)
            for key in ("d", "F3", "a", "space"):
                subprocess.run(["xdotool", "key", "--window", wid, key], env=env, timeout=20, stderr=subprocess.DEVNULL)
                time.sleep(0.2)
            subprocess.run(["xdotool", "mousemove", "--window", wid, "300", "200", "click", "1"], env=env, timeout=20, stderr=subprocess.DEVNULL)
            self.assertEqual(game.wait(timeout=120), 0)
        finally:
            if game.poll() is None:
                game.kill()
        with open(rec) as f:
            events = [l for l in f if l.strip() and not l.startswith("#")]
        self.assertTrue(any(" special 3 down" in l for l in events), events)
        self.assertTrue(any(" key 100 down" in l for l in events), events)
        replay = self.dir.file("replay.json")
        self.run_frames("--frames", "300", "--demo", rec, "--dump", "300:" + replay)
        self.maxDiff = None
        live_state = load_json(live)
        self.assertFalse(live_state["hudVisible"])
        self.assertEqual(live_state, load_json(replay))

    def test_steered_run_answers_each_run_with_its_snapshot(self):
        import json
        import subprocess
        from gamerun import GAME
        env = dict(os.environ, DISPLAY=self.x.display, ALSOFT_DRIVERS="null")
        game = subprocess.Popen([os.path.abspath(GAME), "--seed", "7", "--location", "2", "--steer"], cwd=self.dir.path,
                                env=env, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                text=True)
        try:
            first = json.loads(game.stdout.readline())
            self.assertEqual(first["frame"], 1)
            game.stdin.write("20 key 100 down\nrun 40\n")
            game.stdin.flush()
            later = json.loads(game.stdout.readline())
            self.assertEqual(later["frame"], 40)
            self.assertGreater(later["player"]["x"], first["player"]["x"] + 100, "D held from frame 20")
            # an event for a frame already played is refused, not delivered late
            game.stdin.write("30 key 100 up\nrun 50\n")
            game.stdin.flush()
            self.assertEqual(json.loads(game.stdout.readline())["player"]["vx"], 16, "still running")
            _, err = game.communicate(timeout=60)  # end of input ends the game
        finally:
            if game.poll() is None:
                game.kill()
        self.assertEqual(game.returncode, 0)
        self.assertIn("steering line ignored", err)

    def test_timedemo_prints_its_line(self):
        r = self.run_frames("--frames", "60", "--timedemo")
        out = r.stdout.decode()
        self.assertRegex(out, r"timedemo: frames=60 seconds=[0-9.]+ fps=[0-9.]+ median_ms=[0-9.]+ p99_ms=[0-9.]+ "
                              r"mpixels=[0-9.]+ logic_ms=[0-9.]+ drawing_ms=[0-9.]+ present_ms=[0-9.]+")

    def test_the_menu_music_is_heard(self):
        r, samples = run_heard(self.dir, ["--seed", "7", "--frames", "240"], self.x.display)
        self.assertEqual(r.returncode, 0, r.stderr.decode(errors="replace"))
        self.assertGreater(len(samples), 44100, "about four seconds were played")
        loud = sum(1 for v in samples if abs(v) > 300)
        self.assertGreater(loud, len(samples) // 10, "the menu theme plays from the first frame")

    def test_without_an_audio_device_it_says_so_and_ends(self):
        r = run_game(self.dir.path, ["--frames", "5"], self.x.display, audio="no-such-output")
        self.assertEqual(r.returncode, 0, r.stderr.decode(errors="replace"))
        expected = "Ошибка открытия AudioDevice. Нажмите любую клавишу для выхода..".encode("cp1251")
        self.assertEqual(len(expected), 63)
        self.assertEqual(r.stdout, expected)

    def test_started_elsewhere_it_finds_its_data(self):
        import tempfile
        empty = tempfile.mkdtemp(prefix="velmora-elsewhere-")
        dump = os.path.join(self.dir.path, "elsewhere.json")
        r = run_game(empty, ["--frames", "2", "--dump", "2:" + dump], self.x.display)
        os.rmdir(empty)
        self.assertEqual(r.returncode, 0, r.stderr.decode(errors="replace"))
        state = load_json(dump)
        self.assertGreater(state["textureSlots"], 200)
        self.assertEqual(state["texturesLoaded"], state["textureSlots"], "every start-up picture exists")

    def test_bad_option_is_refused(self):
        r = run_game(self.dir.path, ["--frames", "x"], self.x.display)
        self.assertEqual(r.returncode, 2)


if __name__ == "__main__":
    unittest.main()
