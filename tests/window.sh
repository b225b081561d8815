#!/usr/bin/env bash
# Starts the real program on the current display, and checks how it starts, refuses and ends.
set -euo pipefail
game=$(realpath "$1")
data=$(mktemp -d)
trap 'jobs -p | xargs -r kill -9; rm -rf "$data"' EXIT
cd /

fail() { echo "window.sh: $*" >&2; exit 1; }

refuses() {
    local message
    message=$(timeout 20 "$@" 2>&1) && fail "did not refuse: $*"
    [[ -n $message && $(wc -l <<<"$message") == 1 ]] || fail "more or less than one line from $*: $message"
}

refuses "$game" --no-such-option
refuses "$game" --size 12
refuses "$game" --data-dir /proc/nowhere
refuses env -u DISPLAY -u WAYLAND_DISPLAY "$game" --data-dir "$data"

for signal in TERM INT; do
    env --default-signal=INT "$game" --data-dir "$data" --size 360x640 &
    window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Velvet Comet$')
    sleep 6
    xdotool mousemove --window "$window" 180 400 click 1 windowsize "$window" 500 400
    refuses "$game" --data-dir "$data"
    kill -"$signal" $!
    wait $! || fail "exit code $? after SIG$signal"
    [[ -s $data/prefs.db ]] || fail "nothing was saved"
done
echo "The window opens, takes touches and quits in order."
