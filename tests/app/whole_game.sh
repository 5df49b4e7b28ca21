#!/bin/sh
# Plays a whole seeded game through the real executable: the menu bar and the game menu box deal, the
# table is written out with "state", playscript turns it into card taps and drags, and a second run of the
# same seeded deal plays them and must end won. Last, the dealt table is laid out again from its state file.
# Usage: whole_game.sh SOLITAIRE PLAYSCRIPT WORK_DIR
set -eu
game=$1
playscript=$2
work=$3
rm -rf "$work"
mkdir -p "$work"

cat > "$work/deal.txt" <<END
button uiGameBtn
button uiNewGameBtn
wait 4
END
{ cat "$work/deal.txt"; echo "state $work/dealt.json"; } > "$work/first.txt"
"$game" --headless --seed 7 --data-dir "$work/data1" --script "$work/first.txt"
grep -q '"gameInit": false' "$work/dealt.json"

"$playscript" "$work/dealt.json" > "$work/moves.txt"
{ cat "$work/deal.txt" "$work/moves.txt"; echo "wait 5"; echo "state $work/won.json"; } > "$work/play.txt"
"$game" --headless --seed 7 --data-dir "$work/data2" --script "$work/play.txt"
grep -q '"isWin": true' "$work/won.json"
grep -q '"UIGameWin"' "$work/won.json"
echo "won in $(grep -c . "$work/moves.txt") script lines"

# "loadstate" lays out exactly what "state" wrote.
printf 'wait 2\nloadstate %s\nstate %s\n' "$work/dealt.json" "$work/reloaded.json" > "$work/reload.txt"
"$game" --headless --seed 7 --data-dir "$work/data3" --script "$work/reload.txt"
cmp "$work/dealt.json" "$work/reloaded.json"
