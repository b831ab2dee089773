#!/usr/bin/env python3
"""Writes a crossing demo: the heroine runs through a location emptied of
its enemies, from the start to the exit flag.

    python3 tests/e2e/make_crossing_demo.py LOCATION OUT.demo [--seed 5] [--limit 6000]

She plays as the first-time player of make_fight_demo.py with nobody to
fight: run right, and jump when a bank or a slab stops her. The game runs
with --steer on the same enemy-free copy of the levels the crossing test
replays the demo on.
"""
import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gamerun import GAME_DIR  # noqa: E402
from heroine_levels import use_levels_without_enemies  # noqa: E402
from make_fight_demo import body_center, generate, SteerDriver, Strategy  # noqa: E402


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("location", type=int)
    ap.add_argument("out")
    ap.add_argument("--seed", type=int, default=5)
    ap.add_argument("--limit", type=int, default=6000)
    args = ap.parse_args()
    driver = SteerDriver(args.location, args.seed, GAME_DIR,
                         prepare=lambda game_dir, game_res: use_levels_without_enemies(game_dir))
    try:
        demo, state = generate(driver, Strategy(), args.limit, log=open(os.devnull, "w"))
    finally:
        driver.close()
    with open(args.out, "w") as f:
        events = demo.text().split("\n", 1)[1]
        f.write("# velmora crossing demo (tests/e2e/make_crossing_demo.py)\n" + events)
    print("frames %d, x %d, at the flag %s" % (demo.frame, body_center(state["player"]), state["nearEndFlag"]))


if __name__ == "__main__":
    main()
