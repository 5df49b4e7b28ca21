#!/bin/sh
# Plays a whole month of the daily challenge through the real executable: on each of DAYS consecutive days
# of December 2026 (31 by default) the game starts on that morning, the calendar opens (from the start-up
# notice after the first day), today's deal is dealt with the calendar's play button, written out with
# "state", planned by playscript and won through the table, and the win is confirmed so that its crown or
# medal plays on the calendar. Each day's plan is made on a copy of the data folder as it stands, so the
# seeded deal is the same in the run that plays it. Afterwards the calendar must show every day crowned,
# one of them platinum, the medals the count earned, and show the same after a restart.
# Usage: daily_month.sh SOLITAIRE PLAYSCRIPT WORK_DIR [DAYS]
set -eu
game=$1
playscript=$2
work=$3
days=${4:-31}
rm -rf "$work"
mkdir -p "$work/data"

day=1
while [ "$day" -le "$days" ]; do
    now=$(printf '2026-12-%02d 09:00:00' "$day")
    # The first start ever shows no notice; every later morning greets the player with it.
    if [ "$day" -eq 1 ]; then open=uiRankBtn; else open=uiNoticePlayBtn; fi
    printf 'wait 2\nbutton %s\nwait 1\nbutton uiPlayButton\nwait 4\n' "$open" > "$work/deal.txt"
    { cat "$work/deal.txt"; echo "state $work/dealt.json"; } > "$work/plan.txt"
    rm -rf "$work/plan-data"
    cp -r "$work/data" "$work/plan-data"
    "$game" --headless --seed "$day" --now "$now" --data-dir "$work/plan-data" --script "$work/plan.txt" > /dev/null
    grep -q '"gameInit": false' "$work/dealt.json"
    "$playscript" "$work/dealt.json" > "$work/moves.txt"
    {
        cat "$work/deal.txt" "$work/moves.txt"
        echo "wait 5"
        echo "button uiConformBtn"
        echo "wait 5"
        echo "state $work/won.json"
    } > "$work/play.txt"
    "$game" --headless --seed "$day" --now "$now" --data-dir "$work/data" --script "$work/play.txt" > /dev/null
    if ! grep -q "\"solvedShown\": $day," "$work/won.json"; then
        echo "day $day: the calendar does not show $day solved days" >&2
        exit 1
    fi
    day=$((day + 1))
done

# The medals the month's count earned: 10, 20, and every one of its 31 days.
medals() {
    [ "$days" -ge 10 ] && echo true || echo false
    [ "$days" -ge 20 ] && echo true || echo false
    [ "$days" -ge 31 ] && echo true || echo false
}
sed -n '/"barMedals"/,/]/p' "$work/won.json" | grep -o 'true\|false' > "$work/medals.txt"
medals | cmp - "$work/medals.txt"
grep -q "\"allTimeCrown\": \"$days\"" "$work/won.json"
[ "$(sed -n '/"platinum"/,/]/p' "$work/won.json" | grep -c '^ *[0-9]')" -eq 1 ]

# A restart later that day shows the same calendar from the stored records.
last=$(printf '2026-12-%02d 18:00:00' "$days")
printf 'wait 2\nbutton uiRankBtn\nwait 1\nstate %s\n' "$work/again.json" > "$work/again.txt"
"$game" --headless --seed 1 --now "$last" --data-dir "$work/data" --script "$work/again.txt" > /dev/null
sed -n '/"calendar"/,/^  }/p' "$work/won.json" | grep -v '"selected"' > "$work/calendar-won.txt"
sed -n '/"calendar"/,/^  }/p' "$work/again.json" | grep -v '"selected"' > "$work/calendar-again.txt"
cmp "$work/calendar-won.txt" "$work/calendar-again.txt"
echo "won $days daily games in a row"
