#!/bin/sh
# Measures the options dialog's opening (its 0.25 s scale and fade) with the real executable in an SDL window
# drawn by SDL's software renderer: the work time of every frame drawn in the second after the tap, against
# the same opening by a baseline executable (an older build) run alternately with it in the same session, so
# that a busy machine slows both alike. Prints, per window size, the median and the longest frame of each
# (each a median over the rounds) and the ratio of their longest frames.
# Usage: bench/dialog_opening.sh [BUILD_DIR]   (default build/release; run `make build` first)
#   BASELINE=path  the executable to compare with (default: none, only the game is measured)
#   GAME=path      measures another executable of the game
#   ROUNDS=n (default 5), SIZES="720x1280 1440x2560" (the default)
# Without a display it runs itself again under xvfb-run, on a screen large enough for the largest window.
set -eu
build=${1:-build/release}
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1600x2700x24" "$0" "$build"
fi
game=${GAME:-$build/solitaire}
baseline=${BASELINE:-}
rounds=${ROUNDS:-5}
sizes=${SIZES:-720x1280 1440x2560}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 SDL_AUDIODRIVER=dummy
for program in "$game" $baseline; do
    [ -x "$program" ] || { echo "dialog_opening: $program is missing; run make build first" >&2; exit 1; }
done
# The frame times of the second after the tap; the animation itself takes its first quarter.
{ echo "wait 2"; echo "frametimes $work/start.txt"; echo "button uiOptionBtn"; echo "wait 1"
  echo "frametimes $work/open.txt"; echo "quit"; } > "$work/open.script"
# The median and the longest frame (ms) of a file of frame times, how many there are and how many took over
# 16 ms.
frames() { sort -n "$1" | awk '{ v[NR] = $1; if ($1 > 16) over++ } END {
    if (NR == 0) print "nan nan 0 0"; else printf "%.2f %.2f %d %d\n", v[int((NR + 1) / 2)], v[NR], NR, over }'; }
measure() {
    rm -f "$work/open.txt"
    "$1" --window "$3" --data-dir "$work/d-$4" --script "$work/open.script" > /dev/null 2>&1
    frames "$work/open.txt" >> "$2"
    rm -rf "$work/d-$4"
}
median() { sort -n | awk '{ v[NR] = $1 } END { if (NR == 0) print "nan"; else print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }
report() {
    echo "options $1 $2: median frame $(cut -d' ' -f1 < "$3" | median) ms, longest $(cut -d' ' -f2 < "$3" | median) ms (rounds' longest: $(cut -d' ' -f2 < "$3" | tr '\n' ' '); frames over 16 ms: $(cut -d' ' -f4 < "$3" | tr '\n' ' '))"
}
for size in $sizes; do
    : > "$work/game.txt"
    : > "$work/base.txt"
    for round in $(seq "$rounds"); do
        measure "$game" "$work/game.txt" "$size" "g$round"
        [ -z "$baseline" ] || measure "$baseline" "$work/base.txt" "$size" "b$round"
    done
    report "$size" game "$work/game.txt"
    if [ -n "$baseline" ]; then
        report "$size" baseline "$work/base.txt"
        gmax=$(cut -d' ' -f2 < "$work/game.txt" | median); bmax=$(cut -d' ' -f2 < "$work/base.txt" | median)
        awk -v g="$gmax" -v b="$bmax" -v s="$size" 'BEGIN { printf "options %s ratio of longest frames %.2f\n", s, (b > 0 ? g / b : 0) }'
    fi
done
