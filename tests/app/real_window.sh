#!/bin/bash
# Plays the game itself in an X window, with real mouse and key events: from a first launch into the
# bunker, and there forward by the keyboard and, after a restart, back by the on-screen stick.
set -euo pipefail

readonly PROGRAM=$1
readonly SHRINK=4 # Screen units to a pixel. The window is small, since the CPU draws it.
readonly WIDTH=$((1920 / SHRINK)) HEIGHT=$((1080 / SHRINK))
readonly PATIENCE=240 # Seconds for each step.

# Where the widgets are, in screen units, from the bottom left.
readonly ACCEPT="960 357" START="960 120" SELECT="1572 145" STAY_A_GUEST="1390 848"
readonly STICK="220 210" BELOW_STICK="220 60"
# The first lessons hold the stick back: the quest box's OK, and the spot they light up to look around.
readonly LESSON_OK="359 621" LESSON_LOOK="1342 555"

folder=$(mktemp -d)
log=$folder/log
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$folder"' EXIT

fail() {
  cat "$log"
  echo "FAILED: $*"
  exit 1
}

point_at() { xdotool mousemove $(($1 / SHRINK)) $((HEIGHT - $2 / SHRINK)); }

click() {
  point_at $1
  xdotool click 1 sleep 0.2
}

# Repeats a command until the game has logged a line.
until_logged() {
  local line=$1 deadline=$((SECONDS + PATIENCE))
  shift
  until grep -q "$line" "$log"; do
    kill -0 "$game" 2>/dev/null || fail "the game ended before \"$line\""
    ((SECONDS < deadline)) || fail "the game never logged \"$line\""
    "$@"
  done
}

accept_and_start() {
  click "$ACCEPT"
  click "$START"
}

# There is no window manager to do any of this. A minimised window is one that is not mapped.
minimise_and_restore() {
  xdotool windowunmap --sync "$window" sleep 1 windowmap --sync "$window"
  xdotool windowmove "$window" 0 0 windowfocus "$window"
}

walk_forward() { xdotool keydown w sleep 0.5 keyup w; }

pull_stick() {
  point_at $STICK
  xdotool mousedown 1
  point_at $BELOW_STICK
  xdotool sleep 0.5 mouseup 1
}

mkfifo "$folder/display"
Xvfb -displayfd 3 -screen 0 "${WIDTH}x${HEIGHT}x24" -nolisten tcp 3>"$folder/display" &
read -r number <"$folder/display"
export DISPLAY=:$number

start_game() {
  : >"$log"
  SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy DBUS_SESSION_BUS_ADDRESS=disabled: \
    "$PROGRAM" --data-dir "$folder/data" --size "${WIDTH}x${HEIGHT}" 2>>"$log" &
  game=$!
  until_logged "Load data success" sleep 0.2
  window=$(xdotool search --sync --onlyvisible --name Vireluna)
  minimise_and_restore
}

quit_game() {
  kill -TERM "$game"
  wait "$game" || fail "the game did not quit cleanly"
  game=
  ! grep -q " error: " "$log" || fail "the game logged an error"
}

# Where the player stands is only told at a quit, and a busy machine runs few frames in a second. So
# a walk that has not got far enough is tried again, for longer.
walk_away() {
  local walk=$1 from=$place pushes
  for pushes in 10 30 90; do
    if [[ -z $game ]]; then
      start_game
      until_logged "scene 1_0_Bunker" click "$START"
    fi
    until_logged "The level is ready" sleep 0.2
    for _ in $(seq "$pushes"); do
      click "$STAY_A_GUEST" # The offer to sign in comes up by itself, a little later.
      click "$LESSON_OK"
      click "$LESSON_LOOK"
      $walk
    done
    quit_game
    place=$(awk '/The player last stood at/ { print $(NF - 2), $NF }' "$log")
    if awk '{ exit ($1 - $3) ^ 2 + ($2 - $4) ^ 2 < 1 }' <<<"$from $place"; then return; fi
  done
  fail "$walk has not moved the player"
}

start_game
until_logged "scene CustomizationScene" accept_and_start
until_logged "scene 1_0_Bunker" click "$SELECT"

place="-1 -3" # The x and z of a new player.
walk_away walk_forward
walk_away pull_stick
