#!/bin/sh
# Benchmarks of the real game under Xvfb: start-up to the first frame
# (Google Benchmark) and the frame time of the splash and of each location
# (the harness's timedemo). Run after ./play.sh or ./test.sh has built it.
set -eu
cd "$(dirname "$0")/../.."
build=${BUILD:-build}
export VELMORA_GAME_DIR="$PWD/$build/game"
cmake --build "$build" --target startup_bench velmora >/dev/null
Xvfb :97 -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb' EXIT
sleep 1
export DISPLAY=:97 ALSOFT_DRIVERS=null
"$build/tests/startup_bench"
work=$(mktemp -d)
mkdir -p "$work/res"
ln -s "$VELMORA_GAME_DIR/Res" "$work/Res"
for d in sound map; do [ -d "$VELMORA_GAME_DIR/res/$d" ] && ln -s "$VELMORA_GAME_DIR/res/$d" "$work/res/$d"; done
printf 'english\n1\n1\n0\n0\n50\n' > "$work/res/settings.vhs"
cd "$work"
echo "splash:"; "$VELMORA_GAME_DIR/velmora" --seed 1 --frames 479 --timedemo
for n in 1 2 3 4 5 6 7 8; do
  echo "location $n:"; "$VELMORA_GAME_DIR/velmora" --seed 1 --location "$n" --frames 600 --timedemo
done
rm -rf "$work"
