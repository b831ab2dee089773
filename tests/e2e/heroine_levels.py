"""Level copies for the heroine's end-to-end runs: the same ground, walls and
flag, without the enemy markers, so her runs do not depend on the enemies."""
import os

from gamerun import GAME_DIR

ENEMY_MARKERS = {"m_skelet.png", "m_warrior.png", "m_skelet_archer.png", "m_sek.png", "m_boss_1.png"}
RECORD_LINES = 11


def copy_without_enemies(source, target):
    with open(source, encoding="latin-1", newline="") as f:
        lines = f.read().split("\n")
    count = int(lines[0].strip() or 0)
    records = [lines[1 + RECORD_LINES * i:1 + RECORD_LINES * (i + 1)] for i in range(count)]
    kept = [r for r in records if r[1].rstrip("\r") not in ENEMY_MARKERS]
    with open(target, "w", encoding="latin-1", newline="") as f:
        f.write("%d\n" % len(kept))
        for r in kept:
            f.write("\n".join(r) + "\n")


def use_levels_without_enemies(game_dir):
    """Replaces the linked res/map of a GameDir with enemy-free copies."""
    maps = os.path.join(game_dir.path, "res", "map")
    os.unlink(maps)
    os.mkdir(maps)
    source = os.path.join(GAME_DIR, "res", "map")
    for name in os.listdir(source):
        copy_without_enemies(os.path.join(source, name), os.path.join(maps, name))
