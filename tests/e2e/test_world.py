"""The eight locations: their level files, and each one started in the game."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from gamerun import GAME_DIR, GameDir, GameTest, load_json, read_png, region_mean, run_game, Xserver  # noqa: E402

MAP_DIR = os.path.join(GAME_DIR, "res", "map")
TEXTURES = os.path.join(GAME_DIR, "Res", "Textures")
ENEMY_MARKERS = {"m_skelet.png", "m_warrior.png", "m_skelet_archer.png", "m_sek.png", "m_boss_1.png"}
SPAWNS = {"a_altar1.png", "m_spawn.png"}
GRID_WIDTH, GRID_HEIGHT, CELL = 32000, 64000, 32


def read_level(n):
    """The records of location_n.vmp as dicts, read the way the game reads them."""
    with open(os.path.join(MAP_DIR, "location_%d.vmp" % n), newline="") as f:
        lines = f.read().split("\n")
    count = int(lines[0])
    records = []
    for j in range(count):
        r = lines[1 + 11 * j:12 + 11 * j]
        records.append({"image": r[1], "x": int(r[3]), "y": int(r[4]), "w": int(r[5]), "h": int(r[6])})
    return records


def solid_cells(records):
    """The cells the game marks, in world pixels with the level's origin."""
    left = 4 * min(r["x"] for r in records)
    cells = set()
    for r in records:
        if r["image"] != "collision.png":
            continue
        x0, y0 = 4 * r["x"] - left, 4 * r["y"]
        for y in range(y0, y0 + 4 * r["h"], CELL):
            for x in range(x0, x0 + 4 * r["w"], CELL):
                cells.add((x // CELL, y // CELL))
    return left, cells


class LevelFilesTest(unittest.TestCase):
    def test_every_location_is_complete_and_fits_the_grid(self):
        pictures = set(os.listdir(TEXTURES))
        for n in range(1, 9):
            with self.subTest(location=n):
                records = read_level(n)
                names = [r["image"] for r in records]
                missing = sorted(set(names) - pictures)
                self.assertEqual(missing, [], "every picture a level names exists, with that exact name")
                self.assertEqual(sum(1 for i in names if i in SPAWNS), 1, "one start marker")
                flags = names.count("endflag_1.png")
                enemies = sum(1 for i in names if i in ENEMY_MARKERS)
                if n < 8:
                    self.assertEqual(flags, 1)
                    self.assertGreater(enemies, 0)
                else:
                    self.assertEqual(flags, 0, "the city is left through the location map")
                    self.assertEqual(enemies, 0)
                    self.assertEqual(sorted(i for i in names if i.startswith("npc")),
                                     ["npc1.png", "npc2.png", "npc3.png", "npc4.png"])
                left, cells = solid_cells(records)
                outside = [c for c in cells if not (0 <= c[0] < GRID_WIDTH // CELL and 0 <= c[1] < GRID_HEIGHT // CELL)]
                self.assertEqual(outside, [], "no solid cell lies outside the grid")
                # every enemy drops onto something solid below its marker
                for r in records:
                    if r["image"] in ENEMY_MARKERS:
                        column = (4 * r["x"] - left + 80) // CELL
                        below = [row for (c, row) in cells if c == column and row * CELL > 4 * r["y"]]
                        self.assertTrue(below, "enemy marker at x=%d has no ground below" % r["x"])

    def test_the_enemies_grow_in_number_and_kind(self):
        kinds, counts = [], []
        for n in range(1, 8):
            names = [r["image"] for r in read_level(n)]
            kinds.append({i for i in names if i in ENEMY_MARKERS})
            counts.append(sum(1 for i in names if i in ENEMY_MARKERS))
        self.assertEqual(kinds[0], {"m_skelet.png"})
        self.assertIn("m_skelet_archer.png", kinds[1])
        self.assertIn("m_warrior.png", kinds[2])
        self.assertTrue({"m_sek.png", "m_warrior.png", "m_skelet_archer.png"} <= kinds[5])
        self.assertIn("m_boss_1.png", kinds[6])
        self.assertEqual(counts[:6], sorted(counts[:6]), "each location up to the keep holds more than the last")

    def test_every_step_on_the_way_to_the_flag_is_within_her_jump(self):
        # she leaves the ground at 40 pixels a frame and loses 3 a frame:
        # her feet rise 40 + 37 + ... + 1 = 287 pixels
        rise = 287
        for n in range(1, 8):
            with self.subTest(location=n):
                records = read_level(n)
                left, cells = solid_cells(records)
                top = {}
                for c, row in cells:
                    top[c] = min(top.get(c, row), row)
                spawn = next(r for r in records if r["image"] in SPAWNS)
                flag = next(r for r in records if r["image"] == "endflag_1.png")
                # from her terrain box's left edge at the start to the flag
                way = range((4 * spawn["x"] - left + 240) // CELL, (4 * flag["x"] - left) // CELL)
                self.assertTrue(all(c in top for c in way), "ground all the way")
                steps = [(top[c] - top[c + 1]) * CELL for c in way]
                self.assertLess(max(steps), rise, "the highest step, at column %d" % way[steps.index(max(steps))])

    def test_scenery_stands_on_the_ground_and_slabs_on_posts(self):
        held = SPAWNS | ENEMY_MARKERS | {"collision.png", "chest_1.png", "torch.png", "coffin_1.png", "ghost.png",
                                         "npc1.png", "npc2.png", "npc3.png", "npc4.png"}
        for n in (1, 2, 3, 7, 8):
            with self.subTest(location=n):
                records = read_level(n)
                left, cells = solid_cells(records)
                box = [(r["image"], 4 * r["x"] - left, 4 * r["y"], 4 * r["w"], 4 * r["h"]) for r in records]
                for image, x, y, w, h in box:
                    if image in held or image.startswith(("ground_", "ledge_", "wall_")):
                        continue
                    under = range(x // CELL, (x + w - 1) // CELL + 1)
                    floating = [c for c in under if (c, (y + h) // CELL) not in cells]
                    self.assertEqual(floating, [], "%s at x %d has nothing under it" % (image, x))
                posts = [(x, y) for image, x, y, w, h in box if image == "post_1.png"]
                slabs = sorted((y, x, w) for image, x, y, w, h in box if image.startswith("ledge_forest"))
                # a slab is a row of ledge pieces side by side (its caps and middle
                # copies); one post at least holds it up
                runs = []
                for y, x, w in slabs:
                    if runs and runs[-1][0] == y and runs[-1][2] == x:
                        runs[-1][2] = x + w
                    else:
                        runs.append([y, x, x + w])
                for y, x0, x1 in runs:
                    self.assertTrue(any(py == y and x0 <= px < x1 for px, py in posts), "a slab at x %d floats" % x0)


class LocationStartTest(GameTest):
    def start(self, n, frames, shot=False):
        dump = self.dir.file("dump%d.json" % n)
        args = ["--seed", "5", "--location", str(n), "--frames", str(frames), "--dump", "%d:%s" % (frames, dump)]
        png = self.dir.file("shot%d.png" % n)
        if shot:
            args += ["--shot", "%d:%s" % (frames, png)]
        r = run_game(self.dir.path, args, self.x.display)
        self.assertEqual(r.returncode, 0, r.stderr.decode(errors="replace"))
        return load_json(dump), png

    def test_every_location_loads_and_places_the_heroine_on_its_start(self):
        for n in range(1, 9):
            with self.subTest(location=n):
                records = read_level(n)
                state, _ = self.start(n, 60)
                self.assertEqual(state["gameScreen"], 3)
                self.assertEqual(state["mapName"], "location_%d" % n)
                self.assertEqual(state["rainActive"], n == 2)
                left = 4 * min(r["x"] for r in records)
                trim = {4: 512, 5: 512, 6: 512, 8: 128}.get(n, 0)
                self.assertEqual(state["mapLeft"], left)
                self.assertEqual(state["mapRight"], 4 * max(r["x"] + r["w"] for r in records) - trim)
                self.assertEqual(state["mapBottom"], 4 * max(r["y"] + r["h"] for r in records))
                self.assertEqual(state["mapTop"], 0)
                markers = {"m_spawn.png", "chest_1.png", "collision.png", "torch.png", "coffin_1.png",
                           "npc1.png", "npc2.png", "npc3.png", "npc4.png"} | ENEMY_MARKERS
                self.assertEqual(state["mapObjectCount"], sum(1 for r in records if r["image"] not in markers))
                spawn = next(r for r in records if r["image"] in SPAWNS)
                player = state["player"]
                self.assertEqual(player["x"], 4 * spawn["x"] - left)
                # she has dropped from the marker and stands on solid cells
                _, cells = solid_cells(records)
                feet = player["y"] + 608
                self.assertGreaterEqual(feet, 4 * spawn["y"] + 104)
                columns = range(int(player["x"] + 240) // CELL, int(player["x"] + 560) // CELL)
                self.assertTrue(any((c, int(feet + 1) // CELL) in cells for c in columns), "solid under her feet")
                self.assertFalse(any((c, int(feet - 33) // CELL) in cells for c in columns), "not sunk into the ground")
                self.assertEqual(state["viewTop"], state["mapBottom"] - 720, "the camera shows the map's bottom")

    def test_a_location_draws_sky_layers_and_tiles(self):
        state, png = self.start(3, 120, shot=True)
        w, h, rows = read_png(png)
        flat = (153, 153, 204)  # the flat colour behind everything

        def differs(x0, y0, x1, y1):
            mean = region_mean(rows, x0, y0, x1, y1)
            return max(abs(a - b) for a, b in zip(mean, flat)) > 12

        ground = state["mapBottom"] - 4 * 48 - state["viewTop"]  # the base line on screen
        self.assertTrue(differs(600, 250, 900, 400), "the layers cover the middle of the screen")
        self.assertTrue(differs(0, ground - 40, 1280, ground), "the nearest layer reaches the ground")
        tiles = os.path.exists(os.path.join(TEXTURES, "ground_forest.png"))
        if tiles:
            self.assertTrue(differs(0, ground + 10, 1280, 720), "the ground tiles fill the bottom of the screen")


if __name__ == "__main__":
    unittest.main()
