#!/bin/sh
# Measures the first playable game with the real executable in an SDL window drawn by SDL's software
# renderer, each figure against a bare SDL program (bench/sdl_baseline.cpp, built with the game) run
# alternately with it in the same session, so that a busy machine slows both alike:
#   start-up    process start to the first presented frame      / a bare window that presents once
#   idle        CPU (all threads) and wake-ups a second of a dealt table with its clock running, no input
#                                                                / a bare window polling 60 times a second
#   drag        median frame work while a run of 7 cards is dragged, at 720x1280, 1080x1920, 1440x2560
#                                                                / 52 card copies a frame at that size
#   memory      peak resident memory of the drag run at 720x1280 and 1440x2560  / the bare window
# Each figure is the median over ROUNDS rounds (default 3) and is printed with its ratio to the baseline.
# Usage: bench/first_playable.sh [BUILD_DIR]   (default build/release; run `make build` first)
#   GAME=path   measures another executable of the game (an older build, for before/after figures)
#   ROUNDS=n, IDLE_SECONDS=s (default 30) shorten or lengthen the run.
# Without a display it runs itself again under xvfb-run, on a screen large enough for the largest window.
set -eu
build=${1:-build/release}
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1600x2700x24" "$0" "$build"
fi
game=${GAME:-$build/solitaire}
baseline="$build/bench/sdl_baseline"
rounds=${ROUNDS:-3}
idle_seconds=${IDLE_SECONDS:-30}
here=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0
for program in "$game" "$baseline"; do
    [ -x "$program" ] || { echo "first_playable: $program is missing; run make build first" >&2; exit 1; }
done
field() { awk -v k="$1" '$1 == "report" && $2 == k { print $3 }'; }
median() { sort -n | awk '{ v[NR] = $1 } END { if (NR == 0) print "nan"; else print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }
now_ns() { date +%s%N; }
# Prints "name: game G unit, baseline B unit, ratio R" from two files of samples.
compare() {
    g=$(median < "$1"); b=$(median < "$2")
    awk -v n="$3" -v g="$g" -v b="$b" -v u="$4" -v f="$5" -v r="$rounds" 'BEGIN {
        printf "%-44s game " f "%s, baseline " f "%s, ratio %s (medians of %d)\n", n, g, u, b, u,
               (b > 0 ? sprintf("%.2f", g / b) : "n/a"), r }'
}
load() { awk '{ printf "%s %s %s", $1, $2, $3 }' /proc/loadavg; }
echo "first_playable: $(nproc) cores, load average $(load) at the start; $rounds rounds"

# CPU time of a process, every thread (also those that ended) counted, in nanoseconds (the kernel counts
# in clock ticks), and the context switches of its main thread.
cpu_ns() { awk -v hz="$(getconf CLK_TCK)" '{ printf "%d\n", ($14 + $15) * 1e9 / hz }' /proc/"$1"/stat; }
switches() { awk '/ctxt_switches/ { s += $2 } END { print s + 0 }' /proc/"$1"/task/"$1"/status; }
lines() { if [ -f "$1" ]; then grep -c . "$1"; else echo 0; fi; }
# Prints "CPU % of a core, context switches a second" of a process over a stretch that ends when the
# command in $2 succeeds or after $3 seconds; both figures are read at the same moments.
sample_until() {
    c0=$(cpu_ns "$1"); s0=$(switches "$1"); t0=$(now_ns)
    while ! eval "$2" && [ $(( ($(now_ns) - t0) / 1000000000 )) -lt "$3" ]; do sleep 0.05; done
    c1=$(cpu_ns "$1"); s1=$(switches "$1"); t1=$(now_ns)
    awk -v c=$((c1 - c0)) -v s=$((s1 - s0)) -v t=$((t1 - t0)) \
        'BEGIN { printf "%.4f %.2f\n", c * 100 / t, s * 1e9 / t }'
}

# The game's scripts: an idle dealt table whose clock runs (one card drawn from the stock), and a laid
# table whose long column ends in a run of seven cards, dragged about for 240 frames.
# The idle game notes its frame count after settling and again idle_seconds later: the engine's own
# wake-ups (a wake-up runs one frame). An older build without the command just waits.
printf 'framecount /dev/null\nquit\n' > "$work/probe.script"
if "$game" --headless --data-dir "$work/probe" --script "$work/probe.script" > /dev/null 2>&1; then
    count="framecount $work/frames"
else
    count="wait 0"
fi
printf 'button uiGameBtn\nbutton uiNewGameBtn\nwait 3\ntapstock\nwait 20\n%s\nwait %s\n%s\nwait 5\nquit\n' \
    "$count" "$idle_seconds" "$count" > "$work/idle.script"
{ echo "wait 2"; echo "loadstate $here/../tests/app/long_column.json"; echo "wait 1"
  echo "frametimes $work/before.txt"; echo "dragcard C 9 7 240"; echo "frametimes $work/drag.txt"
  echo "wait 1"; echo "quit"; } > "$work/drag.script"

sizes="720x1280 1080x1920 1440x2560"
for round in $(seq "$rounds"); do
    # 1. Start-up: a cold start on a fresh data folder ending after its first frame, then the bare window.
    start=$(now_ns)
    first=$("$game" --window 720x1280 --report --frames 1 --data-dir "$work/start$round" 2>/dev/null | field first_present_unix_ns)
    echo $(( (first - start) / 1000 )) >> "$work/start.game"
    start=$(now_ns)
    first=$("$baseline" window 720x1280 | field first_present_unix_ns)
    echo $(( (first - start) / 1000 )) >> "$work/start.base"

    # 2. Idle: the game itself goes to the background (not a shell function, whose $! would be a forked
    # shell), deals, draws a card (the clock runs from the first move), lets its automatic hint come and
    # go, and is sampled between its two frame counts; then the bare polling window for as long.
    rm -f "$work/frames"
    "$game" --window 720x1280 --data-dir "$work/idle$round" --script "$work/idle.script" > /dev/null 2>&1 &
    pid=$!
    t0=$(now_ns)
    while [ "$(lines "$work/frames")" -lt 1 ] && [ $(( ($(now_ns) - t0) / 1000000000 )) -lt 35 ]; do sleep 0.05; done
    sample=$(sample_until $pid false "$idle_seconds")
    wait $pid || true
    frames=$(awk 'NR == 1 { a = $1 } NR == 2 { print ($1 - a) / '"$idle_seconds"' } END { if (NR < 2) print "nan" }' \
             "$work/frames" 2>/dev/null || echo nan)
    echo "$sample $frames" >> "$work/idle.game"
    "$baseline" poll 720x1280 $((idle_seconds + 10)) > /dev/null &
    pid=$!
    sleep 1
    sample=$(sample_until $pid false "$idle_seconds")
    kill $pid; wait $pid 2>/dev/null || true
    # The bare loop runs a frame each poll: 60 a second.
    echo "$sample 60" >> "$work/idle.base"

    # 3. and 4. Drag at each size, then 240 frames of 52 card copies at that size; memory of both.
    for size in $sizes; do
        rm -f "$work/drag.txt"
        report=$("$game" --window "$size" --report --data-dir "$work/drag$round$size" --script "$work/drag.script" 2>/dev/null)
        median < "$work/drag.txt" >> "$work/drag.$size.game"
        echo "$report" | field peak_rss_kb >> "$work/rss.$size.game"
        report=$("$baseline" cards "$size" 240)
        echo "$report" | field frame_ms_median >> "$work/drag.$size.base"
        "$baseline" window "$size" | field peak_rss_kb >> "$work/rss.$size.window"
    done
done

awk '{ print $1 / 1000 }' "$work/start.game" > "$work/start.game.ms"
awk '{ print $1 / 1000 }' "$work/start.base" > "$work/start.base.ms"
compare "$work/start.game.ms" "$work/start.base.ms" "start-up to first presented frame:" " ms" "%.1f"
for column in 1 2 3; do
    awk -v c=$column '{ print $c }' "$work/idle.game" > "$work/idle.game.$column"
    awk -v c=$column '{ print $c }' "$work/idle.base" > "$work/idle.base.$column"
done
compare "$work/idle.game.1" "$work/idle.base.1" "idle CPU over ${idle_seconds} s (all threads):" " % of a core" "%.3f"
compare "$work/idle.game.3" "$work/idle.base.3" "idle engine wake-ups (frames run):" "/s" "%.2f"
compare "$work/idle.game.2" "$work/idle.base.2" "idle context switches (main thread):" "/s" "%.2f"
for size in $sizes; do
    compare "$work/drag.$size.game" "$work/drag.$size.base" "drag frame of a 7-card run at $size:" " ms" "%.3f"
done
for size in 720x1280 1440x2560; do
    awk '{ print $1 / 1024 }' "$work/rss.$size.game" > "$work/rss.$size.game.mib"
    awk '{ print $1 / 1024 }' "$work/rss.$size.window" > "$work/rss.$size.window.mib"
    compare "$work/rss.$size.game.mib" "$work/rss.$size.window.mib" "peak memory at $size (vs a bare window):" " MiB" "%.1f"
done
echo "first_playable: load average $(load) at the end"
