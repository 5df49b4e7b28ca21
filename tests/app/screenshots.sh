#!/bin/sh
# Renders the screenshot set headless with the real executable and scripts: the start-up screen, a fresh
# deal, the end of a long column lifted in mid-drag, the game menu box, a message box, the automatic-finish offer, a
# won game, a win with two new records and the statistics screen.
# Usage: screenshots.sh SOLITAIRE PLAYSCRIPT SHOTCHECK OUT_DIR
# Each picture is then checked to be the window's size (720 x 1280) and not blank.
set -eu
game=$1
playscript=$2
shotcheck=$3
out=$4
work="$out/work"
rm -rf "$out"
mkdir -p "$work"
run() { "$game" --headless --seed 7 --now "2026-12-22 09:00:00" "$@" > /dev/null; }

# The seeded deal, written out so that playscript can plan the game.
cat > "$work/deal.txt" <<END
button uiGameBtn
button uiNewGameBtn
wait 4
END
{ cat "$work/deal.txt"; echo "state $work/dealt.json"; } > "$work/plan.txt"
run --data-dir "$work/plan" --script "$work/plan.txt"
"$playscript" --split "$work/line" "$work/dealt.json"

# One game from the first frame to the win screen, with a screenshot at each stop.
{
    echo "frames 3"
    echo "screenshot $out/01-start.png"
    cat "$work/deal.txt"
    echo "screenshot $out/02-new-deal.png"
    cat "$work/line.opening"
    echo "button uiGameBtn"
    echo "wait 1"
    echo "screenshot $out/04-game-menu.png"
    echo "button uiCancelBtn"
    echo "wait 1"
    echo "key back"
    echo "wait 1"
    echo "screenshot $out/05-message-box.png"
    echo "key back"
    echo "wait 1"
    cat "$work/line.middle"
    echo "wait 1"
    echo "screenshot $out/06-auto-finish-offer.png"
    # A slow finish: the clock jumps ten minutes, so that the same game played again beats it.
    echo "clock +600"
    echo "button uiAutoCompleteBtn"
    echo "wait 8"
    echo "screenshot $out/07-won-game.png"
    echo "button uiCloseBtn"
    echo "wait 1"
} > "$work/first-game.txt"
run --data-dir "$work/data" --script "$work/first-game.txt"

# The same deal again on the same data, played straight through and quickly: time and score are new bests,
# the moves only tie.
{
    cat "$work/deal.txt" "$work/line.opening" "$work/line.middle" "$work/line.rest"
    echo "wait 3"
    echo "screenshot $out/08-win-two-records.png"
    echo "button uiCloseBtn"
    echo "wait 1"
    echo "button uiGameBtn"
    echo "wait 1"
    echo "button uiStatsBtn"
    echo "wait 1"
    echo "screenshot $out/09-statistics.png"
} > "$work/second-game.txt"
run --data-dir "$work/data" --script "$work/second-game.txt"
# A table laid out with a long column (fourteen cards), the end of its run lifted in mid-drag.
{
    echo "wait 2"
    echo "loadstate $(dirname "$0")/long_column.json"
    echo "wait 1"
    echo "holdcard H 4 190 -20"
    echo "screenshot $out/03-long-column-drag.png"
    echo "release"
    echo "wait 1"
} > "$work/long-column.txt"
run --data-dir "$work/pose" --script "$work/long-column.txt"
rm -rf "$work"
"$shotcheck" 720 1280 "$out"/*.png
