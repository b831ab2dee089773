#!/usr/bin/env python3
"""Writes a fight demo: the heroine fights her way through a location.

    python3 tests/e2e/make_fight_demo.py LOCATION OUT.demo [--seed 5] [--limit 6000]

The strategy is deliberately simple, the way a careful first-time player
plays: walk right; when an enemy comes within reach, turn to it and strike
(light combos for the quick reach, heavy ones against the shielded
warriors, which are only open while they walk in or swing); jump when a bank
or a ledge stops her; hang back a little while a warrior's shield is up so it
has to come forward; finish at the flag once nobody is left standing.

The game has no way to be steered while it runs, so the generator decides in
segments: it replays the demo written so far with the same seed, reads the
state snapshot at the segment's end, and appends the next segment (a few
steps of walking, a combo, a jump). Runs are deterministic, so the frozen
file plays back exactly as it was found. Replaying from the start each time
makes a long fight slow to generate (tens of minutes); the result is kept in
tests/e2e/demos/ and only replayed by the tests.
"""
import argparse
import json
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

KEY = {"r": 114, "d": 100, "a": 97, "w": 119, "j": 106, "l": 108, "k": 107, "u": 117, "i": 105, "o": 111, "esc": 27}

# The first frames: Esc skips location 1's intro dialogue (elsewhere it is
# released long before the hold that leaves a level).
START_FRAME = 15
ENEMY_KINDS = ("skeletons", "skeletonWarriors", "skeletonArchers", "dissenters", "bosses")


def body_center(p):
    return p["bodyLeft"] + p["bodyWidth"] // 2


def alive_enemies(state):
    out = []
    for kind in ENEMY_KINDS:
        for e in state["enemies"][kind]:
            if e["hp"] > 0 and not e["dying"] and not e["dead"]:
                out.append((kind, e))
    return out


def enemy_center(e):
    return e["boxX"] + e["boxW"] // 2


class Segment:
    """Held keys per frame; a key held for one frame is a press."""

    def __init__(self, name):
        self.name = name
        self.frames = []

    def hold(self, keys, n=1):
        for _ in range(n):
            self.frames.append(set(keys))
        return self


def walk(direction, n):
    return Segment("walk").hold({direction}, n)


def turn(direction):
    return Segment("turn").hold({direction}, 1).hold(set(), 1)


def light_combo(finisher="j"):
    # J at once; the follow-ups are queued once the stage is past its first
    # two pictures, which is when a player's second and third presses land
    s = Segment("combo j j " + finisher)
    s.hold({"j"}).hold(set(), 11).hold({"j"}).hold(set(), 17).hold({finisher}).hold(set(), 28)
    return s


def heavy_combo(presses=3):
    s = Segment("combo l x%d" % presses)
    s.hold({"l"}).hold(set(), 11)
    if presses >= 2:
        s.hold({"l"}).hold(set(), 33)
    if presses >= 3:
        s.hold({"l"}).hold(set(), 45)
    return s


def jump(direction="d"):
    return Segment("jump").hold({direction, "w"}, 2).hold({direction}, 18)


def guard(n):
    return Segment("guard").hold({"k"}, n)


def wait(n):
    return Segment("wait").hold(set(), n)


def beam():
    return Segment("beam").hold({"o"}, 1).hold(set(), 64)


class Strategy:
    """Decides the next segment from the snapshot after the last one."""

    def __init__(self, reach=250, notice=520, beam_at=None, potions=0):
        self.reach = reach
        self.notice = notice
        self.beam_at = beam_at      # beam when a target is this close and stamina allows
        self.potions = potions      # stamina potions to drink before the first fight
        self.blocked = 0
        self.last_x = None
        self.direction = "d"

    def next_segment(self, s):
        p = s["player"]
        if p["dead"]:
            return None
        px = body_center(p)
        facing_right = p["facing"] == 1
        enemies = alive_enemies(s)
        if not enemies and s["nearEndFlag"]:
            return None
        if p["jumpState"]:
            # steer through the air the way she was going
            return walk(self.direction, 2)
        if p["comboState"] or p["hurtFrames"] > 0 or p["launched"]:
            return wait(2)
        near = sorted(enemies, key=lambda ke: abs(enemy_center(ke[1]) - px))
        target = None
        for kind, e in near:
            dy = abs((e["boxY"] + e["boxH"] // 2) - (p["bodyTop"] + p["bodyHeight"] // 2))
            if abs(enemy_center(e) - px) < self.notice and dy < 300:
                target = (kind, e)
                break
        if target:
            kind, e = target
            dx = enemy_center(e) - px
            if dx > 30 and not facing_right:
                return turn("d")
            if dx < -30 and facing_right:
                return turn("a")
            if self.potions and p["st"] < 60:
                self.potions -= 1
                return Segment("potion").hold({"r"}).hold(set(), 3)
            if self.beam_at and p["st"] >= 60 and abs(dx) <= self.beam_at:
                return beam()
            if kind == "skeletonWarriors":
                # open only while it walks in, swings or reels: the light
                # combo's lunge meets it on the way; a raised shield sends
                # her back a step so that it has to come forward again
                if e["blocking"] and abs(dx) <= self.reach + 150:
                    return walk("a" if dx > 0 else "d", 8)
                if not e["blocking"] and abs(dx) <= self.reach + 80:
                    return light_combo()
                return self.walk_or_jump(p, "d" if dx > 0 else "a") if abs(dx) > self.reach + 150 else wait(2)
            if abs(dx) <= self.reach:
                return light_combo()
            return self.walk_or_jump(p, "d" if dx > 0 else "a")
        return self.walk_or_jump(p, "d")

    def walk_or_jump(self, p, direction):
        self.direction = direction
        x = p["x"]
        if self.last_x is not None and abs(x - self.last_x) < 4:
            self.blocked += 1
        else:
            self.blocked = 0
        self.last_x = x
        if self.blocked >= 1:
            self.blocked = 0
            self.last_x = None
            return jump(direction)
        return walk(direction, 6)


class Demo:
    """The demo file being written: key transitions by frame."""

    def __init__(self):
        self.lines = ["9 key 27 down", "11 key 27 up"]
        self.held = set()
        self.frame = START_FRAME - 1  # the last frame with decided input

    def append(self, segment):
        events = []
        for keys in segment.frames:
            self.frame += 1
            for k in sorted(self.held - keys):
                events.append("%d key %d up" % (self.frame, KEY[k]))
            for k in sorted(keys - self.held):
                events.append("%d key %d down" % (self.frame, KEY[k]))
            self.held = set(keys)
        self.lines += events
        return events

    def release_all(self):
        self.frame += 1
        self.lines += ["%d key %d up" % (self.frame, KEY[k]) for k in sorted(self.held)]
        self.held = set()

    def text(self):
        return "# velmora fight demo (tests/e2e/make_fight_demo.py)\n" + "\n".join(self.lines) + "\n"


class ReplayDriver:
    """Plays the demo so far from the start and returns the snapshot at its end."""

    def __init__(self, location, seed, game_dir):
        from gamerun import GameDir, Xserver  # noqa: F401
        self.location, self.seed = location, seed
        self.x = Xserver()
        self.dir = GameDir()
        self.game = os.path.join(game_dir, "velmora")

    def snapshot(self, demo):
        path = self.dir.file("demo.demo")
        with open(path, "w") as f:
            f.write(demo.text())
        dump = self.dir.file("state.json")
        env = dict(os.environ, DISPLAY=self.x.display, ALSOFT_DRIVERS="null")
        subprocess.run([self.game, "--seed", str(self.seed), "--location", str(self.location), "--timedemo",
                        "--demo", path, "--frames", str(demo.frame), "--dump", "%d:%s" % (demo.frame, dump)],
                       cwd=self.dir.path, env=env, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        with open(dump) as f:
            return json.load(f)

    def close(self):
        self.dir.close()
        self.x.close()


def generate(driver, strategy, limit, log=sys.stderr):
    demo = Demo()
    demo.append(wait(1))
    state = driver.snapshot(demo)
    while demo.frame < limit:
        segment = strategy.next_segment(state)
        if segment is None:
            break
        demo.append(segment)
        state = driver.snapshot(demo)
        p = state["player"]
        print("%5d %-16s x %6d hp %5.1f st %4.1f enemies %d" % (demo.frame, segment.name, body_center(p), p["hp"],
                                                                  p["st"], len(alive_enemies(state))), file=log)
    demo.release_all()
    return demo, state


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("location", type=int)
    ap.add_argument("out")
    ap.add_argument("--seed", type=int, default=5)
    ap.add_argument("--limit", type=int, default=6000)
    ap.add_argument("--game-dir", default=os.environ.get("VELMORA_GAME_DIR", os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "../../build/game")))
    args = ap.parse_args()
    os.environ["VELMORA_GAME_DIR"] = args.game_dir
    driver = ReplayDriver(args.location, args.seed, args.game_dir)
    try:
        demo, state = generate(driver, Strategy(), args.limit)
    finally:
        driver.close()
    with open(args.out, "w") as f:
        f.write(demo.text())
    p = state["player"]
    print("frames %d, health %.1f, enemies left %d, at the flag %s" % (demo.frame, p["hp"], len(alive_enemies(state)),
                                                                      state["nearEndFlag"]))


if __name__ == "__main__":
    main()


# ---- the end of the story: a test copy of location 7 ----------------------

RECORD_LINES = 11
ENEMY_MARKERS = {"m_skelet.png", "m_warrior.png", "m_skelet_archer.png", "m_sek.png", "m_boss_1.png"}


def boss_arena(target):
    """A short walled floor of location 7 with the boss: its teleports are
    held by the map's edges, so the fight stays in view and short."""
    objects = [
        ("m_spawn.png", 40, 368, 16, 16),
        ("collision.png", 0, 400, 640, 48),
        ("m_boss_1.png", 420, 368, 16, 16),
        ("endflag_1.png", 560, 336, 32, 64),
    ]
    lines = [str(len(objects))]
    for name, x, y, w, h in objects:
        lines += [name, name, "", str(x), str(y), str(w), str(h), "0", "0", "0", "0"]
    with open(target, "w") as f:
        f.write("\n".join(lines) + "\n")


def item_lines(name, hp, st, at, armor, kind, level, tag, rarity):
    # name, hp, st, mp, at, armor, hp regen, st regen, mp regen, spare, kind,
    # level, tag, texture (of the run that wrote it), rarity
    return [name, hp, st, 0, at, armor, 0, 0, 0, 0, kind, level, tag, 0, rarity]


# A heroine of level 7 with the catalogue's vampire sword and leather mail,
# two energy potions for the beam and two healing potions.
ENDING_ITEMS = [
    [item_lines("energy potion", 0, 30, 0, 0, 0, 0, "st", 1000)] * 2 +
    [item_lines("hilling potion", 40, 0, 0, 0, 0, 0, "hp", 1000)] * 2,
    [item_lines("leather mail", 40, 0, 0, 5, 2, 8, "", 1000)],
    [item_lines("vampire sword", 15, 0, 20, 0, 5, 7, "", 100)],
    [],
]
ENDING_PLAYER = "0\n0\n-1\n-1\n7\n0\n0\n-1\n1\n0\n"


def write_ending_saves(res):
    out = []
    for bag in ENDING_ITEMS:
        out.append(str(len(bag)))
        for item in bag:
            out += [str(v) for v in item]
    with open(os.path.join(res, "save_item.vmrs"), "w") as f:
        f.write("\n".join(out) + "\n")
    with open(os.path.join(res, "save_setting_for_player.vmrs"), "w") as f:
        f.write(ENDING_PLAYER)


def setup_ending(game_dir, game_res):
    """Gives a GameDir the boss arena and the strong heroine's saves."""
    maps = game_dir.file("res/map")
    os.unlink(maps)
    os.mkdir(maps)
    for name in os.listdir(os.path.join(game_res, "map")):
        source = os.path.join(game_res, "map", name)
        if name == "location_7.vmp":
            boss_arena(os.path.join(maps, name))
        else:
            os.symlink(source, os.path.join(maps, name))
    write_ending_saves(game_dir.file("res"))
