#!/bin/sh
# A game in progress survives the app closing: a first run deals and plays a little, the script's end closes
# the app as a player would, and a second run on the same data shows the identical table, score, moves and
# clock.
# Usage: resume.sh SOLITAIRE WORK_DIR
set -eu
game=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
printf 'button uiGameBtn\nbutton uiNewGameBtn\nwait 4\ntapstock\nwait 1\ntapstock\nwait 1\nstate %s\n' \
    "$work/before.json" > "$work/play.txt"
printf 'wait 4\nstate %s\n' "$work/after.json" > "$work/resume.txt"
"$game" --headless --seed 5 --data-dir "$work/data" --script "$work/play.txt"
"$game" --headless --seed 6 --data-dir "$work/data" --script "$work/resume.txt"
grep -q '"gameInit": false' "$work/after.json"
cmp "$work/before.json" "$work/after.json"
