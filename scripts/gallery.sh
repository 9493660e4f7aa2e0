#!/bin/sh
# Pictures every window of the game in one language, one PNG each, to look at by eye.
#   scripts/gallery.sh LANGUAGE OUTDIR [BUILD]
# LANGUAGE: en, pseudo (every text 40 % longer), de, fr or es (the built translation).
# BUILD: the build folder (default: build); dialog-gallery is built there first.
# VEXLET_GALLERY_TRANSLATIONS: a folder of vexlet_<lang>.qm to use instead of the build's.
set -eu
if [ $# -lt 2 ]; then
    echo "usage: $0 en|pseudo|de|fr|es OUTDIR [BUILD]" >&2
    exit 2
fi
language=$1
outdir=$2
build=${3:-build}
cmake --build "$build" --target dialog-gallery vexlet >/dev/null
mkdir -p "$outdir"
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} VEXLET_PROGRAM_DIR="$(cd "$build/bin" && pwd)" \
    "$build/tests/dialog-gallery" "$language" "$outdir"
