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

# 3. Drag: lay out a table whose long column ends in a run of seven cards, then drag that run around for
# 240 frames and take the median of the drawn frames' work time.
{ echo "wait 2"; echo "loadstate $(dirname "$0")/../tests/app/long_column.json"; echo "wait 1"
  echo "frametimes $work/before.txt"; echo "dragcard C 9 7 240"; echo "frametimes $work/drag.txt"
  echo "wait 1"; echo "quit"; } > "$work/drag.script"
report=$(run --data-dir "$work/drag" --script "$work/drag.script")
median < "$work/drag.txt" | awk -v f="$(grep -c . "$work/drag.txt")" \
    '{ printf "frame time while a run of 7 cards is dragged: median %.3f ms over %d drawn frames\n", $1, f }'

# 4. Peak memory of that whole run (start-up, the laid table, the drag).
echo "$report" | field peak_rss_kb | awk '{ printf "peak memory: %.1f MB\n", $1 / 1024 }'
