#!/bin/sh
# Measures the first opening of the card-back chooser (its slide-in, with all 32 backs decoded for it) with the
# real executable in an SDL window drawn by SDL's software renderer: the work time of every frame drawn in the
# second after the tap, against the same opening by a baseline executable (an older build) run alternately
# with it in the same session, so that a busy machine slows both alike. Prints, per window size, the median
# and the longest frame of each and the ratio of their longest frames (each a median over the rounds), with the
# longest frame of the options screen's own opening in the same runs for reference.
# Usage: bench/card_back_chooser.sh [BUILD_DIR]   (default build/release; run `make build` first)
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
    [ -x "$program" ] || { echo "card_back_chooser: $program is missing; run make build first" >&2; exit 1; }
done
# A fresh data folder each run, so that the chooser opens for the first time.
# The options screen's own opening (the same kind of animated dialog, no pictures to decode) is measured on
# the way, for reference.
{ echo "wait 2"; echo "frametimes $work/start.txt"; echo "button uiOptionBtn"; echo "wait 1"
  echo "frametimes $work/options.txt"; echo "button uiCardBackBtn"; echo "wait 1"; echo "frametimes $work/open.txt"
  echo "quit"; } > "$work/open.script"
# The median and the longest frame (ms) of a file of frame times, how many there are and how many took over
# 20 ms.
frames() { sort -n "$1" | awk '{ v[NR] = $1; if ($1 > 20) over++ } END {
    if (NR == 0) print "nan nan 0 0"; else printf "%.2f %.2f %d %d\n", v[int((NR + 1) / 2)], v[NR], NR, over }'; }
# One run: appends the chooser's opening to the file $2 and the options screen's to $2.options.
measure() {
    rm -f "$work/open.txt" "$work/options.txt"
    "$1" --window "$3" --data-dir "$work/d-$4" --script "$work/open.script" > /dev/null 2>&1
    frames "$work/open.txt" >> "$2"
    frames "$work/options.txt" >> "$2.options"
    rm -rf "$work/d-$4"
}
median() { sort -n | awk '{ v[NR] = $1 } END { if (NR == 0) print "nan"; else print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }
for size in $sizes; do
    : > "$work/game.txt"
    : > "$work/base.txt"
    : > "$work/game.txt.options"
    : > "$work/base.txt.options"
    for round in $(seq "$rounds"); do
        measure "$game" "$work/game.txt" "$size" "g$round"
        [ -z "$baseline" ] || measure "$baseline" "$work/base.txt" "$size" "b$round"
    done
    gmed=$(cut -d' ' -f1 < "$work/game.txt" | median); gmax=$(cut -d' ' -f2 < "$work/game.txt" | median)
    echo "chooser $size game: median frame $gmed ms, longest $gmax ms (rounds' longest: $(cut -d' ' -f2 < "$work/game.txt" | tr '\n' ' '); frames over 20 ms: $(cut -d' ' -f4 < "$work/game.txt" | tr '\n' ' '))"
    echo "options $size game: longest $(cut -d' ' -f2 < "$work/game.txt.options" | median) ms (rounds' longest: $(cut -d' ' -f2 < "$work/game.txt.options" | tr '\n' ' '))"
    if [ -n "$baseline" ]; then
        bmed=$(cut -d' ' -f1 < "$work/base.txt" | median); bmax=$(cut -d' ' -f2 < "$work/base.txt" | median)
        echo "chooser $size baseline: median frame $bmed ms, longest $bmax ms (rounds' longest: $(cut -d' ' -f2 < "$work/base.txt" | tr '\n' ' '); frames over 20 ms: $(cut -d' ' -f4 < "$work/base.txt" | tr '\n' ' '))"
        echo "options $size baseline: longest $(cut -d' ' -f2 < "$work/base.txt.options" | median) ms (rounds' longest: $(cut -d' ' -f2 < "$work/base.txt.options" | tr '\n' ' '))"
        awk -v g="$gmax" -v b="$bmax" -v s="$size" 'BEGIN { printf "chooser %s ratio of longest frames %.2f\n", s, (b > 0 ? g / b : 0) }'
    fi
done
