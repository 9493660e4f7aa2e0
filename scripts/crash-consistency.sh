#!/bin/bash
# Kills the game with SIGKILL at random moments while it saves on the way out, many times, and
# checks that the settings file is then always the old one or the new one, never a torn mix.
#   scripts/crash-consistency.sh [ROUNDS] [PROGRAM_DIR]   (default: 200 rounds, build/bin)
set -u
cd "$(dirname "$0")/.."
ROUNDS=${1:-200}
PROGRAM_DIR=$(cd "${2:-build/bin}" && pwd)
WORK=$(mktemp -d /tmp/vexlet-crash-XXXXXX)
trap 'rm -rf "$WORK"' EXIT
export QT_QPA_PLATFORM=offscreen VEXLET_TEST_REPORT=1
export XDG_CONFIG_HOME="$WORK/config" XDG_RUNTIME_DIR="$WORK/runtime" XDG_DATA_HOME="$WORK/xdg"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

# The old file has keys the game rewrites and lines it leaves alone; the new file is what a
# clean shut-down makes of it.
old() {
    printf '; my notes\r\n[Vexlet]\r\nLevel=2\r\nTime Limit=3\r\nScores=40,,,,,,,,,,,,,,,\r\n'
    printf 'Champion01=ABC\r\n[PhraseBooks]\r\nBook 1=Mine,mine\r\n'
    head -c 20000 /dev/zero | tr '\0' 'x' | sed 's/^/[Padding]\r\nLong=/'  # a save that takes a while
    printf '\r\n'
}

# Starts the game on data folder $1 and waits until its window is shown; sets PID.
start() {
    "$PROGRAM_DIR/vexlet" --data-dir "$1" >/dev/null 2>"$1.log" &
    PID=$!
    for _ in $(seq 1 400); do
        grep -q '^shown: ' "$1.log" 2>/dev/null && return 0
        kill -0 "$PID" 2>/dev/null || break
        sleep 0.05
    done
    kill -9 "$PID" 2>/dev/null
    echo "the game did not start: $(cat "$1.log")" >&2
    return 1
}

mkdir -p "$WORK/clean/dat"
old > "$WORK/clean/dat/vexlet.ini"
cp "$WORK/clean/dat/vexlet.ini" "$WORK/old.ini"
start "$WORK/clean" || exit 1
kill -TERM "$PID"; wait "$PID"
cp "$WORK/clean/dat/vexlet.ini" "$WORK/new.ini"
cmp -s "$WORK/old.ini" "$WORK/new.ini" && { echo "a clean shut-down changed nothing" >&2; exit 1; }

olds=0 news=0 torn=0 leftovers=0
for round in $(seq 1 "$ROUNDS"); do
    data="$WORK/round"
    rm -rf "$data" "$data.log"
    mkdir -p "$data/dat"
    cp "$WORK/old.ini" "$data/dat/vexlet.ini"
    start "$data" || exit 1
    kill -TERM "$PID"
    # 0 to 12 ms after the request: before, during and after the save.
    sleep "0.0$(printf '%02d' $((RANDOM % 13)))"
    kill -KILL "$PID" 2>/dev/null
    wait "$PID" 2>/dev/null
    if cmp -s "$data/dat/vexlet.ini" "$WORK/old.ini"; then
        olds=$((olds + 1))
    elif cmp -s "$data/dat/vexlet.ini" "$WORK/new.ini"; then
        news=$((news + 1))
    else
        torn=$((torn + 1))
        cp "$data/dat/vexlet.ini" "$WORK/../vexlet-torn-$round.ini"
    fi
    # A killed save may leave its unfinished temporary file; it never replaces the real one.
    n=$(find "$data/dat" -name 'vexlet.ini?*' | wc -l)
    leftovers=$((leftovers + n))
done
echo "rounds $ROUNDS: old $olds, new $news, torn $torn, unfinished temporary files left $leftovers"
[ "$torn" -eq 0 ]
