#!/usr/bin/env bash
# The plate scan at 1024 x 768 with the real pointer: "&Start" from the keyboard, the
# mouse over defect 5 lights its echo and cuts the back-wall echo, off the defect both
# return, "&Stopp" clears the screen and hides the probe.
# SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
source "$(dirname "$0")/lib.sh"
start_display 1024x768
start_velm

open_lesson u 4
id=$(wait_window "^Abfahren eines Werk")
focus "$id"
wait_size "$id" 1024 768 "plate scan window"
read -r wx wy ww wh < <(window_geometry "$id")

shot="$E2E_WORK/shot.png"
eventually find_band
expect_pixel "$shot" $((wx + 5)) $((wy + menu + 1)) 000300 "band's second row"

point() { echo "$(at_x "$1") $(at_y "$2")"; }
# on_screen "X Y RRGGBB WHAT"...: design points of the screen box to screen pixels.
on_screen() {
    local entry x y rest
    CHECKS=()
    for entry in "$@"; do
        read -r x y rest <<<"$entry"
        CHECKS+=("$(point "$x" "$y") $rest")
    done
}

# The probe circle: Left = X + 12 and Top = Y of the form, its centre 12 further on.
probe_x=$((wx + $(s 320) + 24))
probe_y=$((wy + menu + $(s 207) + 12))

# Before "&Start" the pointer over defect 5 draws nothing: no probe, no echo, no trace.
move 320 207
settle
on_screen "642 192 808080 no back-wall echo before Start" "527 272 808080 no echo before Start"
shows "$shot" "${CHECKS[@]}" "$probe_x $probe_y C0C0C0 no probe before Start" || fail "$WHY"

# "&Start" and "&Stopp" share the letter S: Alt+S highlights "&Start", Return runs it.
keys alt+s Return
move 250 250
move 320 207
on_screen "527 272 00FF00 echo of defect 5 lit" "642 175 808080 back-wall tip cut" \
    "642 192 00FF00 back-wall echo below the cut" "449 175 00FF00 input signal"
wait_pixels "$shot" "${CHECKS[@]}" "$probe_x $probe_y FFFFFF probe circle"

move 250 250
on_screen "527 272 808080 echo of defect 5 off" "642 175 00FF00 back-wall tip back"
wait_pixels "$shot" "${CHECKS[@]}" \
    "$probe_x $probe_y C0C0C0 defect 5 shows again where the probe was"

# Alt+S, S moves the highlight on to "&Stopp"; Return runs it.
keys alt+s s Return
on_screen "642 192 808080 trace cleared"
wait_pixels "$shot" "${CHECKS[@]}" \
    "$((wx + $(s 250) + 24)) $((wy + menu + $(s 250) + 12)) 808080 probe hidden"
move 320 207
settle
on_screen "527 272 808080 no echo after Stopp"
shows "$shot" "${CHECKS[@]}" || fail "$WHY"

keys Escape
wait_gone "^Abfahren eines Werk"
focus "$(wait_window "$MAIN_TITLE")"
keys Escape
wait_exit 0
echo "plate_scan: ok"
