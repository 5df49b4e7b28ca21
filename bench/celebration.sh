#!/bin/sh
# Measures the frames of the win celebration (all 52 cards thrown off the foundations) with the real
# executable in an SDL window drawn by SDL's software renderer, against the frames of a seven-card run
# dragged over a laid table in the same session and window (the heaviest play the table already has):
# median, 95th percentile and longest frame work of each, in ms, and the ratios, at 720x1280 and 1080x1920.
# The celebration's frames are those from 0.3 s to 1.8 s into it (the win screen that follows is not
# counted). The frame budget is 16.7 ms.
# Usage: bench/celebration.sh [BUILD_DIR]   (default build/release; run `make build` first)
#   ROUNDS=n (default 3) rounds, each running both scripts at each size.
# Without a display it runs itself again under xvfb-run.
set -eu
build=${1:-build/release}
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1600x2700x24" "$0" "$build"
fi
game=${GAME:-$build/solitaire}
rounds=${ROUNDS:-3}
here=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 SDL_AUDIODRIVER=dummy
[ -x "$game" ] || { echo "celebration: $game is missing; run make build first" >&2; exit 1; }
{ echo "wait 2"; echo "loadstate $here/../tests/app/one_move_from_win.json"; echo "wait 1"
  echo "tapcard C K"; echo "wait 0.3"; echo "frametimes $work/before.txt"; echo "wait 1.5"
  echo "frametimes $work/celebration.txt"; echo "quit"; } > "$work/celebration.script"
{ echo "wait 2"; echo "loadstate $here/../tests/app/long_column.json"; echo "wait 1"
  echo "frametimes $work/before.txt"; echo "dragcard C 9 7 120"; echo "frametimes $work/drag.txt"
  echo "quit"; } > "$work/drag.script"
stats() { sort -n | awk '{ v[NR] = $1 } END { if (NR == 0) { print "nan nan nan"; exit }
    p = int(NR * 0.95 + 0.5); if (p < 1) p = 1
    printf "%.2f %.2f %.2f\n", v[int((NR + 1) / 2)], v[p], v[NR] }'; }
for size in 720x1280 1080x1920; do
    : > "$work/all-celebration.txt"
    : > "$work/all-drag.txt"
    for round in $(seq "$rounds"); do
        "$game" --window "$size" --data-dir "$work/c$size-$round" --script "$work/celebration.script" > /dev/null 2>&1
        cat "$work/celebration.txt" >> "$work/all-celebration.txt"
        "$game" --window "$size" --data-dir "$work/d$size-$round" --script "$work/drag.script" > /dev/null 2>&1
        cat "$work/drag.txt" >> "$work/all-drag.txt"
    done
    c=$(stats < "$work/all-celebration.txt")
    d=$(stats < "$work/all-drag.txt")
    echo "$size $c $d $(grep -c . "$work/all-celebration.txt") $(grep -c . "$work/all-drag.txt")" | awk '{
        printf "celebration %-9s median %s ms, p95 %s ms, max %s ms (%d frames); drag median %s ms, p95 %s ms, max %s ms (%d frames); ratio of medians %.2f, of p95 %.2f\n",
               $1, $2, $3, $4, $8, $5, $6, $7, $9, ($5 > 0 ? $2 / $5 : 0), ($6 > 0 ? $3 / $6 : 0) }'
done
