#!/usr/bin/env bash
# Long plays that look for jams and leaks, on a virtual clock.
#
#   tests/endurance.sh monkey [SEEDS [SECONDS]]   the monkey on seeds 1 to SEEDS, or FIRST-LAST (30, 600 s), from a fresh,
#                                                 a half-grown and a complete save in turn, every other three under
#                                                 --debug, every fifth under the sanitizers; then checks the game is
#                                                 whole
#   tests/endurance.sh soak [SECONDS [PERIOD]]    the complete hall (7200 s after one visit to each machine): serving,
#                                                 sweeping and visiting, with the counts every PERIOD (600 s); fails
#                                                 if their median still grows in the second half and its last quarter
#   tests/endurance.sh hash [SECONDS]             the same seed and script three times, once drawing: one hash (120 s)
#
# DRIVE names the program (build/release/bin/drive), SANITIZED_DRIVE the one built with the sanitizers
# (build/sanitize/bin/drive, left out when absent), JOBS how many plays run at once (3).
set -euo pipefail
cd "$(dirname "$0")/.."
drive=${DRIVE:-build/release/bin/drive}
sanitized=${SANITIZED_DRIVE:-build/sanitize/bin/drive}
jobs=${JOBS:-3}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

c_CURRENCIES=(Coin1 Coupon Cash Coin2 Coin3 Coin4 Coin5 Coin6 AdTicket)
c_MACHINES=6
c_ITEMS=14

fail() {
    echo "FAIL $*" >&2
    exit 1
}

# A running game, whose errors go to $log: ask sends a command and sets $answer, or fails with what went wrong.
open_game() {
    log="$work/errors.$BASHPID"
    coproc GAME { "$@" 2>"$log"; }
}
ask() {
    attempt "$1" || fail "$label: $1: $(jq -r .error <<<"$answer")"
}
attempt() {
    echo "$1" >&"${GAME[1]}"
    read -r answer <&"${GAME[0]}" || fail "$label: the game ended at '$1': $(tail -5 "$log")"
    [[ $(jq -r .ok <<<"$answer") == true ]]
}
# A failed command, already judged, exits with 1; a leak or a crash otherwise.
close_game() {
    local input=${GAME[1]} code=0
    exec {input}>&-
    wait "$GAME_PID" || code=$?
    ((code <= 1)) || fail "$label: the game exited with $code: $(tail -5 "$log")"
}

make_saves() {
    mkdir -p "$work/fresh" "$work/half" "$work/complete"
    "$drive" --data-dir "$work/half" <<<"play unlocks 7" >/dev/null || fail "building a half-grown save"
    "$drive" --data-dir "$work/complete" <<<"play all" >/dev/null || fail "building a complete save"
}

# The checks after a play: nothing caught or stuck, no currency below 0, the hall and the next step reachable.
check_whole() {
    local seed=$1
    ask stats
    local errors stuck
    errors=$(jq .errors <<<"$answer")
    stuck=$(jq .stuck <<<"$answer")
    ((errors == 0 && stuck == 0)) || fail "$label: $errors errors, $stuck stuck"
    for currency in "${c_CURRENCIES[@]}"; do
        ask "get $currency"
        [[ $(jq '.value // 0 | . >= 0' <<<"$answer") == true ]] || fail "$label: $currency is $(jq .value <<<"$answer")"
    done
    ask "play hall"
    ask "get UnlockedAmount"
    local unlocked
    unlocked=$(jq '.value // 0' <<<"$answer")
    if ((unlocked < c_ITEMS)); then
        ask "play unlocks $((unlocked + 1))"
    else
        ask "play enter $((seed % c_MACHINES))"
    fi
}

monkey_one() {
    local seed=$1 seconds=$2 saves=(fresh half complete) program=$drive flags=()
    local save=${saves[seed % 3]}
    label="monkey seed $seed from $save"
    if (((seed / 3) % 2 == 1)); then
        flags+=(--debug)
        label+=" --debug"
    fi
    if ((seed % 5 == 0)) && [[ -x $sanitized ]]; then
        program=$sanitized
        label+=" sanitized"
    fi
    local folder="$work/play.$seed"
    cp -r "$work/$save" "$folder"
    open_game "$program" --data-dir "$folder" --seed "$seed" "${flags[@]}"
    ask start
    ask "monkey $seconds"
    local actions
    actions=$(jq .actions <<<"$answer")
    check_whole "$seed"
    close_game
    rm -rf "$folder"
    echo "ok   $label: $actions actions"
}

run_monkeys() {
    local seeds=${1:-30} seconds=${2:-600}
    [[ $seeds == *-* ]] || seeds=1-$seeds
    make_saves
    local failed=0
    for ((seed = ${seeds%-*}; seed <= ${seeds#*-}; ++seed)); do
        while (($(jobs -rp | wc -l) >= jobs)); do wait -n || failed=1; done
        monkey_one "$seed" "$seconds" &
    done
    while (($(jobs -rp | wc -l) > 0)); do wait -n || failed=1; done
    return $failed
}

# With four readings or more, fails if the median of a column's later half rises over the first half's by more than a
# tenth and the margin, and its last quarter's rises so over its third's: a count that still grows at the end. A count
# read during a burst of effects is higher for a moment (146 tweens, 38 half a second later), and a pool that meets a
# larger crowd once keeps its new size (objects step once from 10,300 to 13,148 and then hold): medians pass over both.
still_grows() {
    local column=$1 margin=$2
    jq -s --arg c "$column" --argjson m "$margin" '
        def median: sort | .[length / 2 | floor];
        def rises($a; $b): ($b | median) > ($a | median) * 1.1 + $m;
        map(.[$c]) as $v | ($v | length) as $n
        | $n >= 4 and rises($v[:$n / 2 | floor]; $v[$n / 2 | floor:])
          and rises($v[$n / 2 | floor:$n * 3 / 4 | floor]; $v[$n * 3 / 4 | floor:])' "$work/soak.jsonl"
}

# Serves, sweeps, visits the machine, and sweeps again.
soak_round() {
    ask "play hall"
    # An ad break may come up on the way.
    attempt "walk Counter/Pad" || { ask "play hall" && ask "walk Counter/Pad"; }
    ask "wait 45"
    ask "play sweep"
    ask "play enter $1"
    ask "wait 30"
    ask "play hall"
    ask "play sweep"
}

run_soak() {
    local seconds=${1:-7200} period=${2:-600}
    mkdir -p "$work/complete"
    "$drive" --data-dir "$work/complete" <<<"play all" >/dev/null || fail "building a complete save"
    label=soak
    open_game "$drive" --data-dir "$work/complete" --seed 1
    ask start
    # Each machine once first, so that the pools have met every stage.
    local visit
    for ((visit = 0; visit < c_MACHINES; ++visit)); do soak_round $visit; done
    printf '%8s %8s %7s %6s %9s %9s %8s %8s\n' seconds objects tweens calls routines handlers pickups memory
    local start next now
    ask stats
    start=$(jq '.seconds | floor' <<<"$answer")
    next=$start
    while ask stats && now=$(jq '.seconds | floor' <<<"$answer") && ((now < start + seconds)); do
        if ((now >= next)); then
            # A moment later, once a burst of effects that the last round began has passed.
            ask "wait 2"
            ask stats
            jq -c . <<<"$answer" >>"$work/soak.jsonl"
            jq -r '[.seconds, .objects, .tweens, .calls, .routines, .handlers, .pickups, .memory]
                   | map(floor) | @tsv' <<<"$answer" | xargs printf '%8s %8s %7s %6s %9s %9s %8s %8s\n'
            next=$((next + period))
        fi
        soak_round $((visit++ % c_MACHINES))
    done
    check_whole 0
    close_game
    for column in objects:200 tweens:20 calls:20 routines:5 handlers:100 memory:20; do
        [[ $(still_grows "${column%:*}" "${column#*:}") == false ]] || fail "soak: ${column%:*} still grow"
    done
    echo "ok   soak: nothing still grows at the end"
}

run_hash() {
    local seconds=${1:-120} hashes=()
    for draw in wait wait bench; do
        label="hash with $draw"
        open_game "$drive" --seed 7
        ask "play unlocks 1"
        ask "monkey $((seconds / 2))"
        ask "$draw 5"
        ask "monkey $((seconds / 2))"
        ask stats
        hashes+=("$(jq -r .hash <<<"$answer")")
        close_game
    done
    [[ ${hashes[0]} == "${hashes[1]}" && ${hashes[1]} == "${hashes[2]}" ]] || fail "hashes differ: ${hashes[*]}"
    echo "ok   hash ${hashes[0]} three times, once drawn"
}

case ${1:-} in
monkey) run_monkeys "${@:2}" ;;
soak) run_soak "${@:2}" ;;
hash) run_hash "${@:2}" ;;
*) sed -n '2,16p' "$0" >&2 && exit 2 ;;
esac
