#!/usr/bin/env bash
# Plays the real program, by pointer and keys, under a window manager on a display of its own.
# Usage: desktop.sh PATH/TO/corvane
set -Eeuo pipefail

corvane=$(realpath "$1")
project=$(realpath "$(dirname "$0")/..")
title="Corvane by Ostrane"
source "$project/tools/display.sh"
trap 'echo "Failed in line $LINENO" >&2' ERR

is_active() { [[ $(xdotool getactivewindow getwindowname) == "$1" ]]; }
has_ended() { ! kill -0 "$game"; }
is_gone() { ! xdotool search --onlyvisible --name "^$1\$"; }
measure() { xwininfo -id "$(xdotool getactivewindow)" | sed -n "s/^ *$1: *//p"; }

has_outer_size() {
    local left right top bottom
    # A window that has no frame yet gives no line.
    IFS=', ' read -r left right top bottom \
        < <(xprop -id "$(xdotool getactivewindow)" _NET_FRAME_EXTENTS | cut -s -d= -f2) || return
    [[ $(($(measure Width) + left + right))x$(($(measure Height) + top + bottom)) == "$1" ]]
}

# click X Y: a point of the active window.
click() {
    xdotool mousemove $(($(measure 'Absolute upper-left X') + $1)) $(($(measure 'Absolute upper-left Y') + $2)) click 1
}

# press KEY... TITLE: the keys lead to the window of that title.
press() {
    xdotool key "${@:1:$#-1}"
    await is_active "${!#}"
}

start() {
    "$corvane" &
    game=$!
    await is_active "$title"
    await has_outer_size 1366x768
}

expect_clean_end() {
    await has_ended
    wait "$game"
}

# Five right answers, and the name prompt.
play_to_a_record() {
    click 100 45 # Begin
    for x in 100 150 200 250 300; do click $x 303; done # the first answer, and no double click
    await is_active "High Score"
    xdotool type "$1"
    xdotool keydown Return sleep 1.2 keyup Return sleep 0.2 # held, it must not close the table too
    await is_active "$title Scores--Tavik.scr"
    await grep -qx "$1"$'\r' Tavik.scr
    press Return "$title"
}

# The right answer may be on top by chance, so this is for trying again. Under a box it does nothing.
begin_and_guess_wrong() {
    xdotool key alt+f b mousemove $((100 + RANDOM % 300)) "$1" click 1
    is_active "WRONG!  The correct answer is:"
}

enter_private_desktop 1366x768
cp "$project/data/Tavik.hlp" .
printf 'Is this the answer?\r\nYes\r\n\r\n\r\n\r\n' >Tavik.qtn
printf 'Which is the answer?\r\nThis\r\nNo\r\nNo\r\nNo\r\n' >Hard.qtn

# The desktop's libraries leak a little of their own; the other tests watch for our leaks.
export ASAN_OPTIONS=detect_leaks=0

echo "First run: choose five soldiers, save that, and set a record."
start
press alt+o Return "$title--Options"
click 240 64 # 5 Soldiers
click 250 168 # OK
await is_active "$title"
press alt+o Down Return "Corvane--Initialization File Defaults"
press alt+s "MsgBox Demonstration"
press alt+y "$title"
await grep -q "^Dooroption: 5" Tavik.ini
grep -q "^Gamewidth: $((1366 * 15))" Tavik.ini
play_to_a_record Ann
press alt+h h "Corvane Help"
press alt+F4 "$title"
click 1335 43 # Exit
expect_clean_end

echo "Second run: the record is still there beside a new one."
sed -i 's/^Gamewidth.*/Gamewidth: 13500\r/; s/^Gameheight.*/Gameheight: 9750\r/' Tavik.ini
start
press alt+s "$title--Tavik.scr"
press Return "$title"
play_to_a_record Ben
grep -qx $'Ann\r' Tavik.scr

echo "Another quiz is picked and played."
press alt+f q "$title--Load New Questions"
press Down Return "$title"
await begin_and_guess_wrong $(($(measure 'Absolute upper-left Y') + 303))
press Return "$title"

echo "The window returns to its saved outer size."
xdotool mousemove 683 8 click --repeat 2 --delay 30 1
await has_outer_size 900x650

echo "The program outlives its main window, but not its last visible one."
main=$(xdotool getactivewindow)
press alt+o Down Return "Corvane--Initialization File Defaults" # loads the Options dialog, hidden
press alt+c "$title"
press alt+h a "About $title"
xdotool windowactivate "$main"
await is_active "$title"
xdotool key alt+F4
await is_gone "$title"
await is_active "About $title"
xdotool key Escape
expect_clean_end
