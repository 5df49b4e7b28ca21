#!/bin/sh
# Without a reachable display the game says so and exits with 1, rather than running unseen for ever.
# Usage: no_display.sh SOLITAIRE DATA_DIR
set -u
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 20 "$1" --frames 30 --data-dir "$2" 2>&1)
status=$?
echo "$out"
if [ "$status" -ne 1 ]; then
    echo "expected exit status 1, got $status"
    exit 1
fi
echo "$out" | grep -q "no display is reachable" || { echo "the game did not say why"; exit 1; }
