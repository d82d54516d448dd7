#!/usr/bin/env bash
# Two monitors, as a teacher's laptop with the projector beside it: the program opens on
# the monitor that holds the mouse pointer, `--bildschirm N` chooses one, and projector
# mode sizes for the monitor it opens on. A monitor that does not exist is said in one
# line, and the program opens where the pointer is. When the program's monitor goes away,
# its windows move to the one that is left.
# SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
source "$(dirname "$0")/lib.sh"
start_monitors

# POINTER|OPTIONS|WINDOW|X Y W H|FIRST LINE ("-": none): the monitors are 1920 x 1200 at
# 0,0 and 1024 x 768 at 1920,0. Each row moves the pointer (xdotool's --sync waits for
# a move, so no two rows in a row have the same place).
ROWS=(
    "2500 300|-|$MAIN_TITLE|1920 0 1024 768|-"
    "500 500|-|$MAIN_TITLE|0 0 1920 1200|-"
    "2500 300|--bildschirm 1|$MAIN_TITLE|0 0 1920 1200|-"
    "500 500|--bildschirm 2 --lektion impuls-echo-1|^Ultraschallprüfung: Impuls-Echo|1920 0 1024 768|-"
    "2500 300|--bildschirm 1 --projektor --lektion impuls-echo-1|^Ultraschallprüfung: Impuls-Echo|159 0 1600 1200|-"
    "500 500|--projektor --lektion impuls-echo-1|^Ultraschallprüfung: Impuls-Echo|159 0 1600 1200|-"
    "2500 300|--bildschirm 3|$MAIN_TITLE|1920 0 1024 768|velm: Bildschirm 3 gibt es nicht (es gibt 2 Bildschirme); das Programm öffnet sich auf dem Bildschirm mit dem Mauszeiger."
)
for row in "${ROWS[@]}"; do
    IFS='|' read -r pointer options title geometry line <<<"$row"
    [ "$options" = - ] && options=
    read -r px py <<<"$pointer"
    xdotool mousemove --sync "$px" "$py"
    # shellcheck disable=SC2086 # a list of options
    launch_velm $options
    window=$(wait_window "$title")
    wait_geometry "$window" "$geometry" "'$title' with '$options', the pointer at $pointer"
    if [ "$line" != - ]; then
        first=$(grep -v '^QStandardPaths' "$E2E_WORK/velm.log" | head -n 1)
        [ "$first" = "$line" ] || fail "velm $options said '$first', expected '$line'"
    fi
    kill "$VELM_PID"
    wait "$VELM_PID" 2>/dev/null || true
    VELM_PID=
done
# The program's monitor is switched off under it: the open windows move to the one that
# is left, laid out for it, and come back to nothing of the old place.
xdotool mousemove --sync 2600 400
launch_velm --lektion impuls-echo-1
lesson=$(wait_window "^Ultraschallprüfung: Impuls-Echo")
wait_geometry "$lesson" "1920 0 1024 768" "lesson on the second monitor"
xrandr --output DUMMY1 --off
wait_geometry "$lesson" "448 216 1024 768" "lesson after the second monitor went off"
wait_geometry "$(wait_window "$MAIN_TITLE")" "0 0 1920 1200" "main window after the second monitor went off"
kill "$VELM_PID"
wait "$VELM_PID" 2>/dev/null || true
VELM_PID=
echo "monitors: ok"
