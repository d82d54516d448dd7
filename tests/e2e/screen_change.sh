#!/usr/bin/env bash
# The screen changes its size while the program runs (a teacher plugs in a projector):
# the main window follows at once, and a lesson opened afterwards is laid out for the
# screen it then has. The X server's output switches modes through RandR.
# SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
source "$(dirname "$0")/lib.sh"
start_display 1920x1080
output=$(xrandr | awk '/ connected/ { print $1; exit }')
xrandr --newmode 800x600 0 800 0 0 0 600 0 0 0
xrandr --addmode "$output" 800x600

# switch_to MODE W H: the output takes the mode, and the main window the screen's size.
switch_to() {
    xrandr --output "$output" --mode "$1"
    wait_size "$main" "$2" "$3" "main window after the switch to $1"
}

# lesson_size W H: a lesson opened now has that size.
lesson_size() {
    focus "$main"
    open_lesson u 1
    local lesson
    lesson=$(wait_window "^Allgemeines zur Ultraschall")
    wait_size "$lesson" "$1" "$2" "lesson window"
    focus "$lesson"
    keys Escape
    wait_gone "^Allgemeines zur Ultraschall"
}

start_velm
main=$(wait_window "$MAIN_TITLE")
wait_size "$main" 1920 1080 "main window at the start"
lesson_size 1024 768
switch_to 800x600 800 600
lesson_size 800 600
switch_to 1920x1080 1920 1080
lesson_size 1024 768
focus "$main"
keys Escape
wait_exit 0
echo "screen_change: ok"
