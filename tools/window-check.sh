#!/usr/bin/env bash
# Plays the release game in a real window on a private X server: taps through the
# first-run lessons, drags a tray piece onto the board, closes the window as a player
# would, starts the game again on the same store and checks the progress was kept.
# Usage: tools/window-check.sh [path to morsel]   (default build/release/morsel)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
game="${1:-$here/build/release/morsel}"
work="$(mktemp -d)"
pids=()

fail() {
    echo "window check: FAILED: $*" >&2
    for log in "$work"/run*.log; do
        [[ -f "$log" ]] && { echo "--- last lines of $(basename "$log")" >&2; tail -n 15 "$log" | cut -c1-200 >&2; }
    done
    exit 1
}
cleanup() {
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
trap 'fail "the command at line $LINENO failed"' ERR

# Waits up to $1 seconds for the command after it to succeed.
wait_for() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.2
    done
}

[[ -x "$game" ]] || fail "no game at $game (build the release first)"
for tool in Xvfb openbox xdotool wmctrl sqlite3; do
    command -v "$tool" >/dev/null || fail "$tool is missing (tools/install-packages.sh installs it)"
done

# The server picks a free display itself and writes its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
wait_for 20 test -s "$work/display" || fail "the X server did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(head -n 1 "$work/display")"
# A window manager, so that closing and minimising reach the game as they do on a desktop.
openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
wait_for 20 wmctrl -m >/dev/null 2>&1 || fail "the window manager did not start: $(cat "$work/openbox.log")"

export XDG_DATA_HOME="$work/data" SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
store="$XDG_DATA_HOME/morsel/preferences.db"
game_pid="" run=""
window=""

# A process that ended but was not waited for yet stays as a zombie (state Z).
exited() { [[ ! -r /proc/$1/stat ]] || [[ "$(cut -d' ' -f3 "/proc/$1/stat")" == Z ]]; }
logged() { grep -c -- "$2" "$work/$1.log" || true; }
has_window() {
    window="$(xdotool search --name '^Morsel$' 2>/dev/null | head -n 1)"
    [[ -n "$window" ]] || { exited "$game_pid" && fail "$run: the game exited before showing a window"; }
}
loaded() {
    grep -q "Loaded assets in" "$work/$run.log" || { exited "$game_pid" && fail "$run: the game exited while loading"; }
}
# Starts the game with its output in run<N>.log and waits until its first screen is up.
start_game() {
    run="$1"
    "$game" >"$work/$1.log" 2>&1 &
    game_pid=$!
    pids+=("$game_pid")
    wait_for 60 has_window || fail "$1: no game window appeared"
    wait_for 60 loaded || fail "$1: the assets never finished loading"
}
# Closes the window the way a player's click on its close button does, and waits for the exit.
close_game() {
    wmctrl -i -c "$window"
    wait_for 30 exited "$game_pid" || fail "$1: the game did not quit when its window closed"
    local status=0
    wait "$game_pid" || status=$?
    ((status == 0)) || fail "$1: the game exited with status $status"
}
# Drags with the left button between two points given as fractions of the window.
drag() {
    local X Y WIDTH HEIGHT SCREEN
    eval "$(xdotool getwindowgeometry --shell "$window")"
    local ax=$((X + WIDTH * $1 / 1000)) ay=$((Y + HEIGHT * $2 / 1000))
    local bx=$((X + WIDTH * $3 / 1000)) by=$((Y + HEIGHT * $4 / 1000))
    xdotool mousemove "$ax" "$ay" sleep 0.1 mousedown 1 sleep 0.1
    local step
    for step in 1 2 3 4 5 6 7 8 9 10 11 12; do
        xdotool mousemove $((ax + (bx - ax) * step / 12)) $((ay + (by - ay) * step / 12)) sleep 0.03
    done
    xdotool sleep 0.1 mouseup 1
}
encounters() { sqlite3 "$store" "select value from preferences where key = 'playerCollection'" |
    grep -o '"EncounterCount":[0-9]*' | cut -d: -f2 | sort -n | tail -n 1; }

echo "== window check on $DISPLAY"
start_game run1
# Each drag from the tray first taps the lesson on show; the press on the last lesson before
# the board hands the drag on to the piece. A matched request saves the missions.
saved_before="$(logged run1 MissionInfos)"
placed() { (($(logged run1 MissionInfos) > saved_before)); }
for _ in $(seq 1 20); do
    drag 164 894 496 628
    if wait_for 2 placed; then break; fi
done
placed || fail "run1: a piece dragged onto the board fed no client"
echo "placed a piece and fed the first client"
close_game run1
for key in playerInfo playerCollection playerCurrency playerRewards playerMenu playerMissions playerTutorial; do
    [[ -n "$(sqlite3 "$store" "select value from preferences where key = '$key'")" ]] ||
        fail "run1: closing the window left no '$key' in the store"
done
met="$(encounters)"
[[ -n "$met" ]] || fail "run1: the store holds no client met"

# A kept save goes on counting the clients met; a lost one would start again from 1.
start_game run2
more_met() { grep -o '"EncounterCount":[0-9]*' "$work/run2.log" | cut -d: -f2 | sort -n | tail -n 1 |
    { read -r count && ((count > met)); }; }
wait_for 30 more_met || fail "run2: the restarted game did not find the clients met before ($met)"
close_game run2
echo "the restarted game found its save: clients met went on from $met to $(encounters)"
echo "window check: passed"
