#!/usr/bin/env python3
"""The game built with the address, undefined-behaviour and leak checkers.

    sanitized_run.py demo NAME        replay one committed demo; no report, and
                                      the same snapshots as the reference game
    sanitized_run.py drawn            a short demo drawn for real, not no-op
    sanitized_run.py soak [--frames N] [--seed S] [--segment N]
                                      a random player through the locations

VELMORA_SANITIZED_GAME names the checked executable, VELMORA_GAME_DIR the
reference game with the generated data; VELMORA_SOAK_FRAMES overrides the
soak's length (the test command plays a short one).
"""
import argparse
import json
import os
import random
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gamerun import GameDir, Xserver  # noqa: E402
from sanitized import (NOOP_ENV, SANITIZED_GAME, SANITIZER_ENV, first_difference, reference_game,  # noqa: E402
                       replay, sanitizer_report)

KEY = {"d": 100, "a": 97, "w": 119, "j": 106, "l": 108, "k": 107, "u": 117, "i": 105, "o": 111, "q": 113,
       "e": 101, "r": 114, "f": 102, "space": 32, "esc": 27}
STORY = (1130, 64)           # main menu buttons on a 1280 x 720 window
EXIT = (1130, 304)
INVENTORY = (1178, 420)
CHARACTER_MENU = (750, 68)   # the character screen's way back
SETTINGS_BACK = (1130, 544)
HERO_CONTINUE = (640, 592)
MAP_ORIGIN = (80, -4)
# the location map's points 1..8 (8 is the city): the boxes' centres
POINTS = {p: (MAP_ORIGIN[0] + x, MAP_ORIGIN[1] + y) for p, (x, y) in
          {1: (980, 596), 2: (1024, 496), 3: (944, 436), 4: (700, 200), 5: (648, 168), 6: (588, 200),
           7: (656, 248), 8: (696, 448)}.items()}


def fail(message):
    print(message, file=sys.stderr)
    sys.exit(1)


def check_demo(name):
    x = Xserver()
    try:
        mine, r = replay(SANITIZED_GAME, name, x.display)
        report = sanitizer_report(r.stderr)
        if report or r.returncode != 0:
            fail("%s: status %d\n%s" % (name, r.returncode, report or r.stderr.decode(errors="replace")[-4000:]))
        speed = r.stdout.decode().strip()
        reference, r = replay(reference_game(), name, x.display)
        if r.returncode != 0:
            fail("%s: the reference game failed: %s" % (name, r.stderr.decode(errors="replace")[-2000:]))
        difference = first_difference(reference, mine)
        if difference:
            fail("%s replays differently in the checked build: %s" % (name, difference))
        print("%s: %d snapshots alike; checked build %s" % (name, len(mine), speed))
    finally:
        x.close()


def check_drawn():
    """Drawn for real, the checked game sees what the no-op runs see."""
    x = Xserver()
    shot = tempfile.mktemp(suffix=".png", prefix="velmora-drawn-")
    try:
        frames, dumps = 300, [100, 200, 300]
        drawn, r = replay(SANITIZED_GAME, "fight_location_1", x.display, dump_frames=dumps, frames=frames, drawn=True,
                          shot=(frames, shot))
        report = sanitizer_report(r.stderr)
        if report or r.returncode != 0:
            fail("drawn: status %d\n%s" % (r.returncode, report or r.stderr.decode(errors="replace")[-4000:]))
        if not os.path.getsize(shot):
            fail("drawn: no picture")
        reference, _ = replay(reference_game(), "fight_location_1", x.display, dump_frames=dumps, frames=frames)
        difference = first_difference(reference, drawn)
        if difference:
            fail("drawing changed the state: %s" % difference)
        print("drawn: %d snapshots alike" % len(drawn))
    finally:
        x.close()
        if os.path.exists(shot):
            os.unlink(shot)


class Steered:
    """The checked game played through --steer."""

    def __init__(self, game, display, workdir, seed, stderr):
        env = dict(os.environ, DISPLAY=display, ALSOFT_DRIVERS="null", LIBGL_ALWAYS_SOFTWARE="1")
        env.update(SANITIZER_ENV)
        env.update(NOOP_ENV)
        self.proc = subprocess.Popen([game, "--seed", str(seed), "--location", "1", "--timedemo", "--steer"],
                                     cwd=workdir, env=env, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=stderr, text=True, bufsize=1)
        self.frame = 1
        self.pending = []
        self.sent = []
        self.state = self.read()

    def read(self):
        for line in self.proc.stdout:
            if line.startswith("{"):
                return json.loads(line)
        return None

    def at(self, offset, text):
        self.pending.append("%d %s" % (self.frame + offset, text))

    def key(self, offset, name, down):
        self.at(offset, "key %d %s" % (KEY[name], "down" if down else "up"))

    def click(self, point, offset=1):
        self.at(offset, "motion %d %d" % point)
        self.at(offset + 1, "mouse 0 down %d %d" % point)
        self.at(offset + 2, "mouse 0 up %d %d" % point)

    def run(self, frames):
        for line in self.pending:
            self.proc.stdin.write(line + "\n")
        self.sent = (self.sent + self.pending)[-100:]
        self.pending = []
        self.frame += frames
        self.proc.stdin.write("run %d\n" % self.frame)
        self.proc.stdin.flush()
        self.state = self.read()
        return self.state


class RandomPlayer:
    """Walks mostly right, jumps, strikes, guards, uses skills and potions,
    clicks about; leaves each location after a while and takes the next one
    through the menu, the hero page, the map and its story scene."""

    MOVES = [("d", 50), ("a", 15), ("w", 12), ("j", 25), ("l", 8), ("k", 8), ("u", 3), ("i", 3), ("o", 3),
             ("q", 2), ("e", 2), ("r", 2), ("f", 3)]

    def __init__(self, game, rng, stay):
        self.game = game
        self.rng = rng
        self.stay = stay
        self.held = set()
        self.location = 1
        self.entered = 1
        self.visits = [1]
        self.menu_steps = 0

    def release(self, offset=1):
        for k in sorted(self.held):
            self.game.key(offset, k, False)
        self.held = set()

    def play_step(self):
        s = self.game.state
        if s["player"]["dead"]:
            self.release()
            self.game.key(1, "space", True)
            self.game.key(3, "space", False)
            return self.game.run(4)
        if self.game.frame - self.entered > self.stay:
            return self.leave_level()
        wanted = {k for k, weight in self.MOVES if self.rng.randrange(100) < weight}
        if "d" in wanted and "a" in wanted:
            wanted.discard(self.rng.choice("da"))
        for k in sorted(self.held - wanted):
            self.game.key(1, k, False)
        for k in sorted(wanted - self.held):
            self.game.key(1, k, True)
        self.held = wanted
        if self.rng.randrange(40) == 0:
            self.game.click((self.rng.randrange(1280), self.rng.randrange(720)))
        return self.game.run(self.rng.randrange(3, 24))

    def leave_level(self):
        self.release()
        self.game.key(2, "esc", True)
        self.game.key(66, "esc", False)
        return self.game.run(68)

    def menu_step(self):
        s = self.game.state
        self.menu_steps += 1
        if self.menu_steps > 40:
            # somewhere the way did not lead on: back to the main page
            self.menu_steps = 0
            self.game.key(1, "esc", True)
            self.game.key(3, "esc", False)
            return self.game.run(10)
        if s["settingsOpen"]:
            self.game.click(SETTINGS_BACK)
            return self.game.run(6)
        if s["gameScreen"] == 4:
            for _ in range(self.rng.randrange(4)):
                self.game.click((self.rng.randrange(1280), self.rng.randrange(720)))
                self.game.run(4)
            self.game.click(CHARACTER_MENU)
            return self.game.run(6)
        if s["storySceneOpen"]:
            self.game.key(30, "esc", True)
            self.game.key(31, "esc", False)
            return self.game.run(34)
        if s["locationMapOpen"]:
            self.location = self.location % 8 + 1
            self.game.click(POINTS[self.location])
            return self.game.run(6)
        if s["heroPageOpen"]:
            self.game.click(HERO_CONTINUE)
            return self.game.run(6)
        if self.rng.randrange(4) == 0:
            self.game.click(INVENTORY)
            return self.game.run(6)
        self.game.click(STORY)
        return self.game.run(75)

    def to_main_page(self):
        for _ in range(40):
            s = self.game.state
            if s is None:
                return
            if s["gameScreen"] == 3:
                self.leave_level()
            elif s["gameScreen"] == 4:
                self.game.click(CHARACTER_MENU)
                self.game.run(6)
            elif s["settingsOpen"]:
                self.game.click(SETTINGS_BACK)
                self.game.run(6)
            elif s["heroPageOpen"]:
                self.game.click(HERO_CONTINUE)
                self.game.run(6)
            elif s["locationMapOpen"] or s["storySceneOpen"]:
                self.game.key(1, "esc", True)
                self.game.key(3, "esc", False)
                self.game.run(10)
            else:
                return

    def step(self):
        if self.game.state["gameScreen"] == 3:
            return self.play_step()
        state = self.menu_step()
        # a story scene, or for the city the map itself, leads into the level
        if state and state["gameScreen"] == 3:
            self.entered = self.game.frame
            self.visits.append(self.location)
            self.menu_steps = 0
        return state


def write_open_map(res):
    """Every point of the location map open, so the soak can go anywhere."""
    with open(os.path.join(res, "save_loc.vmrs"), "w") as f:
        f.write("1\n" * 8)


def play_segment(game, player, frames, err):
    """Plays one run of the game for about `frames` frames and leaves it
    through the menu's exit, which saves for the next run."""
    while game.state is not None and game.frame < frames:
        player.step()
    if game.state is None:
        status = game.proc.wait(timeout=120)
        err.seek(0)
        fail("the game ended with status %d by frame %d; its last input:\n%s\n%s" % (
            status, game.frame, "\n".join(game.sent[-30:]), err.read()[-6000:]))
    player.to_main_page()
    menu = {k: v for k, v in game.state.items() if k.endswith("Open") or k in ("gameScreen", "storyFadeOut")}
    game.click(EXIT, 4)
    game.run(12)
    game.proc.stdin.close()
    status = game.proc.wait(timeout=120)
    err.seek(0)
    text = err.read()
    report = sanitizer_report(text.encode())
    if report or status != 0:
        fail("soak: status %d after frame %d\n%s" % (status, game.frame, (report or text)[-6000:]))
    if game.state is not None:
        fail("soak: the exit did not end the game after frame %d; before the click: %s" % (game.frame, menu))
    return game.frame


def soak(frames, seed, segment):
    """Mesa's no-op driver keeps what is drawn through it (about 250 kB a
    frame of play; drawn for real the game's memory stays flat), so a long
    soak is played as runs of `segment` frames, each starting from the save
    the one before left."""
    x = Xserver()
    d = GameDir()
    write_open_map(d.file("res"))
    began = time.time()
    rng = random.Random(seed)
    player = None
    played = 0
    runs = 0
    try:
        while played < frames:
            length = min(segment, frames - played)
            with open(d.file("stderr.txt"), "w+") as err:
                game = Steered(SANITIZED_GAME, x.display, d.path, seed + runs, err)
                try:
                    if player is None:
                        player = RandomPlayer(game, rng, stay=max(600, min(2500, min(frames, segment) // 10)))
                    else:
                        # each start is in location 1; the map goes on where the last run left off
                        player.game, player.entered, player.held = game, 1, set()
                        player.visits.append(1)
                    played += play_segment(game, player, length, err)
                finally:
                    if game.proc.poll() is None:
                        game.proc.kill()
                        game.proc.wait()
            runs += 1
            if not os.path.exists(d.file("res/save_item.vmrs")):
                fail("soak: the exit did not save")
        print("soak: %d frames in %d runs, seed %d, locations %s, %.0f s" % (
            played, runs, seed, " ".join(map(str, player.visits)), time.time() - began))
    finally:
        d.close()
        x.close()


def main():
    # a test driver's time limit ends the game and its X server too
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    if not SANITIZED_GAME or not os.path.exists(SANITIZED_GAME):
        fail("VELMORA_SANITIZED_GAME names no game")
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    sub = ap.add_subparsers(dest="what", required=True)
    sub.add_parser("demo").add_argument("name")
    sub.add_parser("drawn")
    s = sub.add_parser("soak")
    s.add_argument("--frames", type=int, default=int(os.environ.get("VELMORA_SOAK_FRAMES", "6000")))
    s.add_argument("--seed", type=int, default=1)
    s.add_argument("--segment", type=int, default=10000, help="frames of one run of the game")
    args = ap.parse_args()
    if args.what == "demo":
        check_demo(args.name)
    elif args.what == "drawn":
        check_drawn()
    else:
        soak(args.frames, args.seed, args.segment)


if __name__ == "__main__":
    main()
