#!/bin/sh
# A private desktop with a real screen reader, for the spoken-game test. Run it under
# dbus-run-session: it starts Xvfb, the accessibility bus, a speech server whose only voice
# appends every utterance to a file, the screen reader, and finally the command given, then waits
# until that command ends and takes everything down again.
#   screen-reader-session.sh WORKDIR COMMAND [ARGS...]
# WORKDIR receives display (the X display's name once the screen is up), speech.txt (what was
# said, one utterance a line) and the logs of each server.
set -u
WORK=$1
shift
mkdir -p "$WORK/config/speech-dispatcher/modules" "$WORK/runtime" "$WORK/data" "$WORK/cache"
chmod 700 "$WORK/runtime"
export XDG_CONFIG_HOME="$WORK/config" XDG_RUNTIME_DIR="$WORK/runtime"
export XDG_DATA_HOME="$WORK/data" XDG_CACHE_HOME="$WORK/cache" HOME="$WORK"
export QT_QPA_PLATFORM=xcb GSETTINGS_BACKEND=memory NO_AT_BRIDGE=0 GTK_MODULES=gail:atk-bridge
: >"$WORK/speech.txt"

# The voice: one line per utterance, nothing played.
cat >"$WORK/config/speech-dispatcher/modules/transcript.conf" <<CONF
GenericExecuteSynth "printf '%s\\\\n' \\'\$DATA\\' >> '$WORK/speech.txt'"
AddVoice "en" "MALE1" "transcript"
GenericLanguage "en" "en" "utf-8"
CONF
# The speech server opens a sound device even for a voice that plays nothing: libao's null one.
echo "default_driver=null" >"$HOME/.libao"
cat >"$WORK/config/speech-dispatcher/speechd.conf" <<CONF
AddModule "transcript" "sd_generic" "transcript.conf"
DefaultModule "transcript"
DefaultLanguage "en"
AudioOutputMethod "libao"
LogLevel 3
LogDir "$WORK"
Timeout 0
CONF

PIDS=""
cleanup() {
    for p in $PIDS; do kill "$p" 2>/dev/null; done
    sleep 0.3
    for p in $PIDS; do kill -9 "$p" 2>/dev/null; done
    [ -n "${SPEECHD_PID:-}" ] && kill "$SPEECHD_PID" 2>/dev/null
    return 0
}
trap cleanup EXIT INT TERM

exec 3>"$WORK/displayfd"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
PIDS="$!"
exec 3>&-
for _ in $(seq 50); do [ -s "$WORK/displayfd" ] && break; sleep 0.1; done
[ -s "$WORK/displayfd" ] || { echo "Xvfb did not start" >&2; exit 3; }
export DISPLAY=":$(head -n1 "$WORK/displayfd")"

if command -v openbox >/dev/null; then
    openbox >"$WORK/openbox.log" 2>&1 &
    PIDS="$! $PIDS"
fi
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$WORK/atspi.log" 2>&1 &
PIDS="$! $PIDS"
speech-dispatcher --spawn --timeout 0 -C "$WORK/config/speech-dispatcher" >"$WORK/speechd-start.log" 2>&1
SPEECHD_PID=$(cat "$WORK/runtime/speech-dispatcher/pid/speech-dispatcher.pid" 2>/dev/null)
sleep 1
orca --replace ${ORCA_DEBUG:+--debug-file="$WORK/orca-debug.out"} >"$WORK/orca.log" 2>&1 &
PIDS="$! $PIDS"
# The screen reader greets once it listens.
for _ in $(seq 150); do [ -s "$WORK/speech.txt" ] && break; sleep 0.1; done
echo "$DISPLAY" >"$WORK/display"
"$@"
