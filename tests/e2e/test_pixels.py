"""The batched drawing shows the very pixels of one glBegin/glEnd per quad.

Every run is played twice, once as the game draws and once with
--legacy-draw, with the same seed and input, and screenshots of many frames
must be equal byte for byte (the PNG writer is deterministic, so equal
pixels give equal files): every location as it starts, the first frames of
each committed demo, the splash, the menus in both languages, the story
route into location 1 and the end screen after the boss.

VELMORA_PIXEL_FRAMES=N plays the demos for N frames instead of 400.
"""
import os
import sys
import threading
import time
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from gamerun import click, GAME_DIR, GameDir, read_png, run_game, XTest  # noqa: E402
from make_fight_demo import setup_ending  # noqa: E402

DEMOS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "demos")
DEMO_FRAMES = int(os.environ.get("VELMORA_PIXEL_FRAMES", "400"))
MENU = 480
RUSSIAN = "russian\n1\n1\n0\n0\n50\n"


def button(k):
    return 1280 - 150, 64 + 80 * k


def first_difference(a, b):
    wa, ha, ra = read_png(a)
    wb, hb, rb = read_png(b)
    if (wa, ha) != (wb, hb):
        return "sizes %dx%d and %dx%d" % (wa, ha, wb, hb)
    count, first = 0, None
    for y in range(ha):
        for x in range(wa):
            if ra[y][x] != rb[y][x]:
                count += 1
                first = first or (x, y, ra[y][x], rb[y][x])
    return "%d pixels differ, first at (%d, %d): %s batched, %s legacy" % ((count,) + first)


class PixelTest(XTest):
    def compare(self, args, shots, demo_lines=None, settings=None, ending=False):
        """Plays args in both drawing paths at once and compares the shots."""
        dirs = {}
        for path in ("batched", "legacy"):
            d = GameDir() if settings is None else GameDir(settings)
            self.addCleanup(d.close)
            if ending:
                setup_ending(d, os.path.join(GAME_DIR, "res"))
            dirs[path] = d
        results = {}

        def play(path):
            d = dirs[path]
            run = list(args)
            if demo_lines is not None:
                with open(d.file("input.demo"), "w") as f:
                    f.write("\n".join(demo_lines) + "\n")
                run += ["--demo", d.file("input.demo")]
            if path == "legacy":
                run.append("--legacy-draw")
            for n in shots:
                run += ["--shot", "%d:%s" % (n, d.file("shot%d.png" % n))]
            results[path] = run_game(d.path, run, self.x.display)
            # on a crowded machine the X server now and then refuses a
            # connection; that says nothing about the drawing
            if results[path].returncode != 0 and b"display" in results[path].stderr:
                time.sleep(2)
                results[path] = run_game(d.path, run, self.x.display)

        threads = [threading.Thread(target=play, args=(p,)) for p in dirs]
        for t in threads:
            t.start()
            time.sleep(0.5)  # not both connecting to the X server at once
        for t in threads:
            t.join()
        for path, r in results.items():
            self.assertEqual(r.returncode, 0, "%s: %s" % (path, r.stderr.decode(errors="replace")))
        for n in shots:
            a, b = dirs["batched"].file("shot%d.png" % n), dirs["legacy"].file("shot%d.png" % n)
            with open(a, "rb") as fa, open(b, "rb") as fb:
                if fa.read() != fb.read():
                    self.fail("frame %d: %s" % (n, first_difference(a, b)))

    def demo(self, name):
        path = os.path.join(DEMOS, name + ".demo")
        frames = DEMO_FRAMES
        shots = list(range(frames // 4, frames + 1, frames // 4))
        self.compare(["--seed", "5", "--location", name[-1], "--demo", path, "--frames", str(frames)], shots)

    def test_every_location_as_it_starts(self):
        for n in range(1, 9):
            with self.subTest(location=n):
                # the fade from black, the first steps, the intro of location 1
                self.compare(["--seed", "3", "--location", str(n), "--frames", "150"], [2, 30, 150])

    def test_fight_demos(self):
        for n in range(1, 4):
            with self.subTest(location=n):
                self.demo("fight_location_%d" % n)

    def test_crossing_demos(self):
        for n in range(1, 8):
            with self.subTest(location=n):
                self.demo("crossing_location_%d" % n)

    def test_splash_menus_and_the_story_route(self):
        # splash pictures, the title menu with the pointer, the settings page,
        # back, then story: fade, hero page, location map, the scene, the level
        demo = ["%d motion 700 400" % (MENU - 20)]
        demo += click(MENU + 10, *button(2)) + click(MENU + 40, *button(2))
        demo += click(MENU + 70, *button(0))
        demo += click(MENU + 150, 640, 592)
        demo += click(MENU + 170, 80 + 980, -4 + 596)
        shots = [60, 300, MENU, MENU + 20, MENU + 50, MENU + 100, MENU + 160, MENU + 180, MENU + 300, MENU + 480]
        self.compare(["--seed", "9", "--frames", str(MENU + 480)], shots, demo_lines=demo)

    def test_menus_in_russian_and_the_character_screen(self):
        demo = click(MENU + 10, *button(2)) + click(MENU + 40, *button(2)) + click(MENU + 70, *button(1))
        self.compare(["--seed", "9", "--frames", str(MENU + 100)], [MENU + 1, MENU + 20, MENU + 100],
                     demo_lines=demo, settings=RUSSIAN)

    def test_the_boss_falls_and_the_end_screen(self):
        path = os.path.join(DEMOS, "ending_location_7.demo")
        self.compare(["--seed", "5", "--location", "7", "--demo", path, "--frames", "2400"],
                     [90, 600, 1200, 1800, 2400], ending=True)


if __name__ == "__main__":
    unittest.main()
