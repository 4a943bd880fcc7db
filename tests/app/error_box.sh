#!/bin/bash
# Starts the game in an X window with a data folder it cannot use: it has to say so in a box on the
# desktop, which closes with its button, and then on standard error.
set -euo pipefail

readonly PROGRAM=$1
readonly PATIENCE=120 # Seconds for the box to show.

folder=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$folder"' EXIT

mkfifo "$folder/display"
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$folder/display" &
read -r number <"$folder/display"
export DISPLAY=:$number

touch "$folder/file"
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy DBUS_SESSION_BUS_ADDRESS=disabled: \
  "$PROGRAM" --data-dir "$folder/file/data" 2>"$folder/log" &
game=$!

# The box stands apart from any window manager, which is why xwininfo, not xdotool, finds it.
find_box() { xwininfo -root -tree | awk '/"Vireluna cannot start"/ { print $1; exit }'; }
deadline=$((SECONDS + PATIENCE))
until box=$(find_box) && [[ -n $box ]]; do
  kill -0 "$game" 2>/dev/null || { cat "$folder/log"; echo "FAILED: the game ended with no box"; exit 1; }
  ((SECONDS < deadline)) || { echo "FAILED: no box on the desktop"; exit 1; }
  sleep 0.5
done

# The box's only button has the focus, so the return key closes it.
xdotool key --window "$box" Return 2>/dev/null
status=0
wait "$game" || status=$?
((status != 0)) || { echo "FAILED: the game ended well"; exit 1; }
grep -q "the data folder is not writable" "$folder/log" ||
  { cat "$folder/log"; echo "FAILED: nothing on standard error"; exit 1; }
echo "The box showed, closed, and the reason went to standard error"
