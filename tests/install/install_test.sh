#!/bin/sh
# usage: install_test.sh BUILD_DIR APP_ID
# Installs the game component as a package would (prefix /usr, into a temporary DESTDIR) and
# checks what a packager and a player would meet.
set -eu
build=$1
id=$2
root=$(mktemp -d "${TMPDIR:-/tmp}/vexlet-install-XXXXXX")
game_pid=""
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
    rm -rf "$root"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR="$root/dest" cmake --install "$build" --prefix /usr --component game >/dev/null
usr="$root/dest/usr"

for f in games/vexlet lib/games/vexlet/libvexletbell.so share/vexlet/vexlet.rv8 share/vexlet/vexlet@2x.rv8 share/vexlet/vexlet@3x.rv8 share/vexlet/Vexlet.html \
         share/vexlet/vexlet.de.rv8 share/vexlet/vexlet.fr@2x.rv8 share/vexlet/vexlet.es@3x.rv8 \
         share/vexlet/wav/ding2.wav share/vexlet/dat/phrases.dat share/vexlet/cursor.png \
         share/vexlet/phrasebooks/phrases-de.dat share/vexlet/phrasebooks/phrases-fr.dat \
         share/vexlet/phrasebooks/phrases-es.dat \
         share/vexlet/cursor@2x.png share/vexlet/cursor@3x.png share/vexlet/vexlet.png \
         share/vexlet/vexlet@2x.png share/vexlet/vexlet@3x.png \
         share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
         share/icons/hicolor/scalable/apps/$id.svg share/man/man6/vexlet.6.gz \
         share/doc/vexlet/copyright share/doc/vexlet/changelog.gz; do
    [ -f "$usr/$f" ] || fail "$f is not installed"
done
# Each language's translation and help page the build made is installed beside the English ones.
for f in "$build"/bin/translations/vexlet_*.qm "$build"/bin/Vexlet.*.html; do
    [ -e "$f" ] || continue
    case "$f" in */translations/*) dest=share/vexlet/translations ;; *) dest=share/vexlet ;; esac
    [ -f "$usr/$dest/${f##*/}" ] || fail "$dest/${f##*/} is not installed"
done
# The private module stays off the linker's path (lib/ and one level below), so the package
# needs no ldconfig call.
for f in $(find "$usr/lib" -name '*.so*'); do
    case "${f#$usr/}" in lib/*/*/*) ;; *) fail "${f#$usr/} is on the linker's path" ;; esac
done
for size in 16 24 32 48 64 128 256 512; do
    icon="$usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
    [ -f "$icon" ] || fail "no ${size}px icon"
    # The PNG header holds the width and height as big-endian words at bytes 16 and 20.
    dims=$(od -An -tu1 -j16 -N8 "$icon" | tr -s ' ' | sed 's/^ //')
    [ "$dims" = "0 0 $((size / 256)) $((size % 256)) 0 0 $((size / 256)) $((size % 256))" ] ||
        fail "${size}px icon measures $dims"
done
[ ! -e "$usr/bin/rv8tool" ] && [ ! -e "$usr/games/rv8tool" ] || fail "rv8tool is in the game"
if grep -q "<text" "$usr/share/icons/hicolor/scalable/apps/$id.svg"; then
    fail "the scalable icon depends on fonts"
fi

desktop-file-validate "$usr/share/applications/$id.desktop" || fail "desktop entry"
appstreamcli validate --no-net "$usr/share/metainfo/$id.metainfo.xml" || fail "metainfo"

# The installed game finds its files through ../share/vexlet and shows its window.
mkdir -p "$root/run" "$root/config"
chmod 700 "$root/run"
# play LANG NAME: starts the installed game on a desktop in LANG with a new data folder
# $root/data-NAME, waits for its window and ends it; what it reported is in $root/report-NAME.
play() {
    mkdir -p "$root/data-$2"
    env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="$1" \
        XDG_RUNTIME_DIR="$root/run" XDG_CONFIG_HOME="$root/config" XDG_DATA_HOME="$root/data-$2" \
        VEXLET_TEST_REPORT=1 "$usr/games/vexlet" 2>"$root/report-$2" &
    game_pid=$!
    tries=0
    until grep -q "^shown: " "$root/report-$2"; do
        kill -0 "$game_pid" 2>/dev/null || fail "the installed game ended ($1): $(cat "$root/report-$2")"
        tries=$((tries + 1))
        [ "$tries" -lt 200 ] || fail "no window within 20 s ($1)"
        sleep 0.1
    done
    kill -TERM "$game_pid"
    wait "$game_pid" || fail "the installed game did not end cleanly ($1)"
    game_pid=""
}

play C.UTF-8 en
grep -qx "shown: Vexlet: Default Phrasebook" "$root/report-en" || fail "$(cat "$root/report-en")"
[ -f "$root/data-en/Tovin Games/Vexlet/dat/phrases.dat" ] || fail "no seeded phrasebook"

# On a German desktop the installed game finds its German texts and pictures and starts a new
# player with the German phrasebook.
play de_DE.UTF-8 de
grep -qx "shown: Vexlet: Satzsammlung Default" "$root/report-de" || fail "$(cat "$root/report-de")"
cmp -s "$root/data-de/Tovin Games/Vexlet/dat/phrases.dat" \
    "$usr/share/vexlet/phrasebooks/phrases-de.dat" || fail "no German phrasebook seeded"
echo "installed game: $(head -n1 "$root/report-en")"
