#!/bin/sh
# The check command passes a legal table and stops the script (exit status 2) on one that breaks the rules
# (an ace of hearts on the two of spades on a foundation).
# Usage: check_table.sh SOLITAIRE WORK_DIR
set -eu
game=$1
work=$2
here=$(dirname "$0")
rm -rf "$work"
mkdir -p "$work"
for table in long_column illegal_table; do
    printf 'wait 2\nloadstate %s\ncheck\n' "$(cd "$here" && pwd)/$table.json" > "$work/$table.txt"
done
"$game" --headless --data-dir "$work/legal" --script "$work/long_column.txt"
status=0
"$game" --headless --data-dir "$work/illegal" --script "$work/illegal_table.txt" || status=$?
test "$status" -eq 2
