#!/bin/sh
# Installs the Debian 12 packages the game, its asset tools and its tests
# need; does nothing when they are all present.
set -e
PACKAGES="build-essential cmake pkg-config python3 freeglut3-dev libgl-dev libglu1-mesa-dev libgl1-mesa-dri \
libsoil-dev libopenal-dev libmpg123-dev libpng-dev libmp3lame-dev libx11-dev \
libsdl2-dev libgtest-dev libbenchmark-dev xvfb xauth xdotool clang libclang-rt-14-dev"
# the install test: the Debian package's dependencies, its validators, the manual page
PACKAGES="$PACKAGES dpkg-dev file desktop-file-utils appstream man-db x11-utils"
missing=""
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
echo "installing:$missing"
if [ "$(id -u)" -eq 0 ]; then SUDO=""; else SUDO="sudo"; fi
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq $missing
