#!/bin/sh
# Installs the Debian 12 packages Vexlet needs to build, run and test; does nothing when all are present.
# --test adds what the tests use (the desktop validators, openbox, Weston, mutter and the screen reader
# among them); --package adds what "cpack -G DEB" and lintian need.
set -e
PACKAGES="qt6-base-dev qt6-multimedia-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libgl1-mesa-dev cmake ninja-build g++ fonts-liberation fonts-dejavu-core fonts-dejavu-extra libx11-dev libfontconfig-dev libpng-dev qt6-wayland xvfb xauth librsvg2-bin gzip"
if [ "$1" = "--test" ]; then
    PACKAGES="$PACKAGES imagemagick desktop-file-utils appstream openbox xdotool x11-utils util-linux weston mutter libwayland-dev wayland-protocols orca speech-dispatcher at-spi2-core dbus"
fi
if [ "$1" = "--package" ]; then
    PACKAGES="$PACKAGES dpkg-dev file lintian"
fi
MISSING=""
for p in $PACKAGES; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || MISSING="$MISSING $p"
done
[ -z "$MISSING" ] && exit 0
if [ "$(id -u)" -eq 0 ]; then SUDO=""; else SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update
$SUDO apt-get install -y --no-install-recommends $MISSING
