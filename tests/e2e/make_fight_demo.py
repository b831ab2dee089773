#!/usr/bin/env python3
"""Writes a fight demo: the heroine fights her way through a location.

    python3 tests/e2e/make_fight_demo.py LOCATION OUT.demo [--seed 5] [--limit 9000] [--level N]
    python3 tests/e2e/make_fight_demo.py 7 OUT.demo --wall-death

--level gives her the level she comes to a later location with (a save
file in the run's own folder; nothing equipped). --wall-death writes the
demo of her death beside location 7's end wall instead of a fight.

Two players are written here. Locations 1 and 2 were played by the simple
one, the way a first-time player plays: walk right; when an enemy comes
within reach, turn to it and strike; jump when a bank or a ledge stops her;
finish at the flag once nobody is left standing. Location 3, with its
shielded warriors, and the locations 4 to 7 were played by the careful one,
which decides every frame:
it raises the guard when a blow, an arrow or a bolt is about to land, steps
out of a spell's circle before the column rises, strikes what is open (an
enemy in its cooldown or stunned, a warrior while it walks in), beats on a
raised shield (a parried blow still costs the warrior half), uses the beam
on a crowd, opens the chests it passes, heals when low and drinks a potion
when lower still. The boss, which vanishes after every third blow, gets the
heavy combo, whose three blows are the strongest a combo has.

The game runs with --steer: after each decision the generator sends the new
input and reads the state snapshot back. Runs are deterministic, so the
frozen file plays back exactly as it was found; it is kept in
tests/e2e/demos/ and only replayed by the tests.
"""
import argparse
import json
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

KEY = {"r": 114, "d": 100, "a": 97, "w": 119, "e": 101, "j": 106, "l": 108, "k": 107, "u": 117, "i": 105, "o": 111,
       "esc": 27}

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


def press(key, rest=1):
    return Segment("press " + key).hold({key}).hold(set(), rest)


def enemy_middle_y(e):
    return e["boxY"] + e["boxH"] // 2


class Careful:
    """Decides every frame: guard what is about to land, strike what is open."""

    HEAL_BELOW = 40
    GUARD_STAMINA = 10   # the guard cannot be raised with less
    GUARD_RAISE = 9      # a blow due sooner lands before the shield is up

    def __init__(self):
        self.direction = "d"
        self.last_x = None
        self.blocked = 0
        self.guard_grace = 0
        self.threat_ids = set()

    def threat(self, s, near, p, px):
        """Frames until an enemy blow or arrow reaches her, or None."""
        best = None
        top, bottom = p["bodyTop"], p["bodyTop"] + p["bodyHeight"]
        for a in s["attacks"]["enemyAttacks"]:
            if not (a["enemyAttackY"] < bottom + 40 and a["enemyAttackY"] + a["enemyAttackHeight"] > top - 40):
                continue
            x, vx = a["enemyAttackX"], a["enemyAttackVx"]
            if a["enemyAttackSweeps"]:
                left, right = p["bodyLeft"] - 40, p["bodyLeft"] + p["bodyWidth"] + 40
                if any(left < x + j * vx < right for j in range(a["enemyAttackLife"] + 1)):
                    best = 0
            elif (px - x) * vx > 0 and abs(px - x) < 900:
                frames = int(abs(px - x) / max(1, abs(vx)))
                best = frames if best is None else min(best, frames)
        self.threat_ids = set()
        for kind, e in near:
            # the boss's swing throws its bolts on the 15th and 36th frames;
            # close to it they are on her before the shield could be raised
            if kind != "bosses" or not e["attackState"] or e["cooldown"] or e["attackChoice"] == 0:
                continue
            if e["stunTimer"] > 0 or e["teleportPhase"] or (enemy_center(e) - px) * (1 if e["attackState"] == 1
                                                                                   else -1) > 0:
                continue
            c = e["animCounter"]
            due = 15 - c if c < 15 else (36 - c if c < 36 else None)
            if due is not None:
                frames = due + abs(enemy_center(e) - px) // 32
                best = frames if best is None else min(best, frames)
        for kind, e in near[:5]:
            # a blow is struck from the middle of the body downwards: one
            # standing lower than her feet cannot reach her
            y = enemy_middle_y(e)
            if abs(enemy_center(e) - px) > 330 or y >= bottom or y < top - 300:
                continue
            if e["stunTimer"] > 0 or e["cooldown"] > 0 or e["headless"]:
                continue
            c, close = e["animCounter"], abs(enemy_center(e) - px) < 240
            frames = None
            if kind == "skeletons":
                # two blows, on the swing's 25th and 55th frames
                if e["attackState"]:
                    frames = 25 - c if c < 25 else (55 - c if c < 55 else None)
                elif close:
                    frames = 26
            elif kind == "skeletonWarriors":
                if e["attackState"]:
                    frames = 20 - c if c < 20 else None
                elif close:
                    frames = 21
            if frames is not None:
                self.threat_ids.add(e["id"])
                best = frames if best is None else min(best, frames)
        return best

    def next_segment(self, s):
        p = s["player"]
        if p["dead"]:
            return None
        px = body_center(p)
        py = p["bodyTop"] + p["bodyHeight"] // 2
        enemies = alive_enemies(s)
        if not enemies and s["nearEndFlag"]:
            return None
        near = sorted(enemies, key=lambda ke: abs(enemy_center(ke[1]) - px))
        target = next(((k, e) for k, e in near
                       if abs(enemy_center(e) - px) < 700 and abs(enemy_middle_y(e) - py) < 300), None)
        if target:
            # a raised shield takes the blows meant for whoever stands behind it
            tx = enemy_center(target[1])
            target = next(((k, e) for k, e in near if k == "skeletonWarriors" and abs(enemy_center(e) - tx) < 60
                           and abs(enemy_middle_y(e) - py) < 300), target)
        t = self.threat(s, near, p, px)
        busy = p["hurtFrames"] > 0 or p["launched"] or p["skillHeal"] or p["skillStrike"] or p["skillRay"]
        if p["jumpState"]:
            return walk(self.direction, 1)
        away = self.spell_escape(s, p, px, target)
        if away and t is not None and t <= 24 and away[1] > t + 16 and p["st"] >= self.GUARD_STAMINA:
            away = None  # the blow lands first: the shield, then the step aside
        if away and not busy and not p["guardState"]:
            # the column rises where the circle was drawn: she steps out of it
            return self.walk_or_jump(p, away[0])
        if t is not None:
            self.guard_grace = 8
        if p["guardState"]:
            if t is not None or self.guard_grace > 0:
                self.guard_grace -= 1
                return guard(1)
        elif t is not None and not busy and p["st"] >= self.GUARD_STAMINA and self.GUARD_RAISE <= t <= 24:
            in_reach = target is not None and abs(enemy_center(target[1]) - px) < 260
            # the target alone swinging, and her light blow lands first: it is stunned instead
            first = target is not None and self.threat_ids <= {target[1]["id"]} and t >= 17 and in_reach
            if not (first and not p["comboState"]) and (not p["comboState"] or t <= 14):
                return guard(1)
        if busy:
            return wait(1)
        if p["comboState"]:
            return self.in_combo(p, target, px)
        if p["hp"] < self.HEAL_BELOW and p["st"] >= 30 and t is None:
            return Segment("heal").hold({"i"}).hold(set(), 1)
        if t is None and self.potion_wanted(s, p, target):
            return press("r")
        if t is None and any(not c["chestOpened"] and self.chest_in_reach(c, p, px) for c in s["chests"]):
            return press("e")
        if target and p["st"] >= 60 and (t is None or t > 24):
            sign = 1 if p["facing"] == 1 else -1
            ahead = [e for k, e in near if 0 < (enemy_center(e) - px) * sign < 400 and abs(enemy_middle_y(e) - py) < 250]
            if len(ahead) >= 2:
                return Segment("beam").hold({"o"}).hold(set(), 1)
        if not target:
            # someone left behind (knocked into a hollow, or passed on a
            # ledge) is gone back for once she has nothing ahead
            ahead = [e for k, e in near if enemy_center(e) > px]
            if near and (s["nearEndFlag"] or not ahead):
                straggler = near[0][1]
                if abs(enemy_center(straggler) - px) < 120:
                    # above or below her: a blow reaches it all the same
                    return press("j")
                return self.walk_or_jump(p, "d" if enemy_center(straggler) > px else "a")
            return self.walk_or_jump(p, "d")
        kind, e = target
        dx = enemy_center(e) - px
        if dx > 80 and p["facing"] != 1:
            return turn("d")
        if dx < -80 and p["facing"] == 1:
            return turn("a")
        toward = "d" if dx > 0 else "a"
        if kind == "skeletonWarriors":
            return self.warrior(p, e, dx, toward)
        if kind == "bosses":
            return self.boss(p, e, dx, toward)
        if abs(dx) <= 260:
            return press("j")
        return self.walk_or_jump(p, toward)

    def in_combo(self, p, target, px):
        # the next stage is queued while the target is still in front of her
        if target and not p["queuedCombo"] and p["animCounter"] % 4 == 1:
            kind, e = target
            ahead = (enemy_center(e) - px) * (1 if p["facing"] == 1 else -1)
            if -80 < ahead < 300 and not (kind == "skeletonWarriors" and e["blocking"] and e["stunTimer"] == 0):
                # the heavy stages are chained with L, the light ones with J
                return press("l" if p["comboState"] in (1, 2, 8) else "j", 0)
        return wait(1)

    SPELL_HALF = 64 + 80 + 24   # the column's half width, half her body and a margin

    def spell_escape(self, s, p, px, target):
        """The way out of a spell about to erupt under her, or None."""
        for sp in s["attacks"]["spells"]:
            if sp["spellEruptTimer"] >= 1 or sp["spellCountdown"] > 32:
                continue
            off = px - sp["spellX"]
            if abs(off) >= self.SPELL_HALF or abs(sp["spellY"] - (p["bodyTop"] + p["bodyHeight"])) > 200:
                continue
            if target is not None:
                # out on the side of whoever she is fighting, unless that is the long way
                toward = 1 if enemy_center(target[1]) > px else -1
                if (self.SPELL_HALF - off * toward) < 2 * self.SPELL_HALF - 40:
                    return ("d" if toward > 0 else "a"), sp["spellCountdown"]
            return ("d" if off >= 0 else "a"), sp["spellCountdown"]
        return None

    def potion_wanted(self, s, p, target):
        potions = s["bags"][0]
        if not potions:
            return False
        name = potions[min(s["potionSelection"], len(potions) - 1)]["name"]
        if "hilling" in name or "healing" in name:
            return p["hp"] < p["maxHp"] - 45 or p["hp"] < 25
        if "energy" in name or "regeneration" in name:
            # stamina for the guard, when a fight is on and she has none left
            return target is not None and p["st"] < 10
        return False

    @staticmethod
    def chest_in_reach(c, p, px):
        dx = px - (c["x"] + 64)
        dy = p["bodyTop"] + p["bodyHeight"] // 2 - (c["y"] + 128)
        return dx * dx + dy * dy < 120 * 120

    def boss(self, p, e, dx, toward):
        adx = abs(dx)
        if e["teleportPhase"]:
            # it is gone a thousand pixels one way or the other: wait to see where
            return wait(1)
        if adx <= 230:
            # heavy blows: three of them before it vanishes, so each must count
            return press("l")
        return self.walk_or_jump(p, toward)

    def warrior(self, p, e, dx, toward):
        adx = abs(dx)
        coming = e["vx"] * dx < 0 and abs(e["vx"]) >= 1
        feet = p["bodyTop"] + p["bodyHeight"]
        if e["boxY"] + e["boxH"] - feet > 40 and adx < 420:
            # he waits below the step she stands on: she goes down to him
            return self.walk_or_jump(p, toward)
        if e["stunTimer"] > 0:
            return press("j") if adx < 300 else self.walk_or_jump(p, toward)
        if e["attackState"] and e["cooldown"] == 0:
            # only the very start of his swing can be beaten by her blow
            if e["animCounter"] <= 2 and adx < 300:
                return press("j")
            return walk("a" if dx > 0 else "d", 1) if p["st"] < self.GUARD_STAMINA else wait(1)
        if e["cooldown"] == 0 and adx < 230:
            return wait(1)
        if coming and adx < 420:
            return press("j")
        if e["cooldown"] > 0 and e["blocking"] and adx < 300:
            # a parried blow still costs him half, and the push-back makes him walk in open
            if p["st"] >= 40:
                return Segment("strike").hold({"u"}).hold(set(), 1)
            return press("l")
        if adx > 300 and not (e["cooldown"] == 0 and adx < 420):
            return self.walk_or_jump(p, toward)
        return wait(1)

    def walk_or_jump(self, p, direction):
        self.direction = direction
        x = p["x"]
        self.blocked = self.blocked + 1 if self.last_x is not None and abs(x - self.last_x) < 1 else 0
        self.last_x = x
        if self.blocked >= 6:
            self.blocked = 0
            self.last_x = None
            return jump(direction)
        return walk(direction, 1)


class WallDeath:
    """Walks to the end wall, turns back and forth against it, and once dead
    leaves the keys alone for as long as the test watches her lie there."""

    STILL = 700

    def __init__(self):
        self.last_x = None
        self.at_wall = False
        self.dead_since = None
        self.turns = 0

    def next_segment(self, s):
        p = s["player"]
        if p["dead"]:
            if self.dead_since is None:
                self.dead_since = s["frame"]
            return wait(10) if s["frame"] - self.dead_since < self.STILL else None
        if not self.at_wall:
            self.at_wall = self.last_x is not None and abs(p["x"] - self.last_x) < 1 and p["facing"] == 1
            self.last_x = p["x"]
            return walk("d", 1)
        self.turns += 1
        return Segment("turn").hold({"a" if self.turns % 2 else "d"}).hold(set(), 3)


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


def item_lines(name, hp, st, at, armor, kind, level, tag, rarity):
    # name, hp, st, mp, at, armor, hp regen, st regen, mp regen, spare, kind,
    # level, tag, texture (of the run that wrote it), rarity
    return [name, hp, st, 0, at, armor, 0, 0, 0, 0, kind, level, tag, 0, rarity]


def write_items(res, bags):
    """The saved bags, in the file's order: potions, armour, weapons, rings."""
    out = []
    for bag in bags:
        out.append(str(len(bag)))
        for item in bag:
            out += [str(v) for v in item]
    with open(os.path.join(res, "save_item.vmrs"), "w") as f:
        f.write("\n".join(out) + "\n")


# By the boss she has opened the chests of six locations and read eighteen
# scrolls; about one roll in five is an item, and below level 3 most of those
# are potions and the common swords. The wooden sword in her hand and two
# healing potions are what those rolls leave her at the least.
BOSS_ARRIVAL_ITEMS = [
    [item_lines("hilling potion", 40, 0, 0, 0, 0, 0, "hp", 1000)] * 2,
    [],
    [item_lines("wooden sword", 0, 0, 1, 0, 5, 1, "", 1000)],
    [],
]


# The seed each fight demo was written with: the game's usual 5, but the keep
# is won in most tries, not all, and with seed 5 the careful player falls to
# the warrior past its second pit and the archer behind him.
FIGHT_SEEDS = {6: 1}


def fight_seed(location):
    return FIGHT_SEEDS.get(location, 5)


def write_arrival_save(res, level, location=None):
    """The heroine as she comes to a later location: her level; before the
    boss also the sword and potions found on the way, elsewhere nothing
    equipped (what the chests and scrolls give her is left to chance)."""
    weapon = -1
    if location == 7:
        write_items(res, BOSS_ARRIVAL_ITEMS)
        weapon = 0
    with open(os.path.join(res, "save_setting_for_player.vmrs"), "w") as f:
        f.write("%d\n-1\n-1\n-1\n%d\n0\n0\n-1\n0\n0\n" % (weapon, level))


class SteerDriver:
    """Runs the game with --steer and returns the snapshot after each decision."""

    def __init__(self, location, seed, game_dir, level=1, prepare=None):
        from gamerun import GameDir, Xserver
        self.x = Xserver()
        self.dir = GameDir()
        if level > 1:
            write_arrival_save(self.dir.file("res"), level, location)
        if prepare:
            prepare(self.dir, os.path.join(game_dir, "res"))
        env = dict(os.environ, DISPLAY=self.x.display, ALSOFT_DRIVERS="null")
        self.game = subprocess.Popen([os.path.join(game_dir, "velmora"), "--seed", str(seed), "--location",
                                      str(location), "--timedemo", "--steer"], cwd=self.dir.path, env=env,
                                     stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                     text=True, bufsize=1)
        self.sent = 0
        self.read()  # the answer after frame 1

    def read(self):
        for line in self.game.stdout:
            if line.startswith("{"):
                return json.loads(line)
        raise RuntimeError("the game ended")

    def snapshot(self, demo):
        for line in demo.lines[self.sent:]:
            self.game.stdin.write(line + "\n")
        self.sent = len(demo.lines)
        self.game.stdin.write("run %d\n" % demo.frame)
        self.game.stdin.flush()
        return self.read()

    def close(self):
        self.game.stdin.close()
        self.game.wait(timeout=30)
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
    ap.add_argument("--limit", type=int, default=9000)
    ap.add_argument("--level", type=int, default=1, help="the level she arrives with")
    ap.add_argument("--game-dir", default=os.environ.get("VELMORA_GAME_DIR", os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "../../build/game")))
    ap.add_argument("--wall-death", action="store_true",
                    help="location 7 from the arena's far end: she dies beside the end wall and lies there")
    args = ap.parse_args()
    os.environ["VELMORA_GAME_DIR"] = args.game_dir
    if args.wall_death:
        driver = SteerDriver(7, args.seed, args.game_dir, prepare=setup_wall_death)
        strategy = WallDeath()
    else:
        driver = SteerDriver(args.location, args.seed, args.game_dir, args.level)
        strategy = Strategy() if args.location < 3 else Careful()
    try:
        demo, state = generate(driver, strategy, args.limit)
    finally:
        driver.close()
    with open(args.out, "w") as f:
        f.write(demo.text())
    p = state["player"]
    print("frames %d, health %.1f, enemies left %d, at the flag %s" % (demo.frame, p["hp"], len(alive_enemies(state)),
                                                                      state["nearEndFlag"]))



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


# A heroine of level 7 with the catalogue's vampire sword and leather mail,
# two energy potions for the beam and two healing potions.
ENDING_ITEMS = [
    [item_lines("energy potion", 0, 30, 0, 0, 0, 0, "st", 1000)] * 2 +
    [item_lines("healing potion", 40, 0, 0, 0, 0, 0, "hp", 1000)] * 2,
    [item_lines("leather mail", 40, 0, 0, 5, 2, 8, "", 1000)],
    [item_lines("vampire sword", 15, 0, 20, 0, 5, 7, "", 100)],
    [],
]
ENDING_PLAYER = "0\n0\n-1\n-1\n7\n0\n0\n-1\n1\n0\n"


def write_ending_saves(res):
    write_items(res, ENDING_ITEMS)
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


# ---- the death beside location 7's end wall --------------------------------

WALL_DEATH_START = 1824  # map units: the arena's far end, short of the flag and the wall


def setup_wall_death(game_dir, game_res):
    """Gives a GameDir a copy of location 7 whose start lies at the arena's
    far end, so the boss comes to her with the end wall at her back."""
    maps = game_dir.file("res/map")
    os.unlink(maps)
    os.mkdir(maps)
    for name in os.listdir(os.path.join(game_res, "map")):
        source = os.path.join(game_res, "map", name)
        if name != "location_7.vmp":
            os.symlink(source, os.path.join(maps, name))
            continue
        with open(source, encoding="latin-1", newline="") as f:
            lines = f.read().split("\n")
        for i in range(int(lines[0])):
            record = lines[1 + RECORD_LINES * i:1 + RECORD_LINES * (i + 1)]
            if record[1].rstrip("\r") == "m_spawn.png":
                lines[1 + RECORD_LINES * i + 3] = str(WALL_DEATH_START)
        with open(os.path.join(maps, name), "w", encoding="latin-1", newline="") as f:
            f.write("\n".join(lines))


if __name__ == "__main__":
    main()
