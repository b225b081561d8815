#!/usr/bin/env bash
# Records what a listener hears, on the build's `drive`: a first start, then on a grown save a busy hall, a sweep of its
# pickups, stage 1 bought full and in fever, the way out, the hall with only the music, an ad break and its ad, and the
# way into the stage again. Writes OUT/start.wav, OUT/tour.wav and a spectrogram of each part, and prints for each part
# its peak, its mean RMS and the RMS of its loudest 400 ms, all in dB of full scale. Needs sox and jq.
#
#   bench/sound-mix.sh OUT [BUILD_FOLDER]    (default build/release)
set -euo pipefail
cd "$(dirname "$0")/.."

out=$(realpath -m "$1")
drive=("$(realpath "${2:-build/release}")/bin/drive" --size 540x960)
mkdir -p "$out"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

# Each part ends by saving the recording so far; the answers give where it ends.
tour() {
    printf 'set IsFirstLaunch 0\nset UnlockedAmount 14\nset TutorialStep 4\nset Coin2 1000000000\nsound capture\n'
    printf 'play hall\nwalk Counter/Pad\nwait 60\nsound save %s\n' "$1"
    printf 'play sweep\nsound save %s\n' "$1"
    printf 'play enter 1\n'
    for _ in $(seq 30); do printf 'tap Line Button\nwait 0.4\n'; done
    for _ in $(seq 60); do printf 'touch down 200 500\ntouch up 200 500\nwait 0.05\n'; done
    printf 'wait 10\nsound save %s\n' "$1"
    printf 'play hall\nsound save %s\n' "$1"
    # Nothing but the music plays for a while; the first ad break opens five minutes into the run.
    printf 'wait 100\nsound save %s\n' "$1"
    printf 'wait 80\ntap Watch Button\nwait 5\ntap Test Ad/Close Button\nwait 3\nsound save %s\n' "$1"
    printf 'play enter 1\nwait 5\nsound save %s\n' "$1"
}

report() {
    local file=$1 start=$2 end=$3 name=$4
    sox "$file" -n trim "$start" "=$end" remix - spectrogram -x 1200 -y 400 -z 90 -t "$name" -o "$out/$name.png"
    sox "$file" -n trim "$start" "=$end" stats -w 0.4 2>&1 |
        awk -v name="$name" -v start="$start" -v end="$end" '
            /^Pk lev dB/ {peak = $4} /^RMS lev dB/ {rms = $4} /^RMS Pk dB/ {loudest = $4}
            END {printf "%-8s %6.1f-%-6.1f %9s %9s %12s\n", name, start, end, peak, rms, loudest}'
}

printf 'sound capture\nwait 12\nstart accept\nwait 15\nsound save %s\n' "$out/start.wav" |
    "${drive[@]}" --data-dir "$data/start" >/dev/null
mapfile -t ends < <(tour "$out/tour.wav" | "${drive[@]}" --data-dir "$data/tour" | jq -r 'select(.peak) | .seconds')

printf '%-8s %-14s %9s %9s %12s\n' part seconds "peak dB" "RMS dB" "loudest dB"
report "$out/start.wav" 0 27 start
names=(serve sweep stage leave music ad back)
start=0
for i in "${!names[@]}"; do
    report "$out/tour.wav" "$start" "${ends[$i]}" "${names[$i]}"
    start=${ends[$i]}
done
