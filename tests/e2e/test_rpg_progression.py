"""The real game: a chest, a finished level, its reward screen, the save and a restart."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from gamerun import GameTest, load_json, run_game  # noqa: E402

# A short clearing of location 1: the start, a chest, solid ground and the
# exit flag, no enemies (so the level counts as cleared at the flag).
TEST_LEVEL = [
    ("m_spawn.png", 32, 368, 16, 16),
    ("chest_1.png", 160, 336, 32, 64),
    ("collision.png", 0, 400, 512, 48),
    ("endflag_1.png", 352, 336, 32, 64),
]

# The heroine one step short of level 2; everything else as on a new game.
PLAYER_SAVE = "-1\n-1\n-1\n-1\n1\n95\n100\n-1\n1\n0\n"


def vmp(objects):
    lines = [str(len(objects))]
    for name, x, y, w, h in objects:
        lines += [name, name, "", str(x), str(y), str(w), str(h), "0", "0", "0", "0"]
    return "\n".join(lines) + "\n"


def scroll_click(frame, x):
    return ["%d motion %d 360" % (frame, x), "%d mouse 0 down %d 360" % (frame + 1, x),
            "%d mouse 0 up %d 360" % (frame + 2, x)]


class ProgressionTest(GameTest):
    def setUp(self):
        super().setUp()
        maps = self.dir.file("res/map")
        if os.path.islink(maps):
            os.remove(maps)
        os.makedirs(maps, exist_ok=True)
        with open(os.path.join(maps, "location_1.vmp"), "w") as f:
            f.write(vmp(TEST_LEVEL))
        with open(self.dir.file("res/save_setting_for_player.vmrs"), "w") as f:
            f.write(PLAYER_SAVE)

    def run_frames(self, *args):
        r = run_game(self.dir.path, ["--seed", "7"] + list(args), self.x.display)
        self.assertEqual(r.returncode, 0, r.stderr.decode(errors="replace"))

    def test_chest_level_end_rewards_level_up_save_and_restart(self):
        events = [
            "210 key 27 down", "212 key 27 up",      # skip the intro dialogue
            "230 key 100 down", "244 key 100 up",    # walk to the chest
            "255 key 101 down", "265 key 101 up",    # open it
            "400 key 100 down", "440 key 100 up",    # on to the flag
        ]
        events += scroll_click(470, 368) + scroll_click(480, 640) + scroll_click(490, 912)
        events += ["1400 motion 1200 360", "1402 mouse 0 down 1200 360", "1403 mouse 0 up 1200 360"]
        d = self.play_lines(["--seed", "7", "--location", "1", "--frames", "1403"], events,
                            dumps=(300, 460, 520, 1401, 1403), shots=(460, 1401), keep_as="progression")

        chest = d[300]
        self.assertEqual(chest["chests"][0]["chestOpened"], 1)
        self.assertTrue(chest["lastRewardText"])
        self.assertTrue(chest["rewardsPending"], "the level's own reward is still owed")

        screen = d[460]
        self.assertTrue(screen["nearEndFlag"])
        self.assertTrue(screen["allEnemiesDefeated"])
        self.assertFalse(screen["rewardsPending"], "the reward screen rolled the level's rewards")
        self.assertTrue(all(screen["rewardText"]))

        opened = d[520]
        self.assertEqual(opened["scrollOpened"], [True, True, True])
        self.assertEqual(opened["scrollFade"], [20.0, 20.0, 20.0])

        before = d[1401]
        self.assertEqual(before["pendingExperience"], 0.0, "the count-up has finished")
        self.assertEqual(before["player"]["level"], 2, "95 + the level's bonus passes 100")
        self.assertEqual(before["locationIndex"], 1)

        after = d[1403]
        self.assertEqual(after["locationIndex"], 2)
        self.assertEqual(after["mapPointAvailable"][:3], [True, True, False])
        self.assertEqual(after["gameScreen"], 0, "the next location's story scene plays over the menu")
        for name in ("save_item.vmrs", "save_loc.vmrs", "save_setting_for_player.vmrs"):
            self.assertTrue(os.path.exists(self.dir.file("res/" + name)), name)
            self.assertFalse(os.path.exists(self.dir.file("res/" + name + ".tmp")), name)

        # a new start reads the three files back
        restart = self.dir.file("restart.json")
        self.run_frames("--frames", "5", "--dump", "5:" + restart)
        again = load_json(restart)
        self.assertEqual(again["player"]["level"], after["player"]["level"])
        self.assertEqual(again["playerExperience"], float(int(after["playerExperience"])))
        self.assertEqual(again["bagCount"], [n if b in (0, 2, 4, 5) else 0 for b, n in enumerate(after["bagCount"])])
        self.assertEqual([[i["name"] for i in bag] for bag in again["bags"]],
                         [[i["name"] for i in bag] for bag in after["bags"]])
        self.assertTrue(all(i["icon"] for bag in again["bags"] for i in bag), "icons found by name")
        self.assertEqual(again["mapPointAvailable"], after["mapPointAvailable"])
        if "gold" in after:
            self.assertEqual(again["gold"], after["gold"])
        for key in ("equippedWeapon", "equippedArmor", "equippedRing", "equippedRing2"):
            self.assertEqual(again[key], after[key], key)


if __name__ == "__main__":
    unittest.main()
