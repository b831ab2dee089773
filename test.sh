#!/bin/sh
# Builds everything (installing what it needs) and runs every test suite:
# unit tests, the real audio layer, the generated assets and the end-to-end
# runs of the real game under Xvfb, then the unit tests and the game's demos
# again under the address, undefined-behaviour and leak checkers.
set -e
cd "$(dirname "$0")"
./tools/install-deps.sh
jobs="$(nproc)"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs"
# the sanitized game plays the demos on the data of the plain build;
# VELMORA_SOAK_FRAMES=100000 ./test.sh plays a long random soak
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DVELMORA_ASSETS=OFF -DVELMORA_SANITIZE=address,undefined \
  -DVELMORA_REFERENCE_GAME_DIR="$PWD/build/game" >/dev/null
cmake --build build-sanitize -j"$jobs" --target unit_tests audio_real_tests keyboard_x11_probe velmora
status=0
ctest --test-dir build -j"$jobs" --output-on-failure || status=1
ctest --test-dir build-sanitize -j"$jobs" --output-on-failure || status=1
exit $status
