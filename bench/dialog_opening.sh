#!/bin/sh
# Measures two dialogs' openings with the real executable in an SDL window drawn by SDL's software renderer:
# the options screen (its 0.25 s scale and fade) and then the card-back chooser's first opening (its slide-in,
# with all 32 backs decoded for it). Each is the work time of every frame drawn in the second after its tap,
# against the same openings by a baseline executable (an older build) run alternately with it in the same
# session, so that a busy machine slows both alike. Prints, per window size and dialog, the median and the
# longest frame (each a median over the rounds), the frames over 16 ms, and the ratio of the longest frames.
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
dialogs="options chooser"
# A fresh data folder each run, so that the chooser opens for the first time.
{ echo "wait 2"; echo "frametimes $work/start.txt"; echo "button uiOptionBtn"; echo "wait 1"
  echo "frametimes $work/options.txt"; echo "button uiCardBackBtn"; echo "wait 1"
  echo "frametimes $work/chooser.txt"; echo "quit"; } > "$work/open.script"
# The median and the longest frame (ms) of a file of frame times, how many there are and how many took over
# 16 ms.
frames() { sort -n "$1" | awk '{ v[NR] = $1; if ($1 > 16) over++ } END {
    if (NR == 0) print "nan nan 0 0"; else printf "%.2f %.2f %d %d\n", v[int((NR + 1) / 2)], v[NR], NR, over }'; }
# One run of program $1 in a window of size $3: appends each dialog's opening to $2.DIALOG.
measure() {
    for dialog in $dialogs; do rm -f "$work/$dialog.txt"; done
    "$1" --window "$3" --data-dir "$work/d-$4" --script "$work/open.script" > /dev/null 2>&1
    for dialog in $dialogs; do frames "$work/$dialog.txt" >> "$2.$dialog"; done
    rm -rf "$work/d-$4"
}
median() { sort -n | awk '{ v[NR] = $1 } END { if (NR == 0) print "nan"; else print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }
longest() { cut -d' ' -f2 < "$1" | median; }
report() {
    echo "$1 $2 $3: median frame $(cut -d' ' -f1 < "$4" | median) ms, longest $(longest "$4") ms (rounds' longest: $(cut -d' ' -f2 < "$4" | tr '\n' ' '); frames over 16 ms: $(cut -d' ' -f4 < "$4" | tr '\n' ' '))"
}
for size in $sizes; do
    for dialog in $dialogs; do : > "$work/game.$dialog"; : > "$work/base.$dialog"; done
    for round in $(seq "$rounds"); do
        measure "$game" "$work/game" "$size" "g$round"
        [ -z "$baseline" ] || measure "$baseline" "$work/base" "$size" "b$round"
    done
    for dialog in $dialogs; do
        report "$dialog" "$size" game "$work/game.$dialog"
        if [ -n "$baseline" ]; then
            report "$dialog" "$size" baseline "$work/base.$dialog"
            awk -v g="$(longest "$work/game.$dialog")" -v b="$(longest "$work/base.$dialog")" -v d="$dialog" -v s="$size" \
                'BEGIN { printf "%s %s ratio of longest frames %.2f\n", d, s, (b > 0 ? g / b : 0) }'
        fi
    done
done
