#!/bin/sh
# Measures the frame in which the table switches layout: the real executable in an SDL window drawn by SDL's
# software renderer, a dealt game, the window turned from 720 x 1280 to 1280 x 720 and back five times. For
# each turn it takes the slowest frame drawn in the half second after the resize (the frame where the
# watcher switches the layout and everything is drawn anew at the new size), and as the baseline the
# slowest frame after a resize of the same size that keeps the layout (the setting fixed to portrait).
# Usage: bench/layout_switch.sh [BUILD_DIR]   (default build/release; run `make build` first)
set -eu
build=${1:-build/release}
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1400x1400x24" "$0" "$build"
fi
game="$build/solitaire"
work=${KEEP:-$(mktemp -d)}
trap '[ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT
export SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 SDL_AUDIODRIVER=dummy
median() { sort -n | awk '{ v[NR] = $1 } END { if (NR == 0) print "n/a"; else print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }
maxof() { sort -n | tail -1; }

# $1: the name of the run. The script deals, then turns the window five times each way.
turns() {
    {
        echo "button uiGameBtn"
        echo "button uiNewGameBtn"
        echo "wait 4"
        echo "frametimes $work/$1-start.txt"
        for i in 1 2 3 4 5; do
            echo "resize 1280 720"
            echo "wait 0.5"
            echo "frametimes $work/$1-wide$i.txt"
            echo "resize 720 1280"
            echo "wait 0.5"
            echo "frametimes $work/$1-tall$i.txt"
        done
        echo "quit"
    } > "$work/$1.txt"
}
turns switch
"$game" --window 720x1280 --seed 7 --data-dir "$work/switch" --script "$work/switch.txt" > /dev/null
# The baseline: the same resizes with the layout held in portrait by the setting, stored before the run.
printf 'frames 2\nquit\n' > "$work/first.txt"
"$game" --window 720x1280 --data-dir "$work/fixed" --script "$work/first.txt" > /dev/null
turns fixed
sqlite3 "$work/fixed/preferences.sqlite" "UPDATE prefs SET ivalue = 0 WHERE key = 'orientation';" 2> /dev/null || true
"$game" --window 720x1280 --seed 7 --data-dir "$work/fixed" --script "$work/fixed.txt" > /dev/null

for run in switch fixed; do
    for f in "$work/$run"-wide*.txt "$work/$run"-tall*.txt; do maxof < "$f"; done | median > "$work/$run.median"
done
switch=$(cat "$work/switch.median")
fixed=$(cat "$work/fixed.median")
echo "layout switch frame (1280 x 720 and back, software renderer): median of the slowest frame per turn $switch ms"
echo "same resizes without a layout switch (baseline): $fixed ms"
awk -v a="$switch" -v b="$fixed" 'BEGIN { if (b > 0) printf "ratio to the baseline: %.2f\n", a / b }'
