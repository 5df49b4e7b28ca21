#!/bin/sh
# Renders the screenshot set headless with the real executable and scripts: the start-up screen, a fresh
# deal, the end of a long column lifted in mid-drag, the game menu box, a message box, the automatic-finish offer, a
# won game, the cards flying off the foundations, a win with two new records, the statistics screen, the
# daily challenge's calendar, help, crown banner and new crown, the rankings, the seven-day history, the
# options screen with its choosers, the statistics screen's history chart, the notice that progress cannot
# be saved, and the cross-promotion button.
# Usage: screenshots.sh SOLITAIRE PLAYSCRIPT SHOTCHECK OUT_DIR
# Each picture is then checked to be the window's size (720 x 1280) and not blank.
set -eu
game=$1
playscript=$2
shotcheck=$3
out=$4
work="$out/work"
rm -rf "$out"
mkdir -p "$work"
run() { "$game" --headless --seed 7 --now "2026-12-22 09:00:00" "$@" > /dev/null; }

# The seeded deal, written out so that playscript can plan the game.
cat > "$work/deal.txt" <<END
button uiGameBtn
button uiNewGameBtn
wait 4
END
# The one game played through keeps the free deals, so that the same deal can come twice (winnable deals
# only would go on through its table).
cat > "$work/free-deals.txt" <<END
button uiOptionBtn
wait 1
button uiWinnable
wait 0.5
button uiConfirm
wait 1
END
{ cat "$work/free-deals.txt" "$work/deal.txt"; echo "state $work/dealt.json"; } > "$work/plan.txt"
run --data-dir "$work/plan" --script "$work/plan.txt"
"$playscript" --split "$work/line" "$work/dealt.json"

# One game from the first frame to the win screen, with a screenshot at each stop.
{
    echo "frames 3"
    echo "screenshot $out/01-start.png"
    cat "$work/free-deals.txt" "$work/deal.txt"
    echo "screenshot $out/02-new-deal.png"
    cat "$work/line.opening"
    echo "button uiGameBtn"
    echo "wait 1"
    echo "screenshot $out/04-game-menu.png"
    echo "button uiCancelBtn"
    echo "wait 1"
    echo "key back"
    echo "wait 1"
    echo "screenshot $out/05-message-box.png"
    echo "key back"
    echo "wait 1"
    cat "$work/line.middle"
    echo "wait 1"
    echo "screenshot $out/06-auto-finish-offer.png"
    # A slow finish: the clock jumps ten minutes, so that the same game played again beats it.
    echo "clock +600"
    echo "button uiAutoCompleteBtn"
    # The finish, then the two seconds of the cards' flight off the foundations, then the win screen.
    echo "wait 10"
    echo "screenshot $out/07-won-game.png"
    echo "button uiCloseBtn"
    echo "wait 1"
} > "$work/first-game.txt"
run --data-dir "$work/data" --script "$work/first-game.txt"

# The same deal again on the same data, played straight through and quickly: time and score are new bests,
# the moves only tie.
{
    cat "$work/deal.txt" "$work/line.opening" "$work/line.middle" "$work/line.rest"
    # The win screen follows the two seconds of the cards' flight off the foundations.
    echo "wait 5"
    echo "screenshot $out/08-win-two-records.png"
    echo "button uiCloseBtn"
    echo "wait 1"
    echo "button uiGameBtn"
    echo "wait 1"
    echo "button uiStatsBtn"
    echo "wait 1"
    echo "screenshot $out/09-statistics.png"
} > "$work/second-game.txt"
run --data-dir "$work/data" --script "$work/second-game.txt"
# A table laid out with a long column (fourteen cards), the end of its run lifted in mid-drag.
{
    echo "wait 2"
    echo "loadstate $(dirname "$0")/long_column.json"
    echo "wait 1"
    echo "holdcard H 4 190 -20"
    echo "screenshot $out/03-long-column-drag.png"
    echo "release"
    echo "wait 1"
} > "$work/long-column.txt"
run --data-dir "$work/pose" --script "$work/long-column.txt"

# The daily calendar: a month with crowns, the platinum crown and the first medal, then today's challenge
# won through the table, its crown banner in mid-flight and the calendar with the new crown.
{
    for day in 01:900 02:1400 03:1200 05:800 06:1100 08:700 09:950 10:1000 12:1300 14:990; do
        echo "daily 2026-12-${day%%:*} ${day##*:}"
    done
} > "$work/daily-history.txt"
{ cat "$work/daily-history.txt"; printf 'button uiRankBtn\nwait 1\nbutton uiPlayButton\nwait 4\n'; } > "$work/daily-deal.txt"
{ cat "$work/daily-deal.txt"; echo "state $work/daily-dealt.json"; } > "$work/daily-plan.txt"
run --data-dir "$work/daily-plan" --script "$work/daily-plan.txt"
"$playscript" "$work/daily-dealt.json" > "$work/daily-moves.txt"
# The same in each layout: portrait pictures 10-15, landscape pictures L10-L15.
daily_game() {
    shot=$1
    cat "$work/daily-history.txt"
    echo "button uiRankBtn"
    echo "wait 1"
    echo "button uiMedalTipBoxParent0"
    echo "wait 1"
    echo "screenshot $out/${shot}10-daily-calendar.png"
    echo "button uiInfoButton"
    echo "wait 1"
    echo "screenshot $out/${shot}11-daily-help.png"
    echo "button uiInfoCloseBtn"
    echo "wait 1"
    echo "button uiPlayButton"
    echo "wait 4"
    cat "$work/daily-moves.txt"
    echo "wait 7"
    echo "button uiConformBtn"
    echo "wait 1.5"
    echo "screenshot $out/${shot}12-daily-crown-banner.png"
    echo "wait 3"
    echo "screenshot $out/${shot}13-daily-new-crown.png"
    echo "button uiCloseButton"
    echo "wait 1"
    echo "button uiGameBtn"
    echo "wait 1"
    echo "button uiScoreBtn"
    echo "wait 1"
    echo "button uiTab7Days"
    echo "wait 1"
    echo "screenshot $out/${shot}14-daily-rankings.png"
    echo "button uiRankConfirmBtn"
    echo "wait 1"
    echo "button uiGameBtn"
    echo "wait 1"
    echo "button uiDaily7Btn"
    echo "wait 1"
    echo "screenshot $out/${shot}15-seven-days.png"
}
daily_game "" > "$work/daily-game.txt"
run --data-dir "$work/daily" --script "$work/daily-game.txt"
daily_game "L" > "$work/daily-game-landscape.txt"
run --window 1280x720 --data-dir "$work/daily-landscape" --script "$work/daily-game-landscape.txt"
# The landscape set, in a 1280 x 720 window (the setting is automatic, so the window's shape decides): a
# fresh deal, the game menu, the statistics, then the seeded game won, and a long column
# in mid-drag, also left-handed.
{
    cat "$work/free-deals.txt" "$work/deal.txt"
    echo "screenshot $out/L1-landscape-new-deal.png"
    echo "button uiGameBtn"
    echo "wait 1"
    echo "screenshot $out/L3-landscape-game-menu.png"
    echo "button uiStatsBtn"
    echo "wait 1"
    echo "screenshot $out/L4-landscape-statistics.png"
    echo "button uiConfirmBtn"
    echo "wait 1"
    cat "$work/line.opening" "$work/line.middle" "$work/line.rest"
    echo "wait 5"
    echo "screenshot $out/L5-landscape-win.png"
} > "$work/landscape.txt"
run --window 1280x720 --data-dir "$work/landscape" --script "$work/landscape.txt"
{
    echo "wait 2"
    echo "loadstate $(dirname "$0")/long_column.json"
    echo "wait 1"
    echo "holdcard H 4 190 -20"
    echo "screenshot $out/L2-landscape-long-column-drag.png"
    echo "release"
    echo "wait 1"
    echo "hand left"
    echo "wait 1"
    echo "screenshot $out/L6-landscape-left-handed.png"
} > "$work/landscape-pose.txt"
run --window 1280x720 --data-dir "$work/landscape-pose" --script "$work/landscape-pose.txt"
# The cards in mid-flight off the foundations after a win, in both layouts: a table one move from the win,
# the last king played, and the picture 0.8 s into the celebration.
for layout in P L; do
    window=720x1280
    name=08-celebration
    [ "$layout" = L ] && window=1280x720 && name=L5-landscape-celebration
    {
        echo "wait 2"
        echo "loadstate $(dirname "$0")/one_move_from_win.json"
        echo "wait 1"
        echo "tapcard C K"
        echo "wait 1"
        echo "screenshot $out/$name.png"
    } > "$work/celebration-$layout.txt"
    run --window "$window" --data-dir "$work/celebration-$layout" --script "$work/celebration-$layout.txt"
done
# A phone of today's shape (9:19.5): the whole design fits across, the columns get the extra length.
run --window 720x1560 --data-dir "$work/tall" --script "$work/deal.txt" --screenshot "$out/T1-portrait-9x19.5-deal.png"
# The window resized while a game runs: portrait to landscape and back through the script's resize.
{
    cat "$work/deal.txt"
    echo "resize 1280 720"
    echo "wait 1"
    echo "resize 720 1280"
    echo "wait 1"
    echo "screenshot $out/14-after-resizes.png"
} > "$work/resizes.txt"
run --data-dir "$work/resizes" --script "$work/resizes.txt"
# The options screen and each of its choosers on a dealt table, in both layouts (P portrait, L landscape).
options_shots() {
    {
        cat "$work/deal.txt"
        echo "button uiOptionBtn"
        echo "wait 1"
        echo "screenshot $out/$1-options.png"
        echo "button uiBackdropBtn"
        echo "wait 1"
        echo "screenshot $out/$1-backdrop-chooser.png"
        echo "button uiDoneBtn"
        echo "wait 1"
        echo "button uiCardBackBtn"
        echo "wait 1"
        echo "screenshot $out/$1-card-back-chooser.png"
        echo "button uiDoneBtn"
        echo "wait 1"
        echo "button uiCardFrontBtn"
        echo "wait 1"
        echo "screenshot $out/$1-card-face-chooser.png"
        echo "button uiDoneBtn"
        echo "wait 1"
        echo "button uiLanguageBtn"
        echo "wait 1"
        echo "screenshot $out/$1-language-chooser.png"
    }
}
options_shots 20 > "$work/options.txt"
run --data-dir "$work/options" --script "$work/options.txt"
options_shots L20 > "$work/options-landscape.txt"
run --window 1280x720 --data-dir "$work/options-landscape" --script "$work/options-landscape.txt"
# A proven deal, then the win signal (switched on in the options), in both layouts: a winnable table, the
# move that loses it with the offer to take the moves back, and a dead end's notice. The laid tables are no
# deal of the table, so the deal before them is a free one (no deal label).
for layout in P L; do
    window=720x1280
    [ "$layout" = L ] && window=1280x720
    prefix=28
    [ "$layout" = L ] && prefix=L28
    # A proven deal (winnable deals only, on for a new player) with its number and grade under the top bar.
    { cat "$work/deal.txt"; echo "screenshot $out/${prefix%8}7-proven-deal.png"; } > "$work/proven-$layout.txt"
    run --window "$window" --data-dir "$work/proven-$layout" --script "$work/proven-$layout.txt"
    {
        cat "$work/free-deals.txt" "$work/deal.txt"
        echo "button uiOptionBtn"
        echo "wait 1"
        echo "button uiWinSignal"
        echo "wait 0.5"
        echo "screenshot $out/$prefix-options-win-signal.png"
        echo "button uiConfirm"
        echo "wait 1"
        echo "loadstate $(dirname "$0")/trap_table.json"
        echo "wait 2"
        echo "screenshot $out/$prefix-signal-winnable.png"
        echo "dragcard C Q 12"
        echo "wait 2"
        echo "screenshot $out/$prefix-signal-lost-undo-offer.png"
        echo "button uiConfirm"
        echo "wait 2"
        echo "screenshot $out/$prefix-signal-after-undo.png"
        echo "loadstate $(dirname "$0")/dead_end_table.json"
        echo "wait 2"
        echo "screenshot $out/$prefix-no-more-moves.png"
    } > "$work/signal-$layout.txt"
    run --window "$window" --data-dir "$work/signal-$layout" --script "$work/signal-$layout.txt"
done
# The star rating prompt, the two-button rating prompt and the invitation prompt, in both layouts.
for layout in P L; do
    window=720x1280
    [ "$layout" = L ] && window=1280x720
    prefix=26
    [ "$layout" = L ] && prefix=L26
    {
        cat "$work/deal.txt"
        echo "prompt rate"
        echo "wait 1"
        echo "screenshot $out/$prefix-rate-prompt.png"
        echo "key back"
        echo "wait 1"
        echo "prompt ratetip"
        echo "wait 1"
        echo "screenshot $out/$prefix-rate-tip-prompt.png"
        echo "key back"
        echo "wait 1"
        echo "prompt invite"
        echo "wait 1"
        echo "screenshot $out/$prefix-invite-prompt.png"
    } > "$work/prompts-$layout.txt"
    run --window "$window" --data-dir "$work/prompts-$layout" --script "$work/prompts-$layout.txt"
done
# The options screen in Japanese and in Russian, in both layouts.
for lang in Japanese Russian; do
    { cat "$work/deal.txt"; printf 'button uiOptionBtn\nwait 1\nscreenshot %s\n' "$out/25-options-$lang.png"; } \
        > "$work/options-$lang.txt"
    run --lang "$lang" --data-dir "$work/options-$lang" --script "$work/options-$lang.txt"
    { cat "$work/deal.txt"; printf 'button uiOptionBtn\nwait 1\nscreenshot %s\n' "$out/L25-options-$lang.png"; } \
        > "$work/options-landscape-$lang.txt"
    run --lang "$lang" --window 1280x720 --data-dir "$work/options-landscape-$lang" \
        --script "$work/options-landscape-$lang.txt"
done
# Keyboard play in both layouts: the focus on the third column, its card picked up with the focus moved on,
# the help box of the keys with its button focused, and the game menu walked with Down.
keyboard_shots() {
    cat "$work/deal.txt"
    for _ in 1 2 3 4 5 6 7 8 9; do echo "key tab"; done
    echo "wait 0.5"
    echo "screenshot $out/$1-keyboard-focus.png"
    echo "key enter"
    echo "key right"
    echo "key right"
    echo "wait 0.5"
    echo "screenshot $out/$1-keyboard-held.png"
    echo "key back"
    echo "key f1"
    echo "wait 1"
    echo "screenshot $out/$1-keyboard-help.png"
    echo "key back"
    echo "wait 1"
    echo "button uiGameBtn"
    echo "wait 1"
    echo "key down"
    echo "key down"
    echo "key down"
    echo "wait 0.5"
    echo "screenshot $out/$1-keyboard-menu-focus.png"
}
keyboard_shots 16 > "$work/keyboard.txt"
run --data-dir "$work/keyboard" --script "$work/keyboard.txt"
keyboard_shots L16 > "$work/keyboard-landscape.txt"
run --window 1280x720 --data-dir "$work/keyboard-landscape" --script "$work/keyboard-landscape.txt"
# The cross-promotion button the publisher switched on, on a pretend phone, in both layouts: above the bar's
# left end in portrait, in the corner opposite the game button in landscape, also left-handed.
run --online-param 'dev_ctrl={dev=1}' --data-dir "$work/promotion" --script "$work/deal.txt" \
    --screenshot "$out/30-cross-promotion.png"
run --online-param 'dev_ctrl={dev=1}' --window 1280x720 --data-dir "$work/promotion-l" --script "$work/deal.txt" \
    --screenshot "$out/L30-cross-promotion.png"
{ cat "$work/deal.txt"; echo "hand left"; echo "wait 1"; } > "$work/promotion-left.txt"
run --online-param 'dev_ctrl={dev=1}' --window 1280x720 --data-dir "$work/promotion-left" \
    --script "$work/promotion-left.txt" --screenshot "$out/L31-cross-promotion-left-handed.png"
# The statistics screen's history page in both layouts, over 56 finished games whose share of wins grows.
i=0
while [ $i -lt 56 ]; do
    if [ $((i % 3)) -eq 0 ] || [ $((i % 7)) -eq 5 ] || { [ $i -gt 30 ] && [ $((i % 2)) -eq 0 ]; }; then
        echo "result won $((700 + (i * 137) % 700)) $((90 + i % 40)) $((200 + (i * 53) % 400))"
    else
        echo "result lost $(((i * 89) % 300)) $((10 + i % 60)) $((40 + (i * 31) % 400))"
    fi
    echo "clock +900"
    i=$((i + 1))
done > "$work/results.txt"
history_shots() {
    cat "$work/results.txt"
    printf 'wait 2\nbutton uiGameBtn\nwait 1\nbutton uiStatsBtn\nwait 1\nbutton uiHistoryTab\nwait 1\n'
    echo "screenshot $out/$1-statistics-history.png"
}
history_shots 17 > "$work/history.txt"
run --data-dir "$work/history" --script "$work/history.txt"
history_shots L17 > "$work/history-landscape.txt"
run --window 1280x720 --data-dir "$work/history-landscape" --script "$work/history-landscape.txt"
rm -rf "$work"
# A store that cannot be opened (its file is a folder here): the player is told once that progress
# cannot be saved, in both layouts.
mkdir -p "$work/unwritable/preferences.sqlite" "$work/unwritable-l/preferences.sqlite"
printf 'wait 3\nscreenshot %s\n' "$out/26-progress-not-saved.png" > "$work/unwritable.txt"
run --data-dir "$work/unwritable" --script "$work/unwritable.txt"
printf 'wait 3\nscreenshot %s\n' "$out/L26-progress-not-saved.png" > "$work/unwritable-l.txt"
run --window 1280x720 --data-dir "$work/unwritable-l" --script "$work/unwritable-l.txt"

"$shotcheck" 720 1280 "$out"/[0-9]*.png
"$shotcheck" 1280 720 "$out"/L*.png
"$shotcheck" 720 1560 "$out"/T*.png
