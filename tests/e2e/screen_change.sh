#!/usr/bin/env bash
# The screen changes its size while the program runs (a teacher plugs in a projector):
# the main window and every open window follow at once (a lesson, the help over it, the
# information window, the plate-scan exercise in projector mode), each laid out as it
# would be if it were opened now, and a lesson opened afterwards is laid out for the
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

# Open windows follow: OPTIONS|OPEN|TITLE|WINDOW ON 1920 x 1080 (W H, or "fills" the
# screen's height)|SHARE OF 800 x 600's HEIGHT. OPEN is the main menu's keys, then keys
# in the window.
FOLLOW=(
    "-|i|^Information$|720 410|50"
    "--projektor|i|^Information$|1013 577|50"
    "-|u 1|^Allgemeines zur Ultraschall|1024 768|95"
    "-|u 1 F1|^Hilfe: Allgemeines zur Ultraschall|-|50"
    "--projektor|u 1|^Allgemeines zur Ultraschall|1440 1080|95"
    "--projektor|u 1 F1|^Hilfe: Allgemeines zur Ultraschall|-|50"
    "--projektor --aufgabe 4711|-|^Abfahren eines Werkstückes|1440 1080|95"
)
for row in "${FOLLOW[@]}"; do
    IFS='|' read -r options opening title size share <<<"$row"
    [ "$options" = - ] && options=
    # shellcheck disable=SC2086 # a list of options
    start_velm $options
    main=$(wait_window "$MAIN_TITLE")
    read -r -a steps <<<"$opening"
    if [ "${steps[0]}" = i ]; then
        focus "$main"
        keys alt+i
    elif [ "${steps[0]}" = u ]; then
        focus "$main"
        open_lesson u "${steps[1]}"
        if [ "${steps[2]:-}" = F1 ]; then
            focus "$(wait_window "^Allgemeines zur Ultraschall")"
            keys F1
        fi
    fi
    window=$(wait_window "$title")
    if [ "$size" != - ]; then
        read -r w h <<<"$size"
        wait_size "$window" "$w" "$h" "$title with $options on 1920x1080"
    fi
    xrandr --output "$output" --mode 800x600
    wait_fills_screen "$window" 800 600 "$share" "$title with $options after the switch to 800x600"
    xrandr --output "$output" --mode 1920x1080
    if [ "$size" != - ]; then
        wait_size "$window" "$w" "$h" "$title with $options back on 1920x1080"
    fi
    wait_fills_screen "$window" 1920 1080 0 "$title with $options back on 1920x1080"
    kill "$VELM_PID"
    wait "$VELM_PID" 2>/dev/null || true
    VELM_PID=
done
echo "screen_change: ok"
