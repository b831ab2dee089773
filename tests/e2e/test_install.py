"""The installed game: `cmake --install` into a read-only prefix and the
Debian package unpacked with dpkg-deb, each run from an unrelated folder
with a home of its own. The player's files must appear in the home folder
and nowhere under the prefix, and a second run must find them."""
import glob
import os
import shutil
import stat
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from gamerun import GAME_DIR, Xserver, click, load_json, run_game  # noqa: E402

BUILD_DIR = os.environ.get("VELMORA_BUILD_DIR", os.path.join(GAME_DIR, ".."))
CMAKE = os.environ.get("VELMORA_CMAKE", "cmake")
CPACK = os.environ.get("VELMORA_CPACK", "cpack")
APP_ID = "org.velmora.Velmora"
PLAYER_FILES = ["settings.vhs", "save_item.vmrs", "save_loc.vmrs", "save_setting_for_player.vmrs"]


def menu_button(k):
    # the 1280-wide desktop of the test's X server: full screen is 1280 x 720
    return 1130, 64 + 80 * k


# Location 1 at once, Esc held through its intro and back to the title menu,
# the settings page (language to Russian, back: the settings are written),
# then "exit", which saves the game and ends the process.
PLAY_AND_EXIT = (["10 key 27 down", "90 key 27 up"] + click(120, *menu_button(2)) + click(140, *menu_button(2)) +
                 click(160, *menu_button(6)) + click(190, *menu_button(3)))


def all_files(root):
    found = set()
    for folder, _, names in os.walk(root):
        for name in names:
            found.add(os.path.relpath(os.path.join(folder, name), root))
    return found


def make_read_only(root):
    for folder, dirs, names in os.walk(root):
        for name in dirs + names:
            path = os.path.join(folder, name)
            if not os.path.islink(path):
                os.chmod(path, os.stat(path).st_mode & ~(stat.S_IWUSR | stat.S_IWGRP | stat.S_IWOTH))
    os.chmod(root, os.stat(root).st_mode & ~(stat.S_IWUSR | stat.S_IWGRP | stat.S_IWOTH))


def make_writable(root):
    for folder, dirs, _ in os.walk(root):
        os.chmod(folder, os.stat(folder).st_mode | stat.S_IWUSR)


class InstalledGame:
    """Runs an installed velmora from a scratch folder that holds decoy
    res/ and Res/ folders: the installed game must not take them for its data."""

    def __init__(self, test, program, display, env):
        self.test, self.program, self.display, self.env = test, program, display, env
        self.cwd = tempfile.mkdtemp(prefix="velmora-elsewhere-")
        for decoy in ("res", "Res"):
            os.mkdir(os.path.join(self.cwd, decoy))

    def run(self, args, demo=()):
        path = os.path.join(self.cwd, "play.demo")
        with open(path, "w") as f:
            f.write("\n".join(demo) + "\n")
        # relative paths: they name files of the folder the game is started in
        r = run_game(self.cwd, ["--demo", "play.demo"] + list(args), self.display, env_extra=self.env,
                     game=self.program)
        self.test.assertEqual(r.returncode, 0, r.stderr.decode(errors="replace"))
        return r

    def dump(self, name):
        return load_json(os.path.join(self.cwd, name))

    def close(self):
        shutil.rmtree(self.cwd, ignore_errors=True)


class InstallTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        # installing writes the list of installed files into the build
        # folder, where a developer's own install left the list they
        # uninstall with
        cls.manifest = os.path.join(BUILD_DIR, "install_manifest.txt")
        cls.saved_manifest = None
        if os.path.exists(cls.manifest):
            with open(cls.manifest, "rb") as f:
                cls.saved_manifest = f.read()
        cls.x = Xserver(screen="1280x720")
        cls.tmp = tempfile.mkdtemp(prefix="velmora-install-")
        cls.prefix = os.path.join(cls.tmp, "prefix")
        subprocess.run([CMAKE, "--install", BUILD_DIR, "--prefix", cls.prefix], check=True, stdout=subprocess.DEVNULL)

    @classmethod
    def tearDownClass(cls):
        if cls.saved_manifest is None:
            if os.path.exists(cls.manifest):
                os.remove(cls.manifest)
        else:
            with open(cls.manifest, "wb") as f:
                f.write(cls.saved_manifest)
        cls.x.close()
        make_writable(cls.tmp)
        shutil.rmtree(cls.tmp, ignore_errors=True)

    def test_layout_and_validators(self):
        files = all_files(self.prefix)
        for path in ["bin/velmora", "share/velmora/res/map/location_1.vmp", "share/velmora/res/sound/Forest.mp3",
                     "share/velmora/Res/interface/kursor.png", "share/applications/%s.desktop" % APP_ID,
                     "share/metainfo/%s.metainfo.xml" % APP_ID, "share/man/man6/velmora.6"]:
            self.assertIn(path, files)
        for size in (16, 22, 24, 32, 48, 64, 128, 256):
            self.assertIn("share/icons/hicolor/%dx%d/apps/%s.png" % (size, size, APP_ID), files)
        self.assertFalse([f for f in files if f.endswith((".vhs", ".vmrs", ".tmp"))], "no player file is installed")
        subprocess.run(["desktop-file-validate", os.path.join(self.prefix, "share/applications/%s.desktop" % APP_ID)],
                       check=True)
        subprocess.run(["appstreamcli", "validate", "--no-net",
                        os.path.join(self.prefix, "share/metainfo/%s.metainfo.xml" % APP_ID)], check=True,
                       stdout=subprocess.DEVNULL)
        man = subprocess.run(["man", "--warnings", "-l", os.path.join(self.prefix, "share/man/man6/velmora.6")],
                             stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=dict(os.environ, MANPAGER="cat"))
        self.assertEqual(man.stderr, b"", man.stderr.decode(errors="replace"))
        self.assertIn(b"XDG_DATA_HOME", man.stdout)

    def test_the_window_is_tied_to_the_launcher_entry(self):
        with open(os.path.join(self.prefix, "share/applications/%s.desktop" % APP_ID)) as f:
            wm_class = [l.split("=", 1)[1].strip() for l in f if l.startswith("StartupWMClass=")]
        home = os.path.join(self.tmp, "class-home")
        os.makedirs(home)
        env = dict(os.environ, DISPLAY=self.x.display, ALSOFT_DRIVERS="null", HOME=home, LP_NUM_THREADS="2")
        game = subprocess.Popen([os.path.join(self.prefix, "bin/velmora"), "--frames", "2000"], cwd=home, env=env,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            window = subprocess.run(["xdotool", "search", "--sync", "--name", "Velmora"], env=env, timeout=60,
                                    stdout=subprocess.PIPE).stdout.split()[0]
            for _ in range(50):  # the class is set right after the window is made
                seen = subprocess.run(["xprop", "-id", window, "WM_CLASS"], env=env, timeout=20,
                                      stdout=subprocess.PIPE).stdout.decode()
                if "velmora" in seen:
                    break
                time.sleep(0.1)
        finally:
            game.kill()
            game.wait()
        self.assertEqual(wm_class, ["velmora"])
        self.assertIn('"velmora", "Velmora"', seen)

    def test_read_only_prefix_keeps_the_players_files_in_the_home(self):
        moved = os.path.join(self.tmp, "moved")  # the prefix is relocatable
        shutil.copytree(self.prefix, moved, symlinks=True)
        make_read_only(moved)
        before = all_files(moved)
        home = os.path.join(self.tmp, "home")
        data_home = os.path.join(home, "data")
        os.makedirs(home)
        game = InstalledGame(self, os.path.join(moved, "bin/velmora"), self.x.display,
                             {"HOME": home, "XDG_DATA_HOME": data_home})
        try:
            game.run(["--seed", "5", "--location", "1", "--frames", "1000", "--dump", "9:level.json",
                      "--dump", "150:settings.json"], PLAY_AND_EXIT)
            level = game.dump("level.json")
            self.assertEqual((level["gameScreen"], level["locationIndex"]), (3, 1), "played into location 1")
            self.assertEqual(level["texturesLoaded"], level["textureSlots"], "every picture found from the program")
            self.assertTrue(game.dump("settings.json")["settingsOpen"])
            folder = os.path.join(data_home, "velmora")
            self.assertEqual(sorted(os.listdir(folder)), sorted(PLAYER_FILES), "settings and saves, nothing else")
            self.assertEqual(stat.S_IMODE(os.stat(folder).st_mode), 0o700, "the folder is the player's alone")
            self.assertEqual(all_files(moved), before, "nothing written under the prefix")
            self.assertEqual(os.listdir(os.path.join(game.cwd, "res")), [], "nor in the working directory")
            with open(os.path.join(folder, "settings.vhs")) as f:
                self.assertEqual(f.readline(), "russian\n")

            saved = os.path.join(folder, "save_setting_for_player.vmrs")
            with open(saved) as f:
                lines = f.read().split("\n")
            lines[6] = "4321"  # gold
            with open(saved, "w") as f:
                f.write("\n".join(lines))
            game.run(["--seed", "6", "--frames", "3", "--dump", "3:again.json"])
            again = game.dump("again.json")
            self.assertEqual(again["language"], "russian")
            self.assertEqual(again["gold"], 4321)
            self.assertEqual(again["questOffered"], int(lines[8]))
        finally:
            game.close()

    def test_debian_package_unpacked_and_run(self):
        out = os.path.join(self.tmp, "deb")
        subprocess.run([CPACK, "-G", "DEB", "--config", os.path.join(BUILD_DIR, "CPackConfig.cmake"), "-B", out],
                       check=True, stdout=subprocess.DEVNULL)
        debs = glob.glob(os.path.join(out, "*.deb"))
        self.assertEqual(len(debs), 1, debs)
        depends = subprocess.run(["dpkg-deb", "-f", debs[0], "Depends"], check=True,
                                 stdout=subprocess.PIPE).stdout.decode()
        for lib in ("libglut", "libopenal", "libmpg123", "libsoil", "libpng", "libc6"):
            self.assertIn(lib, depends, "dependencies come from the linked libraries")
        root = os.path.join(self.tmp, "root")
        subprocess.run(["dpkg-deb", "-x", debs[0], root], check=True)
        self.assertEqual(os.listdir(root), ["usr"])
        self.assertIn("usr/share/applications/%s.desktop" % APP_ID, all_files(root))
        home = os.path.join(self.tmp, "deb-home")
        os.makedirs(home)
        game = InstalledGame(self, os.path.join(root, "usr/bin/velmora"), self.x.display,
                             {"HOME": home, "XDG_DATA_HOME": ""})  # empty: the default under the home
        try:
            game.run(["--seed", "5", "--frames", "3", "--dump", "3:first.json"])
            first = game.dump("first.json")
            self.assertEqual(first["texturesLoaded"], first["textureSlots"])
            self.assertFalse(os.path.exists(os.path.join(home, ".local")), "nothing is made before a save")
            game.run(["--seed", "5", "--frames", "1000"], click(490, *menu_button(3)))
            self.assertEqual(sorted(os.listdir(os.path.join(home, ".local/share/velmora"))),
                             sorted(PLAYER_FILES[1:]), "exit saved the game in ~/.local/share/velmora")
        finally:
            game.close()


if __name__ == "__main__":
    unittest.main()
