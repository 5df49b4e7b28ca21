#!/bin/sh
# Plays a whole seeded game with the keyboard alone through the real executable: N deals, the table is
# written out with "state", playscript --keys turns it into key presses (the arrows, Tab and Shift+Tab,
# Enter to pick up and drop, D to draw, Ctrl+Z, A for the finish), and a second run of the same deal plays
# them and must end won. A third run quits while the cards fly off the foundations, and a fresh start on
# its data finds the win counted and no game to resume.
# Usage: keyboard_game.sh SOLITAIRE PLAYSCRIPT WORK_DIR
set -eu
game=$1
playscript=$2
work=$3
rm -rf "$work"
mkdir -p "$work"

printf 'wait 3\nkey n\nwait 4\n' > "$work/deal.txt"
{ cat "$work/deal.txt"; echo "state $work/dealt.json"; } > "$work/first.txt"
"$game" --headless --seed 7 --data-dir "$work/data1" --script "$work/first.txt"
grep -q '"gameInit": false' "$work/dealt.json"

"$playscript" --keys "$work/dealt.json" > "$work/keys.txt"
# Nothing but keys and waits.
if grep -v -e '^key ' -e '^wait ' "$work/keys.txt"; then exit 1; fi
for key in up left right tab shift+tab enter d ctrl+z a; do
    grep -q "^key $key\$" "$work/keys.txt"
done
{ cat "$work/deal.txt" "$work/keys.txt"; echo "wait 4"; echo "state $work/won.json"; } > "$work/play.txt"
"$game" --headless --seed 7 --data-dir "$work/data2" --script "$work/play.txt"
grep -q '"isWin": true' "$work/won.json"
grep -q '"UIGameWin"' "$work/won.json"
echo "won with $(grep -c '^key ' "$work/keys.txt") keys"

# Quit half a second into the celebration: the win was recorded before it began. The moves go as far as
# the table's offer to finish, which is taken (a tap on a card after it could land on the offer), and a
# first run looks every quarter second for when the celebration begins.
"$playscript" --split "$work/part" "$work/dealt.json"
{
    cat "$work/deal.txt" "$work/part.opening" "$work/part.middle"
    printf 'wait 0.5\nkey a\n'
    for i in $(seq 1 60); do printf 'wait 0.25\nstate %s/poll%s.json\n' "$work" "$i"; done
    echo "quit"
} > "$work/poll.txt"
"$game" --headless --seed 7 --data-dir "$work/data4" --script "$work/poll.txt"
begun=""
for i in $(seq 1 60); do
    if grep -q '"WinCelebration"' "$work/poll$i.json"; then begun=$i; break; fi
done
[ -n "$begun" ]
{
    cat "$work/deal.txt" "$work/part.opening" "$work/part.middle"
    printf 'wait 0.5\nkey a\nwait %s\n' "$(awk -v i="$begun" 'BEGIN { print i * 0.25 + 0.25 }')"
    echo "state $work/mid.json"
    echo "quit"
} > "$work/quit.txt"
"$game" --headless --seed 7 --data-dir "$work/data3" --script "$work/quit.txt"
grep -q '"WinCelebration"' "$work/mid.json"
if grep -q '"UIGameWin"' "$work/mid.json"; then exit 1; fi
printf 'wait 3\nstate %s\n' "$work/after.json" > "$work/after.txt"
"$game" --headless --seed 8 --data-dir "$work/data3" --script "$work/after.txt"
grep -q '"gamesWon": 1' "$work/after.json"
grep -q '"gamesPlayed": 1' "$work/after.json"
grep -q '"gameInit": true' "$work/after.json"
