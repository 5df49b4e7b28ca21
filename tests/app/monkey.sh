#!/bin/sh
# Random input on a seeded deal; checks that the table still holds the 52 cards once each.
#
#   monkey.sh SOLITAIRE WORK_DIR
#       plays tests/app/monkey.txt (random taps, drags, stock presses, undos and hints, generated once and
#       kept, so that a failure can be replayed).
#   monkey.sh SOLITAIRE WORK_DIR GESTURES [SEED]
#       a soak: generates GESTURES random gestures (taps and drags on the table, the stock, undo, hint,
#       Back with the quit question answered no, the game menu with New Game, Restart and quick
#       New Game-then-Restart, the win screen's close) and has the game check the table every 25 gestures
#       (52 cards once each, legal runs), then prints the game's report (peak memory). The script is kept
#       in WORK_DIR/script.txt for replay.
set -eu
game=$1
work=$2
gestures=${3:-}
seed=${4:-1}
rm -rf "$work"
mkdir -p "$work"
if [ -z "$gestures" ]; then
    sed "s|STATE_FILE|$work/state.json|" "$(dirname "$0")/monkey.txt" > "$work/script.txt"
    "$game" --headless --seed 3 --data-dir "$work/data" --script "$work/script.txt"
else
    awk -v n="$gestures" -v seed="$seed" -v state="$work/state.json" '
        function rx() { return int(rand() * 680) - 340 }
        function ry() { return int(rand() * 1080) - 520 }
        BEGIN {
            srand(seed)
            print "wait 2"
            print "button uiGameBtn"
            print "button uiNewGameBtn"
            print "wait 3"
            for (i = 1; i <= n; ++i) {
                r = rand() * 100
                if (r < 35) {
                    print "tap " rx() " " ry()
                } else if (r < 55) {
                    print "drag " rx() " " ry() " " rx() " " ry()
                } else if (r < 67) {
                    print "tapstock"
                } else if (r < 75) {
                    print "tapif uiUndoBtn"
                } else if (r < 80) {
                    print "tapif uiHintBtn"
                } else if (r < 83) {
                    print "key back"
                    print "frames 30"
                    print "tapif uiCancel"
                } else if (r < 92) {
                    print "tapif uiGameBtn"
                    print "frames 30"
                    m = rand() * 3
                    print (m < 1 ? "tapif uiNewGameBtn" : m < 2 ? "tapif uiRestartBtn" : "tapif uiCancelBtn")
                } else if (r < 94) {
                    print "tapif uiGameBtn"
                    print "frames 30"
                    print "tapif uiNewGameBtn"
                    print "tapif uiRestartBtn"
                } else if (r < 97) {
                    print "tapif uiCloseBtn"
                } else {
                    print "wait " (int(rand() * 10) + 1) / 10
                }
                if (i % 25 == 0) {
                    print "check"
                }
            }
            print "check"
            print "state " state
        }' > "$work/script.txt"
    "$game" --headless --seed "$seed" --data-dir "$work/data" --script "$work/script.txt" --report
fi
test "$(grep -c '"card"' "$work/state.json")" -eq 52
test "$(grep '"card"' "$work/state.json" | sort -u | wc -l)" -eq 52
