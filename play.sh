#!/bin/sh
# Builds the game (installing what it needs) and starts it.
set -e
cd "$(dirname "$0")"
./tools/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
cd build/game && exec ./velmora "$@"
