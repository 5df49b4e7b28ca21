#!/bin/sh
# The win celebration keeps the engine awake only while the cards fly: in a real window, a second of it
# runs a frame every 1/60 s, and once the win screen has settled the game sleeps again (a few wake-ups in
# five seconds). Usage: celebration_sleeps.sh SOLITAIRE DATA_DIR (needs a display; without one it passes
# silently, as the window cannot open).
set -eu
game=$1
data=$2
rm -rf "$data"
mkdir -p "$data"
[ -n "${DISPLAY:-}" ] || { echo "no display: skipped"; exit 0; }
{
    echo "wait 2"
    echo "loadstate $(cd "$(dirname "$0")" && pwd)/one_move_from_win.json"
    echo "wait 1"
    echo "tapcard C K"
    echo "wait 0.5"
    echo "framecount $data/frames.txt"
    echo "wait 1"
    echo "framecount $data/frames.txt"
    echo "wait 4"
    echo "framecount $data/frames.txt"
    echo "wait 5"
    echo "framecount $data/frames.txt"
    echo "quit"
} > "$data/script.txt"
"$game" --window 720x1280 --data-dir "$data/prefs" --script "$data/script.txt" > /dev/null
awk 'NR == 1 { a = $1 } NR == 2 { b = $1 } NR == 3 { c = $1 } NR == 4 { d = $1 } END {
    printf "frames: %d in a second of the celebration, %d in five idle seconds after it\n", b - a, d - c
    exit !(b - a >= 40 && d - c <= 30) }' "$data/frames.txt"
