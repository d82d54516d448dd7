#!/usr/bin/env bash
# The plate scan at 1024 x 768 with the real pointer: "&Start" from the keyboard, the
# mouse over defect 5 lights its echo and cuts the back-wall echo, off the defect both
# return, "&Stopp" clears the screen and hides the probe.
source "$(dirname "$0")/lib.sh"
start_display 1024x768
start_velm

open_lesson u 4
id=$(wait_window "^Abfahren eines Werk")
focus "$id"
read -r wx wy ww wh < <(window_geometry "$id")
[ "$ww" = 1024 ] && [ "$wh" = 768 ] || fail "plate scan window is ${ww}x${wh}"

shot="$E2E_WORK/shot.png"
sleep 0.3
screenshot "$shot"
# The client area begins below the menu bar with the band's darkest row, green 2.
menu=
for y in $(seq 0 60); do
    if [ "$(pixel "$shot" $((wx + 5)) $((wy + y)))" = 000200 ]; then
        menu=$y
        break
    fi
done
[ -n "$menu" ] || fail "no band below the menu bar"
expect_pixel "$shot" $((wx + 5)) $((wy + menu + 1)) 000300 "band's second row"

# Design units to screen pixels: the paint boxes lie at sx(20), sy(10) of the client
# area, and both factors are 1.28 on this screen.
s() { awk -v v="$1" 'BEGIN { printf "%.0f", v * 1.28 }'; }
at_x() { echo $((wx + $(s 20) + $(s "$1"))); }
at_y() { echo $((wy + menu + $(s 10) + $(s "$1"))); }
point() { echo "$(at_x "$1") $(at_y "$2")"; }

move() {
    xdotool mousemove "$(at_x "$1")" "$(at_y "$2")"
    sleep 0.4
}

# Before "&Start" the pointer over defect 5 draws nothing.
move 320 207
screenshot "$shot"
expect_pixel "$shot" $(point 642 175) 808080 "screen before Start"
expect_pixel "$shot" $(point 215 380) 808080 "plate before Start"

# "&Start" and "&Stopp" share the letter S: Alt+S highlights "&Start", Return runs it.
keys alt+s Return
sleep 0.3
move 250 250
move 320 207
screenshot "$shot"
expect_pixel "$shot" $(point 527 272) 00FF00 "echo of defect 5 lit"
expect_pixel "$shot" $(point 642 175) 808080 "back-wall tip cut"
expect_pixel "$shot" $(point 642 192) 00FF00 "back-wall echo below the cut"
expect_pixel "$shot" $(point 449 175) 00FF00 "input signal"
# The probe circle: Left = X + 12 and Top = Y of the form, its centre 12 further on.
probe_x=$((wx + $(s 320) + 24))
probe_y=$((wy + menu + $(s 207) + 12))
expect_pixel "$shot" "$probe_x" "$probe_y" FFFFFF "probe circle"

move 250 250
screenshot "$shot"
expect_pixel "$shot" $(point 527 272) 808080 "echo of defect 5 off"
expect_pixel "$shot" $(point 642 175) 00FF00 "back-wall tip back"
expect_pixel "$shot" "$probe_x" "$probe_y" C0C0C0 "defect 5 shows again where the probe was"

# Alt+S, S moves the highlight on to "&Stopp"; Return runs it.
keys alt+s s Return
sleep 0.4
screenshot "$shot"
expect_pixel "$shot" $(point 642 192) 808080 "trace cleared"
expect_pixel "$shot" $((wx + $(s 250) + 24)) $((wy + menu + $(s 250) + 12)) 808080 "probe hidden"
move 320 207
screenshot "$shot"
expect_pixel "$shot" $(point 527 272) 808080 "no echo after Stopp"

keys Escape
wait_gone "^Abfahren eines Werk"
focus "$(wait_window "$MAIN_TITLE")"
keys Escape
wait_exit 0
echo "plate_scan: ok"
