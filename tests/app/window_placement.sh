#!/bin/sh
# The desktop window comes back at the size the last run left it, and --window still wins over it.
# Usage: window_placement.sh SOLITAIRE SHOTCHECK DATA_DIR (needs a display; without one it passes silently,
# as the window cannot open).
set -eu
game=$1
shotcheck=$2
data=$3
rm -rf "$data"
mkdir -p "$data"
[ -n "${DISPLAY:-}" ] || { echo "no display: skipped"; exit 0; }
printf 'frames 3\nresize 900 600\nwait 0.5\nquit\n' > "$data/resize.txt"
printf 'frames 5\nscreenshot %s/shot.png\nquit\n' "$data" > "$data/shot.txt"
"$game" --data-dir "$data/prefs" --script "$data/resize.txt" > /dev/null
"$game" --data-dir "$data/prefs" --script "$data/shot.txt" > /dev/null
"$shotcheck" 900 600 "$data/shot.png"
"$game" --window 720x1280 --data-dir "$data/prefs" --script "$data/shot.txt" > /dev/null
"$shotcheck" 720 1280 "$data/shot.png"
