#!/bin/sh
# Plays tests/app/monkey.txt (random input over the whole window) on a seeded deal and checks that the
# table still holds the 52 cards once each.
# Usage: monkey.sh SOLITAIRE WORK_DIR
set -eu
game=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
sed "s|STATE_FILE|$work/state.json|" "$(dirname "$0")/monkey.txt" > "$work/script.txt"
"$game" --headless --seed 3 --data-dir "$work/data" --script "$work/script.txt"
test "$(grep -c '"card"' "$work/state.json")" -eq 52
test "$(grep '"card"' "$work/state.json" | sort -u | wc -l)" -eq 52
