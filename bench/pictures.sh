#!/usr/bin/env bash
# Takes a picture of every moment and screen that a player meets, into one folder, to be looked at side by side.
#     bench/pictures.sh OUT [BUILD]        BUILD is build/release by default
# Each run leaves its answers in OUT/NAME.log; a line with "ok":false names a step that did not happen.
set -euo pipefail
out=$(realpath -m "${1:?usage: bench/pictures.sh OUT [BUILD]}")
bin=$(realpath "${2:-build/release}")/bin
mkdir -p "$out/models"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# drive NAME SIZE ARGS... < script: one game, its answers kept beside the pictures.
drive() {
    local name=$1 size=$2
    shift 2
    "$bin/drive" --size "$size" "$@" >"$out/$name.log" 2>&1 || echo "$name: some steps failed, see $name.log" >&2
}

# A save past the tutorial with N items open.
opened() { printf 'set IsFirstLaunch 0\nset TutorialStep 4\nset AdTicket 0\nset UnlockedAmount %s\n' "$1"; }

# drag SIZE STEPS: drags upwards over the middle of a window of SIZE by STEPS ninths of its height.
drag() {
    local w=${1%x*} h=${1#*x} step
    printf 'touch down %d %d\n' $((w / 2)) $((h / 5))
    for ((step = 1; step <= $2; ++step)); do printf 'touch move %d %d\nwait 0.1\n' $((w / 2)) $((h / 5 + step * h / 9)); done
    # Held still before it lets go, so that the list does not fly on.
    printf 'wait 0.3\ntouch move %d %d\ntouch up %d %d\nwait 1\n' $((w / 2)) $((h / 5 + $2 * h / 9)) $((w / 2)) $((h / 5 + $2 * h / 9))
}

# nudge DX DY S: holds the joystick DX, DY pixels off the middle of a 540x960 window for S seconds, then settles.
nudge() { printf 'touch down 270 600\ntouch move %d %d\nwait %s\ntouch up %d %d\nwait 2\n' $((270 + $1)) $((600 + $2)) "$3" $((270 + $1)) $((600 + $2)); }

# Taps at the middle of the screen, fast enough to fill the fever bar.
taps() { for _ in $(seq 24); do printf 'touch down 270 560\ntouch up 270 560\nwait 0.08\n'; done; }

first_launch() {
    drive first-launch 540x960 --seed 1 <<END
wait 0.6
shot $out/loading.png
wait 3.5
shot $out/consent.png
tap Accept Button
wait 1.5
shot $out/gift.png
tap Claim Button
wait 2.5
shot $out/tutorial-1-unlock.png
play unlocks 1
wait 1.5
shot $out/tutorial-2-play.png
play enter 0
wait 1
shot $out/stage-0-first.png
tap Exit Button
wait 1
shot $out/screen-exit.png
tap Claim Button
wait 2.5
shot $out/tutorial-3-convert.png
walk Converter/Pad
wait 6
shot $out/tutorial-4-serve.png
walk Counter/Pad
wait 5
shot $out/queue-served.png
wait 8
shot $out/money-on-floor.png
END
}

early_hall() {
    drive early-hall 540x960 --seed 2 <<END
$(opened 4)
start
play hall
walk Machine 0/Queue
$(nudge -80 30 0.5)
shot $out/gate.png
play unlocks 5
walk Table/Place
touch down 270 300
touch move 290 420
wait 0.5
touch up 290 420
wait 20
shot $out/meal.png
END
}

# The counter lets guests in only while someone serves it: the player serves a while, gathers the cash paid, serves on,
# then looks round the rooms while those guests play and eat.
full_hall() {
    drive full-hall 540x960 --seed 3 <<END
start
ads nofill
play unlocks 14
walk Counter/Pad
wait 100
walk Counter/Queue
walk Converter/Pad
walk Counter/Pad
wait 8
shot $out/room-lobby.png
walk Soda Stand/Place
$(nudge 60 40 0.4)
shot $out/room-middle.png
walk Coffee Stand/Queue
$(nudge 110 40 1)
shot $out/room-back.png
END
}

# stage N COIN: the stage as first met, then with all it sells bought, then in fever.
stage() {
    drive "stage-$1" 540x960 --seed 4 <<END
$(opened 14)
set Coin$2 0
start
ads nofill
play hall
walk Machine $1/Unlocked Root/Pad
wait 4
shot $out/screen-welcome-$1.png
tap Tap To Start Button
wait 4
shot $out/stage-$1-early.png
set Coin$2 1000000000
restart
ads nofill
play hall
walk Machine $1/Unlocked Root/Pad
wait 4
tap Tap To Start Button
wait 0.5
$(for _ in $(seq 60); do printf 'tap Line Button\ntap Income Button\nwait 0.05\n'; done)
wait 6
shot $out/stage-$1-full.png
$(taps)
wait 0.3
shot $out/stage-$1-fever.png
END
}

# screens SIZE: every screen, at one window size.
screens() {
    local size=$1 dir=$out/screens-$1
    mkdir -p "$dir"
    drive "screens-$size-launch" "$size" --seed 5 <<END
wait 0.6
shot $dir/loading.png
wait 3.5
shot $dir/consent.png
tap Accept Button
wait 1.5
shot $dir/gift.png
END
    drive "screens-$size-hall" "$size" --seed 5 <<END
$(opened 3)
start
play hall
shot $dir/hall.png
tap Shop Button/Button
wait 1.5
shot $dir/shop.png
tap Close Button
wait 1
tap Offers Button/Button
wait 1.5
shot $dir/offers.png
tap Close Button
wait 1
tap SettingsButton
wait 1
shot $dir/settings.png
tap CloseButton
wait 1
tap No Ads Button/Button
wait 1.5
shot $dir/payment.png
END
    drive "screens-$size-stage" "$size" --seed 5 --debug <<END
$(opened 3)
set IsSpeedBoostShownNew 1
set IsIncomeBoostShown 1
start
play hall
walk Machine 1/Unlocked Root/Pad
wait 4
shot $dir/welcome.png
tap Tap To Start Button
wait 2
shot $dir/game.png
tap Speed Boost/Boost Button
wait 1
shot $dir/boost.png
wait 3
tap Popup/Close Button
wait 1
tap Strip Button
wait 0.5
shot $dir/debug-strip.png
tap Commands/FailedWithRevive
wait 1
shot $dir/revive.png
wait 4
tap No Thanks Button
wait 1.5
tap Commands/Failed
wait 1
shot $dir/failed.png
tap Tap To Restart
wait 1.5
tap Commands/Complete
wait 1.5
shot $dir/rate-us.png
tap No Button
wait 1.5
shot $dir/completed.png
tap No Thanks Button
wait 4
tap Strip Button
wait 0.5
tap Exit Button
wait 0.2
shot $dir/iris.png
wait 1
shot $dir/exit.png
END
    drive "screens-$size-more" "$size" --seed 6 <<END
$(opened 3)
set AdTicket 1
set Coin2 50000
start
play hall
tap Shop Button/Button
wait 1
$(drag "$size" 6)
shot $dir/shop-skins.png
tap SkinBoss/Buy Button
wait 1
shot $dir/epic-offer.png
tap Popup/Close Button
wait 1
$(drag "$size" 6)
shot $dir/shop-offers.png
tap EpicOffer/Buy Button
wait 1
shot $dir/payment-offer.png
tap Cancel Button
wait 1
tap Safe Area/Close Button
wait 0.5
ads fill
wait 300
shot $dir/ad-break.png
tap Popup/Close Button
wait 1
shot $dir/ad-countdown.png
wait 3
shot $dir/test-ad.png
tap Test Ad/Close Button
wait 1
walk Machine 1/Unlocked Root/Pad
wait 4
tap Tap To Start Button
wait 1
tap Convert Button
wait 0.8
shot $dir/upgrade-tutorial.png
restart
start
wait 2
shot $dir/promotion.png
END
}

models() {
    "$bin/model-viewer" "$out/models/cabinets.png" hall/machine{0,1,2,3,4,5} >"$out/models.log"
    "$bin/model-viewer" "$out/models/skins.png" people/player_{default,warrio,mr_fries,dino,boss} >>"$out/models.log"
    "$bin/model-viewer" --small "$out/models/skins-small.png" people/player_{default,warrio,mr_fries,dino,boss} >>"$out/models.log"
    "$bin/model-viewer" "$out/models/stands.png" hall/stand_{corn,soda,hotdog,coffee} hall/counter hall/converter >>"$out/models.log"
    "$bin/model-viewer" "$out/models/customers.png" people/customer:{skater,pigtails,curls,punk,beanie,gamer,granny,bunny,ponytail,grandpa} >>"$out/models.log"
}

# At most three games at a time.
jobs_list=(first_launch early_hall full_hall models "stage 0 1" "stage 1 2" "stage 2 3" "stage 3 4" "stage 4 5" "stage 5 6")
for size in 540x960 432x1008 768x1024 1280x720; do jobs_list+=("screens $size"); done
for job in "${jobs_list[@]}"; do
    while (($(jobs -rp | wc -l) >= 3)); do wait -n; done
    $job &
done
wait
echo "pictures in $out"
