"""The command line: --help and --version, and every bad option or value
refused with one line and status 2 before anything else happens; files that
cannot be written, no display and missing game files each said plainly."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from gamerun import GAME, GameDir, GameTest, load_json, run_game, Xserver  # noqa: E402


def run_without_display(args, cwd):
    env = {k: v for k, v in os.environ.items() if k != "DISPLAY"}
    env["ALSOFT_DRIVERS"] = "null"
    return subprocess.run([os.path.abspath(GAME)] + args, cwd=cwd, env=env, timeout=60, stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE, stdin=subprocess.DEVNULL)


class RefusedBeforeAnyWindow(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="velmora-args-")
        os.mkdir(os.path.join(self.dir, "folder"))

    def tearDown(self):
        shutil.rmtree(self.dir, ignore_errors=True)

    def test_help_and_version(self):
        r = run_without_display(["--help"], self.dir)
        self.assertEqual(r.returncode, 0)
        for word in (b"--frames", b"--shot", b"--location", b"Controls", b"guard", b"Exit status"):
            self.assertIn(word, r.stdout)
        r = run_without_display(["--version"], self.dir)
        self.assertEqual((r.returncode, r.stdout), (0, b"velmora 0.2.8\n"))

    def test_bad_values_are_named_and_refused(self):
        # (arguments, what the one line must name); no display is set, so a
        # run that got as far as the window would end otherwise
        cases = [
            (["--frames", "abc"], "'abc'"),
            (["--frames", "2147483648"], "'2147483648'"),  # one past the int range
            (["--frames", "4294967297"], "'4294967297'"),  # wraps to 1 when cut to 32 bits
            (["--frames", "0"], "--frames"),
            (["--frames", "-5"], "--frames"),
            (["--frames", " 7"], "--frames"),
            (["--frames"], "--frames needs a value"),
            (["--location", "9"], "'9'"),
            (["--seed", "-1"], "--seed"),
            (["--seed", "99999999999"], "--seed"),
            (["--demo", "missing.demo"], "missing.demo"),
            (["--demo", "folder"], "not a file"),
            (["--shot", "5:nowhere/shot.png"], "nowhere/shot.png"),
            (["--shot", "5:folder"], "it is a folder"),
            (["--shot", "x:shot.png"], "--shot"),
            (["--shot", "5:"], "--shot"),
            (["--dump", "5:nowhere/state.json"], "nowhere/state.json"),
            (["--record", "folder"], "it is a folder"),
            (["--frames", "10", "--shot", "11:shot.png"], "frame 11"),
            (["--frames", "10", "--dump", "20:state.json"], "frame 20"),
            (["--dump", "20:state.json", "--frames", "10"], "frame 20"),
            (["--music-seek", "5:soon"], "--music-seek"),
            (["--timedemo-after", "-1"], "--timedemo-after"),
            (["--fullscreen"], "'--fullscreen'"),
            (["stray"], "'stray'"),
        ]
        for args, named in cases:
            with self.subTest(args=args):
                r = run_without_display(args, self.dir)
                self.assertEqual(r.returncode, 2)
                err = r.stderr.decode(errors="replace")
                self.assertEqual(err.count("\n"), 1, "one line and nothing else ran: " + err)
                self.assertTrue(err.startswith("velmora: "), err)
                self.assertIn(named, err)
                self.assertEqual(r.stdout, b"")
        self.assertEqual(sorted(os.listdir(self.dir)), ["folder"], "the probes left nothing behind")

    def test_a_refused_command_line_writes_nothing(self):
        record = os.path.join(self.dir, "keep.demo")
        shot = os.path.join(self.dir, "keep.png")
        for path in (record, shot):
            with open(path, "w") as f:
                f.write("the player's own file\n")
        r = run_without_display(["--record", record, "--shot", "1:" + shot, "--location", "0"], self.dir)
        self.assertEqual(r.returncode, 2)
        for path in (record, shot):
            with open(path) as f:
                self.assertEqual(f.read(), "the player's own file\n")

    def test_no_display_is_said_plainly(self):
        game = GameDir()
        try:
            r = run_without_display(["--frames", "3"], game.path)
        finally:
            game.close()
        self.assertEqual(r.returncode, 1)
        self.assertIn(b"velmora: cannot open the X display", r.stderr)
        self.assertNotIn(b"ALSA", r.stderr, "said before anything else was opened")

    def test_no_game_data_is_said_plainly(self):
        lone = os.path.join(self.dir, "velmora")
        shutil.copy(GAME, lone)
        r = subprocess.run([lone, "--frames", "3"], cwd=os.path.join(self.dir, "folder"), timeout=60,
                           stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        self.assertEqual(r.returncode, 1)
        self.assertIn(b"game's data", r.stderr)


class WithADisplay(GameTest):
    def test_relative_paths_name_files_of_the_start_folder(self):
        # started where there is no data, the game works in its own folder,
        # but the paths it was given are the start folder's
        start = tempfile.mkdtemp(prefix="velmora-start-")
        try:
            with open(os.path.join(start, "input.demo"), "w") as f:
                f.write("2 key 100 down\n")
            r = run_game(start, ["--frames", "3", "--demo", "input.demo", "--dump", "3:state.json", "--shot",
                                 "3:shot.png"], self.x.display)
            self.assertEqual(r.returncode, 0, r.stderr.decode(errors="replace"))
            self.assertEqual(load_json(os.path.join(start, "state.json"))["frame"], 3)
            self.assertTrue(os.path.getsize(os.path.join(start, "shot.png")) > 0)
        finally:
            shutil.rmtree(start, ignore_errors=True)

    def test_an_output_that_fails_while_running_ends_the_run_with_status_1(self):
        r = run_game(self.dir.path, ["--frames", "5", "--shot", "2:/dev/full"], self.x.display)
        self.assertEqual(r.returncode, 1)
        self.assertIn(b"velmora: cannot write the screenshot /dev/full", r.stderr)

    def test_missing_game_files_are_named_and_the_game_plays_on(self):
        # a data tree of links with a picture, a sound and a level taken out
        tree = os.path.join(self.dir.path, "tree")
        for top in ("Res", "res"):
            src = os.path.realpath(os.path.join(self.dir.path, top))
            shutil.copytree(src, os.path.join(tree, top), copy_function=os.symlink)
        for gone in ("Res/interface/kursor.png", "res/sound/interface.mp3", "res/map/location_1.vmp"):
            os.remove(os.path.join(tree, gone))
        with open(os.path.join(tree, "res/settings.vhs"), "w") as f:
            f.write("english\n1\n1\n0\n0\n50\n")
        dump = os.path.join(tree, "state.json")
        r = run_game(tree, ["--location", "1", "--frames", "3", "--dump", "3:" + dump], self.x.display)
        self.assertEqual(r.returncode, 0, r.stderr.decode(errors="replace"))
        err = r.stderr.decode(errors="replace")
        for gone, said in (("Res/interface/kursor.png", "picture"), ("res/sound/interface.mp3", "sound"),
                           ("res/map/location_1.vmp", "level")):
            lines = [l for l in err.splitlines() if gone in l]
            self.assertEqual(len(lines), 1, err)
            self.assertIn(said, lines[0])
        state = load_json(dump)
        self.assertEqual(state["texturesLoaded"], state["textureSlots"] - 1)
        self.assertEqual(sorted(os.listdir(os.path.join(tree, "res"))), ["map", "settings.vhs", "sound"],
                         "nothing was written")

    def test_a_save_that_cannot_be_read_is_never_written_over(self):
        import socket
        res = self.dir.file("res")
        kept = {"save_item.vmrs": "0\n0\n0\n0\n", "save_setting_for_player.vmrs": "-1\n-1\n-1\n-1\n4\n80\n900\n-1\n1\n0\n"}
        for name, text in kept.items():
            with open(os.path.join(res, name), "w") as f:
                f.write(text)
        # there, but no file can be read from it (not even by root)
        unreadable = socket.socket(socket.AF_UNIX)
        unreadable.bind(os.path.join(res, "save_loc.vmrs"))
        try:
            demo = self.dir.file("exit.demo")
            with open(demo, "w") as f:
                f.write("489 motion 1130 304\n490 mouse 0 down 1130 304\n491 mouse 0 up 1130 304\n")
            r = run_game(self.dir.path, ["--frames", "2000", "--demo", demo], self.x.display)
        finally:
            unreadable.close()
        self.assertEqual(r.returncode, 0, r.stderr.decode(errors="replace"))
        self.assertIn(b"save_loc.vmrs: cannot be read", r.stderr)
        import stat
        self.assertTrue(stat.S_ISSOCK(os.stat(os.path.join(res, "save_loc.vmrs")).st_mode),
                        "the save out of reach was not replaced by a fresh one")
        for name, text in kept.items():
            with open(os.path.join(res, name)) as f:
                self.assertEqual(f.read(), text, "the exit button saved nothing over " + name)
        self.assertFalse([n for n in os.listdir(res) if n.endswith(".tmp")])


if __name__ == "__main__":
    unittest.main()
