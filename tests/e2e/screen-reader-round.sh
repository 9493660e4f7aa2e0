#!/bin/sh
# One timed round of a one-phrase book played from the keyboard while the screen reader listens;
# run inside screen-reader-session.sh.  screen-reader-round.sh WORKDIR GAME
W=$1
GAME=$2
mkdir -p "$W/game/dat" "$W/config/Tovin Games/Vexlet"
printf '[Software\\KEL! Software\\Vexlet]\r\nSplashScreen=dword:00000000\r\n' \
    >"$W/config/Tovin Games/Vexlet/registry.ini"
printf 'Big cat\r\n' >"$W/game/dat/phrases.dat"
printf '[Vexlet]\r\nLevel=0\r\nTime Limit=1\r\n' >"$W/game/dat/vexlet.ini"
"$GAME" --data-dir "$W/game" >"$W/game.log" 2>&1 &
G=$!
for _ in $(seq 300); do grep -q "Press Enter" "$W/speech.txt" && break; sleep 0.1; done
k() {
    echo "### $1" >>"$W/speech.txt"
    xdotool key "$1"
    sleep "${2:-0.7}"
}
# Waits until the screen reader has said TEXT (at least COUNT times), so that the next key does
# not cut a slow sentence short; a busy or instrumented build speaks late, never not at all.
heard() {
    for _ in $(seq 200); do
        [ "$(grep -c -- "$1" "$W/speech.txt")" -ge "${2:-1}" ] && return 0
        sleep 0.1
    done
}
k Return 1.5
heard "New phrase"
k Right
k Left
# The column's letters are dealt at random: read them, then type one that is not among them.
k Down
k Down
k Down
heard "row 3 of 3"
dealt=$(grep -o "row [123] of 3, [[:alpha:]]" "$W/speech.txt" | tail -n 3 | sed 's/.*, //' |
    tr '[:upper:]' '[:lower:]' | tr -d '\n')
for missing in q z x j v w k y; do
    case "$dealt" in *"$missing"*) ;; *) break ;; esac
done
k "$missing"
k F2
# The hint puts B in column 1; the rest of "Big cat" is typed from column 2.
k equal
for l in i g c a t; do k "$l"; done
heard "for the next phrase"
k Return 1.5
heard "New phrase" 2
# The clock of the next phrase runs down to the one-minute warning.
for _ in $(seq 75); do grep -q "minute left" "$W/speech.txt" && break; sleep 1; done
k F3
heard "seconds left"
k Escape 1.5
heard "Round over"
kill "$G"
wait "$G" 2>/dev/null
exit 0
