#!/bin/sh
# The results history leaves the game as CSV: a first run gives up two games for new deals, the script
# command writes the history, and --export-history writes the same file without starting the game. A path
# that cannot be written fails with a message and leaves the store as it was.
# Usage: export_history.sh SOLITAIRE WORK_DIR
set -eu
game=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
{
    printf 'button uiGameBtn\nbutton uiNewGameBtn\nwait 4\n'
    # Twice: a move, then a new deal over it, answered yes.
    for _ in 1 2; do
        printf 'tapstock\nwait 1\nbutton uiGameBtn\nbutton uiNewGameBtn\nwait 1\nbutton uiConfirm\nwait 4\n'
    done
    printf 'exporthistory %s\n' "$work/scripted.csv"
} > "$work/play.txt"
"$game" --headless --seed 5 --now "2026-12-22 09:00:00" --data-dir "$work/data" --script "$work/play.txt"

"$game" --export-history "$work/history.csv" --data-dir "$work/data"
cmp "$work/scripted.csv" "$work/history.csv"
[ "$(head -n 1 "$work/history.csv")" = "date_utc,date_local,draw,daily,deal,result,score,moves,seconds" ]
[ "$(wc -l < "$work/history.csv")" -eq 3 ]
[ "$(grep -c ',2026-12-22 09:0[0-9]:[0-9][0-9],1,no,[0-9]*,lost,[0-9]*,1,[0-9]*$' "$work/history.csv")" -eq 2 ]

# A folder that does not exist: a message, a failing status, no file and the store untouched.
before=$(cksum < "$work/data/preferences.sqlite")
if "$game" --export-history "$work/missing/history.csv" --data-dir "$work/data" 2> "$work/error.txt"; then
    echo "an export to a missing folder succeeded" >&2
    exit 1
fi
grep -q "cannot write $work/missing/history.csv" "$work/error.txt"
[ ! -e "$work/missing" ]
[ "$(cksum < "$work/data/preferences.sqlite")" = "$before" ]

# No games yet (a fresh data folder): the header alone, and no store made.
"$game" --export-history "$work/empty.csv" --data-dir "$work/fresh"
[ "$(cat "$work/empty.csv")" = "date_utc,date_local,draw,daily,deal,result,score,moves,seconds" ]
[ ! -e "$work/fresh" ]
