"""The story route in the real game: splash, menu, story fade, hero page,
location map, location 1's scene, the level with its intro, the hold-Esc way
back and a second story run; and the scenes of other locations."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from gamerun import brightness, click, GameTest, read_png  # noqa: E402

MENU = 480
STORY = (1130, 64)          # the story button on a 1280-wide window
CONTINUE = (640, 592)       # the hero page's continue button (720 high)
MAP_ORIGIN = (640 - 560, 360 - 364)


def point(mx, my):
    return MAP_ORIGIN[0] + mx, MAP_ORIGIN[1] + my


class StoryTest(GameTest):
    def play(self, demo_lines, frames, dumps=(), shots=(), settings=None):
        if settings is not None:
            with open(self.dir.file("res/settings.vhs"), "w") as f:
                f.write(settings)
        return self.play_lines(["--seed", "9", "--frames", str(frames)], demo_lines, dumps, shots)

    def shot(self, n):
        return read_png(self.dir.file("shot%d.png" % n))[2]

    def test_from_the_splash_into_location_one_and_back(self):
        demo = click(500, *STORY)           # fade 500..559, hero page from 559
        demo += click(570, *CONTINUE)       # the map
        demo += click(580, *point(980, 596))  # point 1: the awakening, 360 frames
        # the level starts on frame 940; hold Esc from 1000 for 60 frames
        demo += ["1000 key 27 down", "1070 key 27 up"]
        demo += click(1100, *STORY)
        dumps = (560, 571, 581, 938, 945, 1058, 1059, 1175)
        shots = (530, 565, 575, 800, 910, 1000, 1030, 1059)
        d = self.play(demo, 1180, dumps=dumps, shots=shots)

        self.assertTrue(d[560]["heroPageOpen"])
        self.assertTrue(d[571]["locationMapOpen"])
        self.assertFalse(d[571]["storySceneOpen"], "the continue click does not reach the map")
        self.assertTrue(d[581]["storySceneOpen"])
        self.assertEqual(d[581]["locationIndex"], 1)
        self.assertEqual(d[938]["gameScreen"], 0)
        self.assertGreater(d[938]["sceneTimer"], 350)
        play = d[945]
        self.assertEqual(play["gameScreen"], 3)
        self.assertEqual(play["locationIndex"], 1)
        self.assertEqual(play["sceneTimer"], 0.0)
        self.assertGreater(play["introTimer"], 7000)
        self.assertTrue(play["wakeUpActive"] or play["introTimer"] < 7260)
        # Esc held: the intro is skipped at once, the menu comes on the 60th frame
        self.assertEqual(d[1058]["gameScreen"], 3)
        self.assertEqual(d[1058]["introTimer"], 0.0)
        self.assertEqual(d[1058]["escHoldFrames"], 59)
        self.assertEqual(d[1059]["gameScreen"], 0)
        self.assertFalse(d[1059]["fadeInActive"])
        # a second story run reaches the hero page again
        self.assertTrue(d[1175]["heroPageOpen"])

        self.assertGreater(brightness(self.shot(565), 0, 0, 1280, 720), 5, "the hero page")
        self.assertGreater(brightness(self.shot(575), 80, 0, 1200, 720), 5, "the map")
        self.assertLess(brightness(self.shot(800), 0, 0, 1280, 720), 1, "the second line has not faded in yet")
        scene = self.shot(910)
        self.assertLess(brightness(scene, 0, 0, 1280, 300), 1, "the scene is black above its line")
        self.assertGreater(brightness(scene, 500, 360, 780, 380), 1, "wake up, vuzude!")
        self.assertGreater(brightness(self.shot(1000), 0, 200, 1280, 500), 10, "the forest")

    def test_space_fast_forwards_and_esc_skips_a_scene(self):
        demo = click(500, *STORY) + click(570, *CONTINUE) + click(580, *point(980, 596))
        demo += ["600 key 32 down", "620 key 32 up"]
        d = self.play(demo, 640, dumps=(621,))
        # frames 580 to 621, 20 of them with Space: 42 + 20 × 15
        self.assertEqual(d[621]["sceneTimer"], 342.0)

        demo = click(500, *STORY) + click(570, *CONTINUE) + click(580, *point(980, 596))
        demo += ["600 key 27 down", "601 key 27 up"]
        d = self.play(demo, 610, dumps=(600, 601))
        self.assertEqual(d[600]["gameScreen"], 3, "Esc starts the level on the same frame")
        self.assertEqual(d[600]["sceneTimer"], 0.0)

    def test_russian_scene_and_hint(self):
        demo = click(500, *STORY) + click(570, *CONTINUE) + click(580, *point(980, 596))
        self.play(demo, 920, shots=(910,), settings="russian\n1\n1\n0\n0\n50\n")
        scene = self.shot(910)
        self.assertGreater(brightness(scene, 540, 360, 740, 380), 1, "эвелин, очнись!")
        self.assertGreater(brightness(scene, 1150, 688, 1280, 706), 1, "space(skip)")


if __name__ == "__main__":
    unittest.main()
