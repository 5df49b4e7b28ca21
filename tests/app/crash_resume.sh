#!/bin/sh
# A game survives a crash at any moment: the game is saved after each move, so a process killed with
# SIGKILL straight after its last move (nothing saved on the way out) resumes at that move. The clock is
# left out of the comparison: the first run's clock ran on after the last move.
# Usage: crash_resume.sh SOLITAIRE WORK_DIR
set -eu
game=$1
work=$2
rm -rf "$work" && mkdir -p "$work"
cat > "$work/play.txt" <<END
button uiGameBtn
button uiNewGameBtn
wait 4
tapstock
wait 0.5
tapstock
wait 0.5
button uiUndoBtn
wait 0.5
tapstock
wait 0.5
state $work/before.json
kill
END
printf 'wait 4\nstate %s\n' "$work/after.json" > "$work/resume.txt"
status=0
"$game" --headless --seed 5 --data-dir "$work/data" --script "$work/play.txt" || status=$?
[ "$status" -eq 137 ] || { echo "the first run was to end killed (137), not with $status"; exit 1; }
"$game" --headless --seed 6 --data-dir "$work/data" --script "$work/resume.txt"
grep -q '"gameInit": false' "$work/after.json"
grep -v '"time"' "$work/before.json" > "$work/before-table.json"
grep -v '"time"' "$work/after.json" > "$work/after-table.json"
if ! cmp "$work/before-table.json" "$work/after-table.json"; then
    diff "$work/before-table.json" "$work/after-table.json" | head -20
    exit 1
fi
grep '"moves"' "$work/after.json"
