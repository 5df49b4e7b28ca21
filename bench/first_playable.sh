#!/bin/sh
# Measures the first playable game with the real executable in an SDL window drawn by SDL's software
# renderer at 720 x 1280: the time from process start to the first presented frame, the CPU use of a dealt
# table left alone for 10 s, the median frame time while a run of cards is dragged, and the peak memory.
# Usage: bench/first_playable.sh [BUILD_DIR]   (default build/release; run `make build` first)
# Without a display it runs itself again under xvfb-run.
set -eu
build=${1:-build/release}
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1400x24" "$0" "$build"
fi
game="$build/solitaire"
playscript="$build/tools/playscript/playscript"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0
run() { "$game" --window 720x1280 --report "$@"; }
field() { awk -v k="$1" '$1 == "report" && $2 == k { print $3 }'; }
median() { sort -n | awk '{ v[NR] = $1 } END { if (NR == 0) print "n/a"; else print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }

# 1. Start-up: five cold starts on a fresh data folder, each ending after its first frame.
for i in 1 2 3 4 5; do
    start=$(date +%s%N)
    first=$(run --frames 1 --data-dir "$work/start$i" | field first_present_unix_ns)
    echo $(( (first - start) / 1000 ))
done | median | awk '{ printf "start-up to first presented frame: median %.1f ms of 5\n", $1 / 1000 }'

# 2. Idle: deal through the menu, let the deal land, then sample the process's CPU ticks over 10 s.
cat > "$work/idle.txt" <<END
button uiGameBtn
button uiNewGameBtn
wait 17
quit
END
run --data-dir "$work/idle" --script "$work/idle.txt" > /dev/null &
pid=$!
sleep 5
ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
before=$(ticks)
sleep 10
after=$(ticks)
wait $pid
awk -v d=$((after - before)) -v hz="$(getconf CLK_TCK)" \
    'BEGIN { printf "CPU with a dealt table and no input: %.2f %% of one core over 10 s\n", d * 100 / hz / 10 }'

# 3. Drag: play the first moves of a seeded game until a column holds a run, then drag that run around for
# 240 frames and take the median of the drawn frames' work time.
cat > "$work/deal.txt" <<END
button uiGameBtn
button uiNewGameBtn
wait 4
END
{ cat "$work/deal.txt"; echo "state $work/dealt.json"; } > "$work/first.txt"
"$game" --headless --seed 7 --data-dir "$work/headless" --script "$work/first.txt" > /dev/null
"$playscript" "$work/dealt.json" | head -n 80 > "$work/opening.txt"
{ cat "$work/deal.txt" "$work/opening.txt"; echo "wait 1"; echo "state $work/run.json"; } > "$work/second.txt"
"$game" --headless --seed 7 --data-dir "$work/headless2" --script "$work/second.txt" > /dev/null
# The longest face-up run of a column: its first card and its pile, read off the pretty-printed state.
run_card=$(awk '
    /"index":/ { gsub(/[^0-9]/, ""); pile = $0 + 0; up = 0 }
    /"card":/ { split($0, q, "\""); card = q[4] }
    /"faceUp": true/ { if (pile >= 7) { up++; if (up == 1) first[pile] = card; count[pile] = up } }
    END { best = -1; for (p in count) if (count[p] > best) { best = count[p]; bp = p }
          r = substr(first[bp], 1, 1); s = substr(first[bp], 2, 1); print s, r, bp, best }' "$work/run.json")
set -- $run_card
target=$(( $3 == 13 ? 7 : $3 + 1 ))
{ cat "$work/deal.txt" "$work/opening.txt"; echo "wait 1"; echo "frametimes $work/before.txt"
  echo "dragcard $1 $2 $target 240"; echo "frametimes $work/drag.txt"; echo "wait 1"; echo "quit"; } > "$work/drag.txt.script"
report=$(run --seed 7 --data-dir "$work/drag" --script "$work/drag.txt.script")
median < "$work/drag.txt" | awk -v n="$4" -v f="$(grep -c . "$work/drag.txt")" \
    '{ printf "frame time while a run of %d cards is dragged: median %.3f ms over %d drawn frames\n", n, $1, f }'

# 4. Peak memory of that whole run (start-up, deal, 40 moves, the drag).
echo "$report" | field peak_rss_kb | awk '{ printf "peak memory: %.1f MB\n", $1 / 1024 }'
