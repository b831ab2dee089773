"""Every music track loops without a gap in what the player hears.

The game is run with OpenAL Soft's wave writer as its device; the harness's
--music-seek jumps the current track to one second before its end twice, so
each run hears two loop seams in a few seconds instead of two whole tracks.
"""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from gamerun import GameDir, run_heard, XTest  # noqa: E402

RATE = 44100
QUIET = 32768 * 10 ** (-50 / 20)  # -50 dB below full scale
LONGEST_QUIET = RATE * 2 // 1000  # 2 ms
BEFORE_END = RATE  # each seek lands a second before the track's end


def quiet_runs(samples, first, last):
    """(start, length) in sample frames of every run, within [first, last),
    where both channels stay below -50 dB for longer than 2 ms."""
    runs = []
    run = 0
    for i in range(first, last):
        if abs(samples[2 * i]) < QUIET and abs(samples[2 * i + 1]) < QUIET:
            run += 1
            continue
        if run > LONGEST_QUIET:
            runs.append((i - run, run))
        run = 0
    if run > LONGEST_QUIET:
        runs.append((last - run, run))
    return runs


def heard_twice_at_most(gaps):
    """The gaps of a run, or of a second run when the first had any. A gap
    at a seam comes at every seam of every run; the test's own jump onto a
    playing track can, rarely, cost one mixing period of silence where the
    mixer runs between stopping the source and playing it again."""
    found = gaps()
    return gaps() if found else found


class MusicLoopTest(XTest):
    def heard(self, args):
        d = GameDir()
        try:
            r, samples = run_heard(d, ["--seed", "3"] + args, self.x.display)
        finally:
            d.close()
        self.assertEqual(r.returncode, 0, r.stderr.decode(errors="replace"))
        return samples

    def test_the_menu_theme_loops_without_a_gap(self):
        # frame 1 already starts a second before the end
        def gaps():
            samples = self.heard(["--frames", "420", "--music-seek", "1:%d" % BEFORE_END,
                                  "--music-seek", "240:%d" % BEFORE_END])
            frames = len(samples) // 2
            self.assertGreater(frames, 6 * RATE, "both seams were heard")
            start = next(i for i in range(frames) if abs(samples[2 * i]) >= QUIET)  # the device opens first
            return quiet_runs(samples, start, frames)
        self.assertEqual(heard_twice_at_most(gaps), [])

    def test_every_level_track_loops_without_a_gap(self):
        # The level's track has faded in by frame 360; the old track keeps
        # playing faintly, so only the time after the first seek is judged:
        # 290 frames at no more than 60 a second last at least 4.8 s.
        judged = (660 - 370) * RATE // 60
        for location in (1, 4, 7):  # the forest, the castle, the final battle
            with self.subTest(location=location):
                def gaps():
                    samples = self.heard(["--location", str(location), "--frames", "660",
                                          "--music-seek", "370:%d" % BEFORE_END,
                                          "--music-seek", "520:%d" % BEFORE_END])
                    frames = len(samples) // 2
                    self.assertGreater(frames, judged)
                    return quiet_runs(samples, frames - judged, frames)
                self.assertEqual(heard_twice_at_most(gaps), [])


if __name__ == "__main__":
    unittest.main()
