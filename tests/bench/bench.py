"""Frame times of the real game under Xvfb, side by side with the raster floor.

Prints one table: the menu, each location's timedemo (600 frames after its
first 60, its load and fade-in) and each committed fight and crossing demo,
at 1280x720 (windowed) and 1920x1080 (full screen on a 1920x1080 screen),
with fps, median and p99 frame time, the window pixels drawn a frame
(millions) and the median frame's ratio to the raster floor's; then start-up
to the first frame and the peak resident memory. Each figure is the run with
the median fps of BENCH_REPEAT runs (default 3). The floor
(tests/bench/raster_floor.cpp) draws as many pixels a frame as the busiest
row of its size, as a few full quads; it is measured after the rows of each
size, in the same run of the script: on a busy machine compare the ratios,
and watch for a load that changes while the rows run.

Environment: BUILD (build folder, default build), BENCH_REPEAT,
BENCH_DEMO_FRAMES (frames of each demo, default 1200), BENCH_CPUS (a
taskset list to pin the runs to), BENCH_LEGACY=1 (also the --legacy-draw
path), BENCH_OTHER (another build's game, run after each row with the same
arguments, its median frame as a ratio to this build's), BENCH_ONLY (a
regular expression: only the rows whose name it finds), LP_NUM_THREADS
(default 2).
"""
import glob
import os
import re
import resource
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "../.."))
sys.path.insert(0, os.path.join(ROOT, "tests/e2e"))
BUILD = os.path.join(ROOT, os.environ.get("BUILD", "build"))
os.environ.setdefault("VELMORA_GAME_DIR", os.path.join(BUILD, "game"))
from gamerun import demo_length, GAME, GAME_DIR, GameDir, Xserver  # noqa: E402
from make_fight_demo import fight_seed, write_arrival_save  # noqa: E402

REPEAT = int(os.environ.get("BENCH_REPEAT", "3"))
DEMO_FRAMES = int(os.environ.get("BENCH_DEMO_FRAMES", "1200"))
CPUS = os.environ.get("BENCH_CPUS")
OTHER = os.environ.get("BENCH_OTHER")
ONLY = re.compile(os.environ.get("BENCH_ONLY", ""))
FLOOR = os.path.join(BUILD, "tests", "raster_floor")
DEMOS = os.path.join(ROOT, "tests", "e2e", "demos")
# the busiest backdrop: location 1's sky and its five layers
FLOOR_PICTURES = ["Res/interface/sky.png"] + ["Res/interface/Forest_background_%d.png" % n for n in (5, 4, 3, 2, 1)]
TIMEDEMO = re.compile(r"timedemo: frames=(\d+) seconds=([\d.]+) fps=([\d.]+) median_ms=([\d.]+) p99_ms=([\d.]+)"
                      r"(?: mpixels=([\d.]+))?")
MENU = 480
# A location's first frames load it and fade in from black under the
# growing bars of its opening talk (twice a playing frame's pixels): its 600
# frames are timed after them, as the menu's are after the splash.
LEVEL_START = 60


def settings(fullscreen):
    return "english\n1\n1\n%d\n0\n50\n" % fullscreen


def run(cmd, workdir, display):
    env = dict(os.environ, DISPLAY=display, ALSOFT_DRIVERS="null", LIBGL_ALWAYS_SOFTWARE="1")
    env.setdefault("LP_NUM_THREADS", "2")
    if CPUS:
        cmd = ["taskset", "-c", CPUS] + cmd
    before = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss
    r = subprocess.run(cmd, cwd=workdir, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=3600)
    peak = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss
    m = TIMEDEMO.search(r.stdout.decode())
    if r.returncode != 0 or not m:
        raise RuntimeError("%s failed: %s" % (" ".join(cmd), r.stderr.decode(errors="replace")[-400:]))
    fps, median, p99 = float(m.group(3)), float(m.group(4)), float(m.group(5))
    mpixels = float(m.group(6)) if m.group(6) else None
    # the children's figure is the largest so far: it only says something
    # when it grew with this run
    return {"fps": fps, "median": median, "p99": p99, "mpixels": mpixels, "rss": peak if peak > before else None}


def median_run(cmd, workdir, display, prepare=lambda: None):
    runs = []
    for _ in range(REPEAT):
        prepare()
        runs.append(run(cmd, workdir, display))
    runs.sort(key=lambda r: r["fps"])
    return runs[len(runs) // 2]


def arrive(res, level, location):
    """Starts a run as the tests do: no save a run before may have left, and
    for a later fight the level (and gear) she comes with."""
    for old in glob.glob(os.path.join(res, "save_*")):
        os.remove(old)
    if level > 1:
        write_arrival_save(res, level, location)


# the level she comes to each location with, as the fight tests play it
ARRIVAL_LEVEL = {4: 2, 5: 2, 6: 2, 7: 3}


def rows():
    """(name, arguments, arrival level, location) of every measured run."""
    yield "menu", ["--seed", "1", "--frames", str(MENU + 600), "--timedemo-after", str(MENU)], 1, None
    for n in range(1, 9):
        yield "location %d" % n, ["--seed", "1", "--location", str(n), "--frames", str(LEVEL_START + 600),
                                  "--timedemo-after", str(LEVEL_START)], 1, n
    for kind in ("fight", "crossing"):
        for n in range(1, 8):
            demo = os.path.join(DEMOS, "%s_location_%d.demo" % (kind, n))
            frames = min(DEMO_FRAMES, demo_length(demo) + 60)
            level = ARRIVAL_LEVEL.get(n, 1) if kind == "fight" else 1
            seed = fight_seed(n) if kind == "fight" else 5
            yield "%s %d" % (kind, n), ["--seed", str(seed), "--location", str(n), "--demo", demo,
                                       "--frames", str(frames)], level, n


def startup(workdir, display):
    env = dict(os.environ, DISPLAY=display, ALSOFT_DRIVERS="null")
    env.setdefault("LP_NUM_THREADS", "2")
    times = []
    for _ in range(5):
        t = time.monotonic()
        subprocess.run([GAME, "--frames", "1"], cwd=workdir, env=env, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, check=True)
        times.append(time.monotonic() - t)
    return statistics.median(times)


def line(label, name, r, ratio):
    mpx = "%7.2f" % r["mpixels"] if r.get("mpixels") else "%7s" % ""
    floor = "%6.2fx" % ratio if ratio is not None else "%7s" % ""
    vs = "%6.2fx" % r["vs"] if "vs" in r else ""
    return "%-9s %-18s %7.1f %9.2f %8.2f %s %s %7s" % (label, name, r["fps"], r["median"], r["p99"], mpx, floor, vs)


def main():
    x = Xserver()
    table = []
    peak = 0
    try:
        for label, fullscreen, size in (("1280x720", 0, 1280 * 720), ("1920x1080", 1, 1920 * 1080)):
            d = GameDir(settings(fullscreen))
            measured = []
            for name, args, level, location in rows():
                if not ONLY.search(name):
                    continue
                paths = [("", GAME, [])]
                if os.environ.get("BENCH_LEGACY"):
                    paths.append((" legacy", GAME, ["--legacy-draw"]))
                if OTHER:
                    paths.append((" other", OTHER, []))
                ours = None
                for suffix, game, extra in paths:
                    r = median_run([game, "--timedemo"] + args + extra, d.path, x.display,
                                   lambda: arrive(d.file("res"), level, location))
                    if ours is None:
                        ours = r
                        peak = max(peak, r["rss"] or 0)
                    r["vs"] = r["median"] / ours["median"]
                    measured.append((name + suffix, r))
                    print(line(label, name + suffix, r, None), file=sys.stderr, flush=True)
            # the floor draws what the busiest row draws
            busiest = max([r["mpixels"] or 0 for _, r in measured] + [0])
            screens = max(1.0, busiest * 1e6 / size)
            floor_cmd = [FLOOR, "--screens", "%.3f" % screens] + (["--fullscreen"] if fullscreen else []) + \
                [os.path.join(GAME_DIR, p) for p in FLOOR_PICTURES]
            floor = median_run(floor_cmd, d.path, x.display)
            floor["mpixels"] = screens * size / 1e6
            table.append((label, "raster floor", floor, 1.0))
            print(line(label, "raster floor", floor, 1.0), file=sys.stderr, flush=True)
            for name, r in measured:
                table.append((label, name, r, r["median"] / floor["median"]))
            if not fullscreen:
                start = startup(d.path, x.display)
            d.close()
    finally:
        x.close()
    print("%-9s %-18s %7s %9s %8s %7s %7s %7s" % ("size", "run", "fps", "median", "p99", "mpixels", "floor",
                                                  "vs ours"))
    for label, name, r, ratio in table:
        print(line(label, name, r, ratio))
    print("start-up to the first frame (1280x720, median of 5): %.3f s" % start)
    print("peak resident memory of a run: %.1f MiB" % (peak / 1024.0))


if __name__ == "__main__":
    main()
