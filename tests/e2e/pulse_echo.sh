#!/usr/bin/env bash
# The real program under Xvfb at 800 x 600: the pulse-echo window opened from the menu,
# one pulse started with Alt+I and watched to its end on the oscilloscope screen.
source "$(dirname "$0")/lib.sh"
start_display 800x600
start_velm

open_lesson u 2
caption="Impuls-Echo-Verfahren 1"
id=$(wait_window "$caption")
focus "$id"
sleep 0.5

# The client area begins below the menu bar: find it from the specimen's top edge, a
# black line at client row 100 with silver below it, in the column x = 300.
shot="$E2E_WORK/scene.png"
screenshot "$shot"
top=
for y in $(seq 60 200); do
    if [ "$(pixel "$shot" 300 "$y")" = C0C0C0 ]; then
        top=$((y - 101))
        break
    fi
done
[ -n "$top" ] || fail "no specimen in the window"
[ "$(pixel "$shot" 300 $((top + 100)))" = 000000 ] || fail "specimen edge not at client row 100"

# Before the pulse the graticule is black where the bar, the spike and the trace go.
expect_pixel "$shot" 650 $((top + 200)) 000000 "graticule row 200"
expect_pixel "$shot" 750 $((top + 300)) 000000 "graticule column 750"
expect_pixel "$shot" 600 $((top + 400)) 000000 "graticule row 400"

keys alt+i
# One pulse is 198 ticks of 50 ms; the white thickness bar ends it.
shot="$E2E_WORK/done.png"
done=
for i in $(seq 60); do
    sleep 0.5
    screenshot "$shot"
    if [ "$(pixel "$shot" 650 $((top + 200)))" = FFFFFF ]; then
        done=yes
        break
    fi
done
[ -n "$done" ] || fail "the pulse did not complete within 30 s"
sleep 0.3
screenshot "$shot"
expect_pixel "$shot" 650 $((top + 200)) FFFFFF "thickness bar"
expect_pixel "$shot" 550 $((top + 195)) FFFFFF "left end of the thickness bar"
expect_pixel "$shot" 750 $((top + 300)) 80FF80 "echo spike"
expect_pixel "$shot" 550 $((top + 300)) 80FF80 "transmit spike"
expect_pixel "$shot" 600 $((top + 400)) 80FF80 "trace"
# No dot is left on the coupling layer or the specimen.
expect_pixel "$shot" 97 $((top + 300)) 7E6001 "coupling layer"
expect_pixel "$shot" 300 $((top + 300)) C0C0C0 "specimen"
expect_pixel "$shot" 486 $((top + 300)) C0C0C0 "back wall"

keys Escape
wait_gone "$caption"
focus "$(wait_window "$MAIN_TITLE")"
keys Escape
wait_exit 0
echo "pulse_echo: ok"
