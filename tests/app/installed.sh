#!/bin/sh
# Installs the build into a fresh prefix and starts the installed game headless from another folder: it
# finds its data in the prefix, and the desktop entry and the icons lie where a desktop looks for them.
# Usage: installed.sh CMAKE BUILD_DIR WORK_DIR
set -u
cmake=$1
build=$2
work=$3
rm -rf "$work"
mkdir -p "$work/elsewhere"
"$cmake" --install "$build" --prefix "$work/prefix" >/dev/null || { echo "the install failed"; exit 1; }
for file in bin/solitaire share/applications/solitaire.desktop share/solitaire/Atlas/UI.png \
    share/solitaire/Localization.csv share/icons/hicolor/16x16/apps/solitaire.png \
    share/icons/hicolor/48x48/apps/solitaire.png share/icons/hicolor/256x256/apps/solitaire.png; do
    [ -f "$work/prefix/$file" ] || { echo "not installed: $file"; exit 1; }
done
grep -q '^Exec=solitaire$' "$work/prefix/share/applications/solitaire.desktop" || { echo "no Exec line"; exit 1; }
cd "$work/elsewhere" || exit 1
out=$(timeout 60 "$work/prefix/bin/solitaire" --headless --frames 120 --data-dir "$work/home" 2>&1)
status=$?
echo "$out"
[ "$status" -eq 0 ] || { echo "the installed game exited with $status"; exit 1; }
if echo "$out" | grep -q -e "no sprite atlases" -e "is missing" -e "could not be loaded"; then
    echo "the installed game did not find its data"
    exit 1
fi
