#!/bin/sh
# Benchmarks of the real game under Xvfb: one table of frame times (the
# raster floor, the menu, every location, every committed fight and crossing
# demo, at 1280x720 and 1920x1080, with the ratio to the floor), start-up to
# the first frame and peak resident memory. tests/bench/bench.py says which
# environment variables shape the runs. startup_bench (Google Benchmark)
# measures the start-up on its own: "$BUILD/tests/startup_bench".
set -eu
cd "$(dirname "$0")/../.."
build=${BUILD:-build}
cmake --build "$build" --target velmora raster_floor startup_bench >/dev/null
BUILD=$build exec python3 tests/bench/bench.py
