#!/bin/sh
# "loadstate" as a script's first command waits for the table to start instead of failing, so scripts need
# not guess how long a start takes. Usage: loadstate_at_once.sh SOLITAIRE WORK_DIR
set -eu
game=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
printf 'loadstate %s\ncheck\nstate %s\n' "$(cd "$(dirname "$0")" && pwd)/long_column.json" "$work/state.json" \
    > "$work/script.txt"
"$game" --headless --data-dir "$work/prefs" --script "$work/script.txt"
test -s "$work/state.json"
