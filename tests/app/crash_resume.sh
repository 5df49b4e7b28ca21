#!/bin/sh
# A game survives a crash at any moment: the game is saved after each move, so a process killed with
# SIGKILL straight after its last move (nothing saved on the way out) resumes at that move. The clock is
# left out of the comparison: the first run's clock ran on after the last move.
# Usage: crash_resume.sh SOLITAIRE WORK_DIR
set -eu
game=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
{
    printf 'button uiGameBtn\nbutton uiNewGameBtn\nwait 4\n'
    printf 'tapstock\nwait 0.5\ntapstock\nwait 0.5\nbutton uiUndoBtn\nwait 0.5\ntapstock\nwait 0.5\n'
    printf 'state %s\nkill\n' "$work/before.json"
} > "$work/play.txt"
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
