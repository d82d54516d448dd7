#!/usr/bin/env bash
# The X-ray windows of the real program under Xvfb at 800 x 600: the wavelength chart
# opened from the menu with its bars and band colours, and the tube animation started
# and stopped from the keyboard ("&Start" and "&Stopp" share the letter S).
source "$(dirname "$0")/lib.sh"
start_display 800x600
start_velm

# client_top FILE: the screen row where a lesson window's client area begins, below
# its menu bar: the band's first row, green 2, at the right edge.
client_top() {
    local row
    row=$(convert "$1" -crop 1x80+795+0 +repage txt:- | grep -m1 '#000200' | cut -d, -f2 | cut -d: -f1)
    [ -n "$row" ] || fail "no band below the menu bar in $1"
    echo "$row"
}

# differing FILE1 FILE2 GEOMETRY: how many pixels of a region differ.
differing() {
    compare -metric AE "$1[$3]" "$2[$3]" null: 2>&1 || true
}

# --- the wavelength chart ---
shot="$E2E_WORK/chart.png"
open_lesson r 2
chart=$(wait_window "^Wellenl")
read -r _ _ cw ch < <(window_geometry "$chart")
[ "$cw" = 800 ] && [ "$ch" = 600 ] || fail "chart window is ${cw}x${ch}"
sleep 0.3
screenshot "$shot"
top=$(client_top "$shot")
# PaintBoxHaupt lies at (5, 5) of the client area; the band starts at x = 142, the
# chart box spans y = 185 ... 380 of the paint box.
at() { echo $((5 + $1)) $((top + 5 + $2)); }
checks=(
    "142 300 FF0000 band: red"
    "150 300 FFFF00 band: yellow"
    "160 300 00FF00 band: green"
    "170 300 00FFFF band: cyan"
    "183 300 0000FF band: blue"
    "192 300 B400FF band: violet"
    "193 300 FFFFFF chart box"
    "500 237 800080 gamma-ray bar"
    "450 342 FF0000 X-ray bar"
    "450 500 C1FFC1 panel"
)
for entry in "${checks[@]}"; do
    read -r x y colour what <<<"$entry"
    expect_pixel "$shot" $(at "$x" "$y") "$colour" "$what"
done
keys Escape
wait_gone "^Wellenl"

# --- the X-ray tube ---
focus "$(wait_window "$MAIN_TITLE")"
open_lesson r 3
tube=$(wait_window "^Durchstrahlung mit R")
sleep 0.3
still="$E2E_WORK/still.png"
screenshot "$still"
top=$(client_top "$still")
client="800x$((600 - top))+0+$top"
scene="580x515+20+$((top + 10))"
# A point on the blackening curve: film box at (630, 10), curve at x = 30.
cx=660 cy=$((top + 10 + 160))
expect_pixel "$still" "$cx" "$cy" FFFFFF "empty film before the start"

# Alt+S highlights "&Start", the first item with S; Return runs it.
keys alt+s Return
running="$E2E_WORK/running.png"
for i in $(seq 100); do
    screenshot "$running"
    [ "$(pixel "$running" "$cx" "$cy")" = 000000 ] && break
    sleep 0.1
done
expect_pixel "$running" "$cx" "$cy" 000000 "blackening curve while running"
later="$E2E_WORK/later.png"
sleep 0.3
screenshot "$later"
moved=$(differing "$running" "$later" "$scene")
[ "${moved%% *}" -gt 0 ] || fail "the dots do not move (differing pixels: $moved)"
changed=$(differing "$still" "$later" "$scene")
[ "${changed%% *}" -gt 0 ] || fail "no dots in the scene while running"

# A second S moves the highlight on to "&Stopp"; Return runs it and the scene is
# painted anew.
keys alt+s s Return
sleep 0.5
stopped="$E2E_WORK/stopped.png"
screenshot "$stopped"
left=$(differing "$still" "$stopped" "$client")
[ "${left%% *}" = 0 ] || fail "after Stopp $left pixels differ from the still scene"
sleep 0.3
screenshot "$later"
left=$(differing "$stopped" "$later" "$client")
[ "${left%% *}" = 0 ] || fail "the picture still changes after Stopp"

keys Escape
wait_gone "^Durchstrahlung mit R"
kill -0 "$VELM_PID" || fail "Esc in the tube window ended the program"
focus "$(wait_window "$MAIN_TITLE")"
keys Escape
wait_exit 0
echo "xray: ok"
