#!/bin/sh
# Builds everything (installing what it needs) and runs every test suite:
# unit tests, the real audio layer, the generated assets and the end-to-end
# runs of the real game under Xvfb, then the unit tests and the game's demos
# again under the address, undefined-behaviour and leak checkers, and the
# fuzz targets.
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
cmake --build build-sanitize -j"$jobs" --target unit_tests audio_real_tests gamepad_real_tests keyboard_x11_probe velmora
# The fuzz targets of every file the game reads, under the same sanitizers
# and with clang's libFuzzer where clang is installed: each corpus is
# replayed, then every target fuzzes for VELMORA_FUZZ_SECONDS (default 30;
# 0 leaves the campaigns out), side by side.
fuzzcc=""
if command -v clang++ >/dev/null 2>&1; then fuzzcc="-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++"; fi
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_ASSETS=OFF -DVELMORA_SANITIZE=address,undefined \
    -DVELMORA_FUZZ=ON $fuzzcc >/dev/null
cmake --build build-fuzz -j"$jobs" --target fuzz_targets
status=0
ctest --test-dir build -j"$jobs" --output-on-failure || status=1
ctest --test-dir build-sanitize -j"$jobs" --output-on-failure || status=1
ctest --test-dir build-fuzz -L fuzz -j"$jobs" --output-on-failure || status=1
exit $status
