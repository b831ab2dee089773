"""A save that cannot be written, in the real game: the player leaves a level
for the menu and clicks "exit"; the save fails, so the game stays open and
says so on screen, in the interface language; a second "exit" leaves. The
previous save is untouched."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from gamerun import click, GameDir, GameTest, load_json, read_png, run_game, Xserver  # noqa: E402

EXIT = (1130, 304)
OLD_LOCATIONS = "1\n1\n0\n0\n0\n0\n0\n0\n"
NOTICE = (500, 40, 780, 90)   # the notice's box, centred at the top


def light_pixels(rows, box):
    x0, y0, x1, y1 = box
    return sum(1 for y in range(y0, y1) for x in range(x0, x1) if min(rows[y][x]) > 190)


class SaveFailureTest(GameTest):
    def test_exit_with_an_unwritable_save_tells_the_player_and_keeps_the_old_save(self):
        for language in ("english", "russian"):
            with self.subTest(language=language):
                with open(self.dir.file("res/settings.vhs"), "w") as f:
                    f.write(language + "\n1\n1\n0\n0\n50\n")
                with open(self.dir.file("res/save_loc.vmrs"), "w") as f:
                    f.write(OLD_LOCATIONS)
                # where the new item file would be written stands a folder
                os.makedirs(self.dir.file("res/save_item.vmrs.tmp"), exist_ok=True)
                demo = ["5 key 27 down", "70 key 27 up"] + click(90, *EXIT) + click(140, *EXIT)
                with open(self.dir.file("exit.demo"), "w") as f:
                    f.write("\n".join(demo) + "\n")
                args = ["--seed", "3", "--location", "1", "--demo", self.dir.file("exit.demo"), "--frames", "300"]
                for n in (85, 100):
                    args += ["--shot", "%d:%s" % (n, self.dir.file("s%d.png" % n))]
                for n in (85, 100, 200):
                    args += ["--dump", "%d:%s" % (n, self.dir.file("d%d.json" % n))]
                r = run_game(self.dir.path, args, self.x.display)
                self.assertEqual(r.returncode, 0, r.stderr.decode(errors="replace"))

                before, after = load_json(self.dir.file("d85.json")), load_json(self.dir.file("d100.json"))
                self.assertEqual(before["gameScreen"], 0, "on the menu before the click")
                self.assertEqual(before["saveNoticeFrames"], 0)
                self.assertEqual(after["gameScreen"], 0, "the game stays open")
                self.assertGreater(after["saveNoticeFrames"], 200)
                self.assertFalse(os.path.exists(self.dir.file("d200.json")), "the second exit leaves")
                shown = light_pixels(read_png(self.dir.file("s100.png"))[2], NOTICE)
                hidden = light_pixels(read_png(self.dir.file("s85.png"))[2], NOTICE)
                self.assertGreater(shown, hidden + 150, "the notice's letters")

                with open(self.dir.file("res/save_loc.vmrs")) as f:
                    self.assertEqual(f.read(), OLD_LOCATIONS)
                for name in ("save_setting_for_player.vmrs", "save_loc.vmrs.tmp", "save.commit"):
                    self.assertFalse(os.path.exists(self.dir.file("res/" + name)), name)
                for n in (85, 100):
                    os.unlink(self.dir.file("s%d.png" % n))
                    os.unlink(self.dir.file("d%d.json" % n))


if __name__ == "__main__":
    unittest.main()
