"""Runs the real game under Xvfb in a scratch working directory.

Each run gets its own X server and its own res/settings.vhs (windowed
1280x720), with the generated pictures, sounds and levels linked in, so no
test ever touches a player's saves.
"""
import json
import os
import shutil
import struct
import subprocess
import tempfile
import time
import unittest
import zlib

GAME_DIR = os.environ.get("VELMORA_GAME_DIR", os.path.join(os.path.dirname(__file__), "../../build/game"))
GAME = os.path.join(GAME_DIR, "velmora")

WINDOWED_SETTINGS = "english\n1\n1\n0\n0\n50\n"


class Xserver:
    def __init__(self, screen="1920x1080"):
        read_fd, write_fd = os.pipe()
        self.proc = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", screen + "x24", "-nolisten", "tcp"],
            pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_fd)
        with os.fdopen(read_fd) as f:
            number = f.readline().strip()
        if not number:
            raise RuntimeError("Xvfb did not start")
        self.display = ":" + number

    def close(self):
        self.proc.terminate()
        self.proc.wait(timeout=10)


class GameDir:
    """A working directory with its own res/ holding the settings and saves."""

    def __init__(self, settings=WINDOWED_SETTINGS):
        self.path = tempfile.mkdtemp(prefix="velmora-e2e-")
        os.symlink(os.path.join(os.path.abspath(GAME_DIR), "Res"), os.path.join(self.path, "Res"))
        res = os.path.join(self.path, "res")
        os.mkdir(res)
        game_res = os.path.join(os.path.abspath(GAME_DIR), "res")
        if os.path.isdir(game_res):
            for name in os.listdir(game_res):
                if os.path.isdir(os.path.join(game_res, name)):
                    os.symlink(os.path.join(game_res, name), os.path.join(res, name))
        if settings is not None:
            with open(os.path.join(res, "settings.vhs"), "w") as f:
                f.write(settings)

    def file(self, name):
        return os.path.join(self.path, name)

    def close(self):
        shutil.rmtree(self.path, ignore_errors=True)


# In the town (location 8) as it starts: holding right from frame 200 to
# 409 brings the heroine to the merchant, who can be talked to at 440.
MERCHANT_WALK = (200, 409)
MERCHANT_TALK = 440


class XTest(unittest.TestCase):
    """A test case with an X server of its own for the class."""

    @classmethod
    def setUpClass(cls):
        cls.x = Xserver()

    @classmethod
    def tearDownClass(cls):
        cls.x.close()


class GameTest(XTest):
    """An XTest with a scratch working directory (GameDir) for each test."""

    def setUp(self):
        self.dir = GameDir()

    def tearDown(self):
        self.dir.close()

    def play_lines(self, args, lines, dumps=(), shots=(), keep_as=None):
        """Runs the game in the test's folder with args and the demo lines,
        snapshots the frames in dumps and shoots those in shots (as
        shot<N>.png); asserts that it ended well and returns the snapshots
        by frame. With VELMORA_KEEP_SHOTS set the shots are also copied
        there, as <keep_as>_<N>.png."""
        demo = self.dir.file("play.demo")
        with open(demo, "w") as f:
            f.write("\n".join(lines) + "\n")
        args = list(args) + ["--demo", demo]
        for n in dumps:
            args += ["--dump", "%d:%s" % (n, self.dir.file("dump%d.json" % n))]
        for n in shots:
            args += ["--shot", "%d:%s" % (n, self.dir.file("shot%d.png" % n))]
        r = run_game(self.dir.path, args, self.x.display)
        self.assertEqual(r.returncode, 0, r.stderr.decode(errors="replace"))
        keep = os.environ.get("VELMORA_KEEP_SHOTS")
        if keep and keep_as:
            for n in shots:
                shutil.copy(self.dir.file("shot%d.png" % n), os.path.join(keep, "%s_%d.png" % (keep_as, n)))
        return {n: load_json(self.dir.file("dump%d.json" % n)) for n in dumps}


def run_game(workdir, args, display, timeout=900, audio="null", env_extra=None, game=GAME):
    # the suites run side by side, one game per core: the software renderer
    # would otherwise start a thread per core in every game, and under full
    # load a long demo can run for many minutes; ctest's own limit still holds
    env = dict(os.environ)
    env["DISPLAY"] = display
    env["ALSOFT_DRIVERS"] = audio
    env.setdefault("LIBGL_ALWAYS_SOFTWARE", "1")
    env.setdefault("LP_NUM_THREADS", "2")
    if env_extra:
        env.update(env_extra)
    for attempt in range(3):
        r = subprocess.run([os.path.abspath(game)] + list(args), cwd=workdir, env=env, timeout=timeout,
                           stdout=subprocess.PIPE, stderr=subprocess.PIPE, stdin=subprocess.DEVNULL)
        # with every core busy Xvfb now and then refuses a connection; the
        # game says so and stops before it has read or written anything
        refused = b"cannot open the X display" in r.stderr or b"failed to open display" in r.stderr
        if r.returncode != 1 or not refused:
            break
        time.sleep(1)
    return r


def run_heard(gamedir, args, display):
    """Runs the game with OpenAL Soft's wave writer as the device; returns the
    run's result and what would have been heard, as interleaved 16-bit
    stereo samples at 44.1 kHz."""
    import array
    wav = gamedir.file("heard.wav")
    conf = gamedir.file("alsoft.conf")
    with open(conf, "w") as f:
        f.write("[general]\ndrivers = wave\nchannels = stereo\nsample-type = int16\nfrequency = 44100\n"
                "[wave]\nfile = %s\n" % wav)
    r = run_game(gamedir.path, args, display, audio="wave", env_extra={"ALSOFT_CONF": conf})
    samples = array.array("h")
    if os.path.exists(wav):
        with open(wav, "rb") as f:
            data = f.read()
        # the writer uses the extensible header; the samples follow "data"
        at = data.index(b"data")
        size = struct.unpack("<I", data[at + 4:at + 8])[0]
        samples = array.array("h", data[at + 8:at + 8 + (size or len(data) - at - 8) // 2 * 2])
    return r, samples


def demo_length(path):
    """The last frame a demo file names."""
    last = 0
    with open(path) as f:
        for line in f:
            line = line.split("#")[0].split()
            if line:
                last = max(last, int(line[0]))
    return last


def click(frame, x, y):
    """Demo lines of a left click at window pixel (x, y) on the given frame."""
    return ["%d motion %d %d" % (frame - 1, x, y), "%d mouse 0 down %d %d" % (frame, x, y),
            "%d mouse 0 up %d %d" % (frame + 1, x, y)]


def load_json(path):
    with open(path) as f:
        return json.load(f)


def read_png(path):
    """Returns (width, height, rows) with rows as lists of (r, g, b) tuples."""
    with open(path, "rb") as f:
        data = f.read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    pos = 8
    idat = b""
    width = height = 0
    channels = 3
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        chunk = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", chunk[:10])
            assert depth == 8
            channels = {2: 3, 6: 4}[colour]
        elif kind == b"IDAT":
            idat += chunk
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows = []
    prev = bytearray(stride)
    i = 0
    for _ in range(height):
        filt = raw[i]
        line = bytearray(raw[i + 1:i + 1 + stride])
        i += 1 + stride
        for x in range(stride):
            a = line[x - channels] if x >= channels else 0
            b = prev[x]
            c = prev[x - channels] if x >= channels else 0
            if filt == 1:
                line[x] = (line[x] + a) & 255
            elif filt == 2:
                line[x] = (line[x] + b) & 255
            elif filt == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif filt == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pred = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                line[x] = (line[x] + pred) & 255
        rows.append([tuple(line[x:x + 3]) for x in range(0, stride, channels)])
        prev = line
    return width, height, rows


def region_mean(rows, x0, y0, x1, y1):
    total = [0, 0, 0]
    n = 0
    for y in range(y0, y1):
        for x in range(x0, x1):
            p = rows[y][x]
            total[0] += p[0]
            total[1] += p[1]
            total[2] += p[2]
            n += 1
    return tuple(t / n for t in total)


def brightness(rows, x0, y0, x1, y1):
    return sum(region_mean(rows, x0, y0, x1, y1)) / 3
