"""The controls in the real game: a whole route played with SDL's virtual pad
alone (title menu, story, a fight in location 1, the town's merchant, the
hold-to-leave button), and a key rebound on the controls page that is found
again after a restart, in the Russian layout too."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from gamerun import click, GameTest, MERCHANT_TALK, MERCHANT_WALK  # noqa: E402

MENU = 480
STORY = (1130, 64)
CONTINUE = (640, 592)
POINT_1 = (1060, 592)      # map point 1 on a 1280 x 720 window
CITY = (776, 444)
SPEED = 16                  # pointer pixels per frame with the stick fully out
DPAD = 6
FIGHT_DEMO = os.path.join(os.path.dirname(__file__), "demos", "fight_location_1.demo")
# the keys of the recorded fight and the pad's buttons for them
FIGHT_BUTTONS = {119: "a", 106: "x", 108: "y", 107: "leftshoulder", 27: "back"}


class Pad:
    """Demo lines of a pad player; keeps track of where the pointer is."""

    def __init__(self):
        self.lines = []
        self.x = self.y = 0

    def tap(self, frame, button, frames=2):
        self.lines += ["%d pad %s down" % (frame, button), "%d pad %s up" % (frame + frames, button)]

    def axis(self, frame, name, value):
        self.lines.append("%d padaxis %s %d" % (frame, name, value))

    def point(self, frame, x, y):
        """Moves the pointer to about (x, y) from this frame; returns the frame it is there."""
        end = frame
        for name, now, target in (("leftx", self.x, x), ("lefty", self.y, y)):
            n = abs(target - now) // SPEED
            if n:
                self.axis(frame, name, 32767 if target > now else -32768)
                self.axis(frame + n, name, 0)
                end = max(end, frame + n)
            moved = now + (n * SPEED if target > now else -n * SPEED)
            if name == "leftx":
                self.x = moved
            else:
                self.y = moved
        return end

    def click(self, frame, x, y):
        at = self.point(frame, x, y)
        self.tap(at + 1, "a")
        return at + 1


class ControlsTest(GameTest):
    def play(self, lines, frames, dumps=(), shots=(), extra=()):
        args = ["--seed", "7", "--frames", str(frames)] + list(extra)
        return self.play_lines(args, lines, dumps, shots, keep_as="controls")

    def test_the_pad_alone_plays_from_the_title_to_a_fight_and_the_town(self):
        with open(self.dir.file("res/save_loc.vmrs"), "w") as f:
            f.write("1\n1\n1\n1\n0\n0\n0\n1\n")   # the city is open
        pad = Pad()
        hero = pad.click(MENU + 10, *STORY) + 70
        mapped = pad.click(hero, *CONTINUE) + 10
        scene = pad.click(mapped, *POINT_1) + 10
        pad.tap(scene, "b")                       # east skips the scene: the level starts next frame
        # the recorded keyboard fight of location 1, played on the pad's buttons
        start = scene
        fought = start
        held = set()
        with open(FIGHT_DEMO) as f:
            for line in f:
                parts = line.split("#")[0].split()
                if not parts or int(parts[0]) > 460:
                    continue
                frame, key, state = start + int(parts[0]), int(parts[2]), parts[3]
                if key == 100:
                    pad.axis(frame, "leftx", 32767 if state == "down" else 0)
                else:
                    pad.lines.append("%d pad %s %s" % (frame, FIGHT_BUTTONS[key], state))
                (held.add if state == "down" else held.discard)(key)
                fought = max(fought, frame)
        # what the cut-off fight still holds is let go, or the held button
        # would wait through every screen after it
        fought += 1
        for key in sorted(held):
            if key == 100:
                pad.axis(fought, "leftx", 0)
            else:
                pad.lines.append("%d pad %s up" % (fought, FIGHT_BUTTONS[key]))
        leave = fought + 20
        pad.lines += ["%d pad back down" % leave, "%d pad back up" % (leave + 70)]
        menu = leave + 60
        hero2 = pad.click(menu + 20, *STORY) + 70
        mapped2 = pad.click(hero2, *CONTINUE) + 10
        city = pad.click(mapped2, *CITY)          # the city's scene is empty: the level starts next frame
        # the town test's walk to the merchant
        pad.axis(city + MERCHANT_WALK[0], "leftx", 32767)
        pad.axis(city + MERCHANT_WALK[1], "leftx", 0)
        pad.tap(city + MERCHANT_TALK, "b", 4)
        pad.tap(city + 650, "b")                  # east closes the shop
        pad.lines += ["%d pad back down" % (city + 700), "%d pad back up" % (city + 780)]
        end = city + 790

        dumps = (MENU + 5, hero, mapped, scene, scene + 2, start + 120, fought, leave + 58, leave + 59,
                 mapped2, city + 2, city + 630, city + 655, city + 790)
        shots = (hero - 5, city + 630)
        d = self.play(pad.lines, end, dumps=dumps, shots=shots)

        self.assertEqual(d[MENU + 5]["padName"], "", "no pad before the demo's first pad event")
        self.assertEqual(d[hero]["padName"], "velmora virtual pad")
        self.assertTrue(d[hero]["padCursorMode"])
        self.assertTrue(d[hero]["heroPageOpen"], "a clicked the story button")
        self.assertTrue(d[mapped]["locationMapOpen"], "and the hero page's continue button")
        self.assertTrue(d[scene]["storySceneOpen"] or d[scene]["gameScreen"] == 3)
        self.assertEqual(d[scene]["locationIndex"], 1)
        level = d[scene + 2]
        self.assertEqual((level["gameScreen"], level["locationIndex"]), (3, 1), "b skipped the scene")
        self.assertFalse(level["padCursorMode"])
        walking = d[start + 120]
        self.assertGreater(walking["player"]["x"], level["player"]["x"] + 500, "the stick walks her")
        self.assertEqual(walking["introTimer"], 0, "back skipped the intro")
        fight = d[fought]
        hurt = [e for kind in fight["enemies"].values() for e in kind if e["hp"] < e["maxHp"] or e["dead"]]
        first = [e for kind in level["enemies"].values() for e in kind]
        self.assertTrue(hurt or len(first) > sum(len(k) for k in fight["enemies"].values()),
                        "the pad's strikes hurt an enemy")
        self.assertEqual(d[leave + 58]["gameScreen"], 3)
        self.assertEqual(d[leave + 59]["gameScreen"], 0, "back held as long as Esc leaves the level")
        self.assertTrue(d[mapped2]["locationMapOpen"])
        town = d[city + 2]
        self.assertEqual((town["gameScreen"], town["locationIndex"]), (3, 8))
        shop = d[city + 630]
        self.assertTrue(shop["shopOpen"], "b talked to the merchant")
        self.assertTrue(shop["padCursorMode"], "the shop has the pointer")
        self.assertFalse(d[city + 655]["shopOpen"], "east backed out of the shop")
        self.assertEqual(d[city + 790]["gameScreen"], 0, "and back left the town")

    def test_a_rebound_key_is_saved_and_plays_after_a_restart(self):
        # settings, controls, then "jump" takes the key of Cyrillic "р" (h)
        # and "move right" takes j, which light strike gives up for d
        demo = click(MENU + 20, 1130, 224) + click(MENU + 40, 1130, 624)
        demo += click(MENU + 60, 200, 154) + ["%d key 240 down" % (MENU + 70), "%d key 240 up" % (MENU + 72)]
        demo += click(MENU + 80, 200, 120) + ["%d key 106 down" % (MENU + 90), "%d key 106 up" % (MENU + 92)]
        page = MENU + 95
        d = self.play(demo, page, dumps=[MENU + 65, page], shots=[page])
        self.assertTrue(d[MENU + 65]["controlsPageOpen"])
        self.assertEqual(d[MENU + 65]["controlsWaitingAction"], "jump")
        keys = d[page]["bindings"]
        self.assertEqual((keys["jump"], keys["right"], keys["light"], keys["left"]), ("h", "j", "d", "a"))
        with open(self.dir.file("res/controls.vhs")) as f:
            saved = f.read().split("\n")
        self.assertIn("jump key 104", saved)
        self.assertIn("right key 106", saved)
        with open(self.dir.file("res/settings.vhs")) as f:
            self.assertEqual(len(f.read().split("\n")), 7, "the settings file keeps its six lines")

        # a new run in the town: h jumps, Cyrillic "о" (the j key) walks right, w does nothing
        play = ["200 key 119 down", "202 key 119 up", "230 key 104 down", "232 key 104 up",
                "300 key 238 down", "340 key 238 up"]
        d = self.play(play, 345, dumps=[199, 210, 236, 299, 345], extra=["--location", "8"])
        self.assertEqual(d[199]["bindings"]["jump"], "h", "the bindings file is read at start-up")
        self.assertEqual(d[210]["player"]["jumpState"], 0, "w is no longer jump")
        self.assertNotEqual(d[236]["player"]["jumpState"], 0, "h is")
        self.assertGreater(d[345]["player"]["x"], d[299]["player"]["x"] + 300, "and о walks her right")


if __name__ == "__main__":
    unittest.main()
