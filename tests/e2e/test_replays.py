"""Every committed demo replays exactly: played twice, the game writes the
same snapshots byte for byte every hundred frames. VELMORA_REPLAY_GAMES may
name further builds of the game (separated by ':'), for instance a Debug or
an -O3 one, whose snapshots must be the same again.

The runs use Mesa's no-op driver; sanitized_run.py shows with a drawn run
that drawing changes nothing in the state.
"""
import os
import sys
import unittest
from concurrent.futures import ThreadPoolExecutor

sys.path.insert(0, os.path.dirname(__file__))
from gamerun import XTest  # noqa: E402
from sanitized import demo_names, first_difference, reference_game, replay  # noqa: E402

OTHER_GAMES = [g for g in os.environ.get("VELMORA_REPLAY_GAMES", "").split(":") if g]


class ReplayTest(XTest):
    def play(self, game, name):
        dumps, r = replay(game, name, self.x.display)
        self.assertEqual(r.returncode, 0, "%s with %s: %s" % (name, game, r.stderr.decode(errors="replace")[-2000:]))
        return dumps

    def test_every_demo_replays_to_the_same_snapshots(self):
        games = [reference_game(), reference_game()] + OTHER_GAMES
        runs = [(name, game) for name in demo_names() for game in games]
        with ThreadPoolExecutor(max_workers=2) as pool:
            results = list(pool.map(lambda run: self.play(run[1], run[0]), runs))
        by_demo = {}
        for (name, game), dumps in zip(runs, results):
            by_demo.setdefault(name, []).append((game, dumps))
        self.assertEqual(len(by_demo), len(demo_names()))
        for name, played in by_demo.items():
            first = played[0][1]
            self.assertGreaterEqual(len(first), 3, name)
            for game, dumps in played[1:]:
                with self.subTest(demo=name, game=game):
                    self.assertIsNone(first_difference(first, dumps))


if __name__ == "__main__":
    unittest.main()
