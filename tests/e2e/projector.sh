#!/usr/bin/env bash
# Projector mode on the real program: on a 1920 x 1080 screen `--projektor` draws the
# pulse-echo lesson as a 4 : 3 window that fills the screen's height, its status bar
# and heading grown with it; on a 1024 x 768 screen the option changes no pixel.
# SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
source "$(dirname "$0")/lib.sh"
caption="Impuls-Echo-Verfahren 1"
shot="$E2E_WORK/shot.png"

# status_bar_height X BOTTOM: rows of the status bar at column X, counted up from the
# window's bottom row until the lime window colour begins.
status_bar_height() {
    convert "$shot" -crop "1x80+$1+$(($2 - 79))" +repage txt:- |
        awk 'NR > 1 { c[NR - 1] = $3 } END { n = 0; for (i = 80; i >= 1 && c[i] != "#00FF00"; --i) ++n; print n }'
}

# The lesson is painted: the oscilloscope's black frame shows at (X, Y).
painted() {
    local x=$1 y=$2
    wait_pixels "$shot" "$x $y 000000 oscilloscope frame"
}

# 1. 1920 x 1080: the 1440 x 1080 window, centred, filling the height.
start_display 1920x1080
launch_velm --projektor --lektion impuls-echo-1
id=$(wait_window "$caption")
wait_size "$id" 1440 1080 "lesson window in projector mode"
read -r x y w h < <(window_geometry "$id")
[ "$y" = 0 ] && ((x >= 239 && x <= 241)) || fail "lesson window at $x,$y, expected centred at 240,0"
# The oscilloscope frame's left band, 934 to 960 device pixels into the window on row 563.
painted $((x + 945)) 563
# The status bar about 1.4 times its 20 pixels, once the window shows it whole.
bar_grown() {
    local height
    screenshot "$shot"
    height=$(status_bar_height $((x + 700)) $((y + h - 1)))
    ((height >= 27 && height <= 29)) || { WHY="status bar is $height pixels high, expected about 28"; return 1; }
}
eventually bar_grown
# The heading over the picture reads in full.
heading_reads() {
    local word text
    screenshot "$shot"
    convert "$shot" -crop "1440x110+$x+20" +repage -resize 200% -colorspace Gray -negate \
        -threshold 50% "$E2E_WORK/heading.png"
    text=$(tesseract "$E2E_WORK/heading.png" - -l deu --psm 6 2>/dev/null | tr '\n' ' ')
    for word in Ultraschallprüfung Impuls-Echo-Verfahren: Fehlerfreier Prüfkörper; do
        grep -q -F -- "$word" <<<"$text" ||
            { WHY="heading: '$word' does not read in full (OCR: $text)"; return 1; }
    done
}
eventually heading_reads
end_from_lesson "$id" "$caption"
stop_display

# 2. 1024 x 768: with and without the option, the same screen to the pixel.
start_display 1024x768
for option in "" --projektor; do
    # shellcheck disable=SC2086 # the empty option is no argument at all
    launch_velm $option --lektion impuls-echo-1
    id=$(wait_window "$caption")
    painted 670 400
    steady "$shot"
    cp "$shot" "$E2E_WORK/at1024$option.png"
    end_from_lesson "$id" "$caption"
done
differing=$(compare -metric AE "$E2E_WORK/at1024.png" "$E2E_WORK/at1024--projektor.png" null: 2>&1 || true)
[ "$differing" = 0 ] || fail "--projektor changes $differing pixels on a 1024 x 768 screen"
echo "projector: ok"
