"""Running the game built with the address, undefined-behaviour and leak
checkers, and replaying the committed demos exactly.

The checked game is slow to draw, and what is compared is the state, so
most runs use Mesa's no-op driver (GALLIUM_NOOP): every GL call is still
made and checked by Mesa, only no pixels are filled. One short run draws for
real, to show that drawing changes nothing in the state.
"""
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gamerun import demo_length, GAME, GAME_DIR, GameDir, run_game  # noqa: E402
from heroine_levels import use_levels_without_enemies  # noqa: E402
from make_fight_demo import setup_ending  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
DEMOS = os.path.join(HERE, "demos")
SANITIZED_GAME = os.environ.get("VELMORA_SANITIZED_GAME", "")
# Mesa's software renderer keeps its framebuffer at exit; nothing else may leak.
LEAK_SUPPRESSIONS = os.path.join(HERE, "leaks.supp")
SANITIZER_ENV = {
    "ASAN_OPTIONS": "detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1:strict_string_checks=1",
    "UBSAN_OPTIONS": "print_stacktrace=1:halt_on_error=1",
    "LSAN_OPTIONS": "suppressions=%s:print_suppressions=0" % LEAK_SUPPRESSIONS,
}
NOOP_ENV = {"GALLIUM_NOOP": "1"}
REPORT = re.compile(r"ERROR: (Address|Leak)Sanitizer|runtime error:|SUMMARY: (Address|UndefinedBehavior|Leak)Sanitizer")
SEED = 5


def demo_plan(name):
    """(location, set-up of the GameDir, frames) as the demo's own test plays it."""
    length = demo_length(os.path.join(DEMOS, name + ".demo"))
    kind, location = re.match(r"(\w+)_location_(\d)$", name).groups()
    location = int(location)
    if kind == "crossing":
        return location, use_levels_without_enemies, length + 240
    if kind == "ending":
        return location, lambda d: setup_ending(d, os.path.join(GAME_DIR, "res")), length + 3030
    return location, None, length + 60


def demo_names():
    return sorted(f[:-5] for f in os.listdir(DEMOS) if f.endswith(".demo"))


def sanitizer_report(stderr):
    """The sanitizers' report in a run's error output, or None."""
    text = stderr.decode(errors="replace")
    return text if REPORT.search(text) else None


def replay(game, name, display, dump_frames=None, frames=None, drawn=False, shot=None):
    """Plays a demo; returns ({frame: snapshot text}, completed process)."""
    location, setup, full = demo_plan(name)
    frames = frames or full
    if dump_frames is None:
        dump_frames = sorted(set(range(100, frames, 100)) | {frames})
    d = GameDir()
    try:
        if setup:
            setup(d)
        args = ["--seed", str(SEED), "--location", str(location), "--demo", os.path.join(DEMOS, name + ".demo"),
                "--frames", str(frames), "--timedemo"]
        for f in dump_frames:
            args += ["--dump", "%d:%s" % (f, d.file("d%d.json" % f))]
        if shot:
            args += ["--shot", "%d:%s" % shot]
        env = dict(SANITIZER_ENV)
        if not drawn:
            env.update(NOOP_ENV)
        r = run_game(d.path, args, display, timeout=1700, env_extra=env, game=game)
        dumps = {}
        for f in dump_frames:
            path = d.file("d%d.json" % f)
            if os.path.exists(path):
                with open(path) as fh:
                    dumps[f] = fh.read()
        return dumps, r
    finally:
        d.close()


def first_difference(a, b):
    """The first frame whose snapshots differ and the first differing text."""
    for f in sorted(set(a) | set(b)):
        if a.get(f) != b.get(f):
            x, y = a.get(f, ""), b.get(f, "")
            i = next((k for k in range(min(len(x), len(y))) if x[k] != y[k]), min(len(x), len(y)))
            return "frame %d: ...%s... against ...%s..." % (f, x[max(0, i - 80):i + 40], y[max(0, i - 80):i + 40])
    return None


def reference_game():
    return os.path.abspath(GAME)
