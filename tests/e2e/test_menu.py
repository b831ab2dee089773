"""The title menu in the real game: hover and clicks by demo, every setting
changed on the settings page, written to its file and found again after a
restart."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from gamerun import brightness, click, GameTest, read_png, run_game  # noqa: E402

MENU = 480  # the splash hands over on this frame


def button(k, width=1280):
    """The middle of menu button k on a window of the given width."""
    return width - 150, 64 + 80 * k


class MenuTest(GameTest):
    def play(self, demo_lines, frames, dumps=(), shots=()):
        return self.play_lines(["--seed", "5", "--frames", str(frames)], demo_lines, dumps, shots)

    def settings_file(self):
        with open(self.dir.file("res/settings.vhs")) as f:
            return f.read()

    def test_hover_follows_the_pointer_and_the_label_pulses(self):
        x, y = button(2)
        demo = ["%d motion %d %d" % (MENU + 5, x, y), "%d motion 500 500" % (MENU + 30)]
        d = self.play(demo, MENU + 40, dumps=(MENU + 4, MENU + 20, MENU + 40), shots=(MENU + 4, MENU + 20))
        self.assertEqual(d[MENU + 4]["hoveredButton"], 0)
        self.assertEqual(d[MENU + 20]["hoveredButton"], 3)
        self.assertEqual(d[MENU + 40]["hoveredButton"], 3, "leaving the buttons keeps the last one")
        # the hovered label grows: more lit pixels around "settings"
        def label(n):
            _, _, rows = read_png(self.dir.file("shot%d.png" % n))
            return brightness(rows, 1020, 200, 1240, 250)
        self.assertGreater(label(MENU + 20), label(MENU + 4))

    def test_story_click_fades_to_the_hero_page(self):
        x, y = button(0)
        d = self.play(click(MENU + 20, x, y), MENU + 100, dumps=(MENU + 20, MENU + 78, MENU + 79),
                      shots=(MENU + 50, MENU + 90))
        self.assertTrue(d[MENU + 20]["storyFadeOut"])
        self.assertEqual(d[MENU + 20]["fadeFrames"], 59)
        self.assertFalse(d[MENU + 78]["heroPageOpen"])
        self.assertTrue(d[MENU + 79]["heroPageOpen"])
        self.assertEqual(d[MENU + 79]["fadeFrames"], 0)

    def test_every_setting_is_changed_saved_and_found_after_a_restart(self):
        frame = MENU + 10
        demo = click(frame, *button(2))  # settings
        # particles, blood, language, window mode, resolution, volume, back
        for k in range(7):
            frame += 10
            demo += click(frame, *button(k))
        d = self.play(demo, frame + 20, dumps=(MENU + 11, frame - 1, frame + 20))
        self.assertTrue(d[MENU + 11]["settingsOpen"])
        before_back = d[frame - 1]
        self.assertFalse(before_back["particlesEnabled"])
        self.assertFalse(before_back["bloodEnabled"])
        self.assertEqual(before_back["language"], "russian")
        self.assertTrue(before_back["fullscreenEnabled"])
        self.assertEqual(before_back["resolutionIndex"], 7, "full screen always takes the desktop size")
        self.assertAlmostEqual(before_back["volume"], 0.6, places=5)
        after = d[frame + 20]
        self.assertFalse(after["settingsOpen"])
        self.assertEqual(after["screenWidth"], 1920.0, "back switched to full screen")
        self.assertEqual(self.settings_file(), "russian\n0\n0\n1\n7\n60\n")

        restarted = self.play([], 3, dumps=(3,))[3]
        self.assertEqual(restarted["language"], "russian")
        self.assertFalse(restarted["particlesEnabled"])
        self.assertFalse(restarted["bloodEnabled"])
        self.assertTrue(restarted["fullscreenEnabled"])
        self.assertEqual(restarted["resolutionIndex"], 7)
        self.assertAlmostEqual(restarted["volume"], 0.6, places=5)
        self.assertEqual(restarted["screenWidth"], 1920.0)

    def test_windowed_resolution_applies_on_back(self):
        frame = MENU + 10
        demo = click(frame, *button(2))
        for k in (4, 4, 6):  # two resolution steps: 1366x768, then back
            frame += 10
            demo += click(frame, *button(k))
        d = self.play(demo, frame + 20, dumps=(frame - 1, frame + 20), shots=(frame + 20,))
        self.assertEqual(d[frame - 1]["screenWidth"], 1280.0, "nothing changes before back")
        self.assertEqual(d[frame - 1]["resolutionIndex"], 2)
        self.assertEqual(d[frame + 20]["screenWidth"], 1366.0)
        self.assertEqual(d[frame + 20]["screenHeight"], 768.0)
        w, h, _ = read_png(self.dir.file("shot%d.png" % (frame + 20)))
        self.assertEqual((w, h), (1366, 768))
        self.assertEqual(self.settings_file(), "english\n1\n1\n0\n2\n50\n")

    def test_exit_saves_and_ends_the_process(self):
        import time
        demo = click(MENU + 10, *button(3))
        started = time.monotonic()
        r = run_game(self.dir.path, ["--frames", "5000", "--demo", self._write(demo)], self.x.display)
        self.assertEqual(r.returncode, 0, r.stderr.decode(errors="replace"))
        self.assertLess(time.monotonic() - started, 60, "the button ended the run, long before its 5000 frames")
        for name in ("save_item.vmrs", "save_loc.vmrs", "save_setting_for_player.vmrs"):
            self.assertTrue(os.path.exists(self.dir.file("res/" + name)), name)

    def _write(self, lines):
        path = self.dir.file("exit.demo")
        with open(path, "w") as f:
            f.write("\n".join(lines) + "\n")
        return path


if __name__ == "__main__":
    unittest.main()
