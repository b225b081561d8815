#!/usr/bin/env bash
# Times the real game where it works hardest, at 540x960 on the build's `drive`, and prints the figures of
# docs/performance.md: the full hall with about 300 pickups on the floor, each of the six stages full and in fever,
# the hall with about 3,000 pickups, the start, and the processor use of a minimised window.
#
#   bench/game-bench.sh [--short] [BUILD_FOLDER]    (default build/release)
#
# --short times only the start, the hall and one stage, for half a second each: it shows that the benchmark still
# runs, and its times mean little. The minimised figure needs xvfb-run and xdotool, and is left out without them.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=10
stages=(0 1 2 3 4 5)
short=
if [[ ${1:-} == --short ]]; then
    short=1 seconds=0.5 stages=(0)
    shift
fi
bin=$(realpath "${1:-build/release}")/bin
drive=("$bin/drive" --size 540x960)
log=$(mktemp)
trap 'rm -f "$log"' EXIT

fail() {
    echo "game-bench: $*" >&2
    exit 1
}

full_hall() {
    printf 'set IsFirstLaunch 0\nset UnlockedAmount 14\nset TutorialStep 4\n'
    printf 'play hall\nwalk Counter/Pad\nwait %s\nplay hall\n' "$1"
}

# Every line of every stage is bought, and a speed boost holds the fever for the whole measurement.
full_stage() {
    local squad='{"LinesByLevel":{"1":1,"2":1,"3":1,"4":1,"5":1,"6":1,"7":1}}'
    printf 'set IsFirstLaunch 0\nset UnlockedAmount 14\nset TutorialStep 4\nset AdTicket 5\nset IsSpeedBoostShownNew 1\n'
    for level in 0 1 2 3 4 5 6; do printf 'set ProgressionLevel_%s 999\n' "$level"; done
    printf 'set Level1 %s\n' "$(jq -c -n --arg s "$squad" '"{\"Squads\":[\($s),\($s),\($s),\($s)],\"SquadCount\":4,\"IncomeLevel\":0}"')"
    printf 'play enter %s\nwait 1.5\ntap Speed Boost/Boost Button\nwait 1\ntap Ticket Button\ntap Ticket Button\nwait 3\n' "$1"
}

# One row of the table from the answers of `stats` and `bench`.
row() {
    local name=$1 stats=$2 bench=$3
    jq -n -r --arg name "$name" --argjson stats "$stats" --argjson bench "$bench" '
        [$name, ($stats.pickups | tostring), $bench.frame_ms.p50, $bench.frame_ms.p99, $bench.update_ms.p50,
         $bench.allocations, $bench.draw_calls, $bench.triangles, $bench.peak_mb] | @tsv'
}

# Runs a scene, then `stats` and `bench`, and prints its row.
measure() {
    local name=$1 script=$2 answers
    # A window draws every frame. The first `bench` draws the start, the loading screen and the scene's first second,
    # so that the peak and the atlas hold what a play's start leaves; the saved values go in before it.
    answers=$(printf '%s\nbench 2\n%s\nstats\nbench %s\n' "$(grep '^set ' <<<"$script")" \
        "$(grep -v '^set ' <<<"$script")" "$seconds" | "${drive[@]}" 2>"$log") ||
        fail "$name failed:$(printf '\n%s' "$(tail -n 5 "$log")")$(printf '\n%s' "$(grep -v '"ok":true' <<<"$answers")")"
    row "$name" "$(tail -n 2 <<<"$answers" | head -n 1)" "$(tail -n 1 <<<"$answers")"
}

start_time() {
    local best=
    for _ in 1 2 3; do
        local took
        # The first frame builds the loading screen, which the next one draws.
        took=$(printf 'wait 0.01\nbench 0\n' | "${drive[@]}" 2>"$log" | tail -n 1 | jq .process_s) || fail "the start failed"
        best=$(jq -n "[$took, ${best:-$took}] | min")
    done
    echo "$best"
}

# Percent of one core that the game uses in 10 s with its window shown, then in 10 s after it is hidden, as minimising
# does.
minimised() {
    command -v xvfb-run >/dev/null && command -v xdotool >/dev/null || { echo "(needs xvfb-run and xdotool)"; return; }
    xvfb-run -a -s '-screen 0 720x1280x24' bash -c '
        data=$(mktemp -d)
        "$0" --data-dir "$data" --size 540x960 2>/dev/null &
        game=$!
        window=$(timeout 30 xdotool search --sync --onlyvisible --name "^Velvet Comet$")
        ticks() { awk "{ print \$14 + \$15 }" /proc/$game/stat; }
        share() { awk -v ticks=$(($2 - $1)) -v rate="$(getconf CLK_TCK)" "BEGIN { printf \"%.1f\", ticks / rate * 10 }"; }
        sleep 5
        shown=$(ticks)
        sleep 10
        shown_end=$(ticks)
        xdotool windowunmap "$window"
        sleep 2
        hidden=$(ticks)
        sleep 10
        peak=$(awk "/VmHWM/ { printf \"%d\", \$2 / 1024 }" /proc/$game/status)
        echo "shown $(share "$shown" "$shown_end") %, minimised $(share "$hidden" "$(ticks)") % of one core; peak $peak MB on a first start"
        kill -TERM $game && wait $game
        rm -rf "$data"
    ' "$bin/velvet-comet"
}

echo "load before: $(uptime)"
echo "start to first frame: $(start_time) s (best of 3)"
printf '\nscene\tpickups\tframe p50 ms\tframe p99 ms\tupdate p50 ms\tallocations\tdraw calls\ttriangles\tpeak MB\n'
measure "hall" "$(full_hall 100)"
for stage in "${stages[@]}"; do
    measure "stage $stage" "$(full_stage "$stage")"
done
if [[ -z $short ]]; then
    measure "hall, 3000 pickups" "$(full_hall 760)"
    echo
    echo "processor use: $(minimised)"
fi
echo "load after: $(uptime)"
