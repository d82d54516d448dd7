#!/usr/bin/env bash
# The introduction and the four general pages in the real program under Xvfb, at
# 800 x 600 and 1024 x 768: each opens from the menu, shows dark text pixels on every
# line band of its light-green field and nothing dark between the lines, and Esc
# closes it again.
source "$(dirname "$0")/lib.sh"

# darkest FILE X Y W H: the darkest grey level (0 black .. 1 white) of a screen area.
darkest() {
    convert "$1" -crop "$4x$5+$2+$3" +repage -colorspace Gray -format "%[fx:minima]" info:
}

# first_edge: reads ImageMagick's txt: listing of a one-pixel-wide strip and prints the
# offset of the first black pixel followed by light green. It reads the listing to the
# end, so that convert never writes into a closed pipe.
first_edge() {
    awk '!found && NR > 1 && prev == "#000000" && $3 == "#C1FFC1" { print NR - 3; found = 1 }
        { prev = $3 } END { exit !found }'
}

# frame_corner FILE X0 Y0: from (X0, Y0) scans down, then along the row found, for the
# black frame with the light-green field behind it; prints "X Y" of its top-left corner.
frame_corner() {
    local file=$1 x0=$2 y0=$3 top left
    top=$(convert "$file" -crop "1x400+$x0+$y0" +repage txt:- | first_edge) || return 1
    top=$((y0 + top))
    left=$(convert "$file" -crop "100x1+0+$((top + 5))" +repage txt:- | first_edge) || return 1
    echo "$left $top"
}

# scale FACTOR VALUE: Round(FACTOR * VALUE); no value of these pages ends in a half.
scale() { awk -v f="$1" -v v="$2" 'BEGIN { printf "%d", f * v + 0.5 }'; }

# menu letter, item (0: a top-level command), caption, text x, line tops (design units)
pages=(
    "e 0 ^Einleitung.zur.zerst 10 10 45 80 115 160 200 250 290 340 380 430 470"
    "u 1 ^Allgemeines.zur.Ultraschall 20 5 35 65 95 135 165 195 235 265 305 335 365 405 435 465"
    "r 1 ^Allgemeines.zur.R 20 30 70 120 160 200 250 300 340 380"
    "f 1 ^Allgemeines.zum.Farbeindring 20 40 70 100 140 170 210 240 280 310 340"
    "m 1 ^Allgemeines.zum.Magnetpulver 20 30 70 110 160 200 250 290"
)

check_screen() {
    local size=$1 f=$2 entry letter item caption tx ys shot corner bx by
    local x cell y previous level i
    start_display "$size"
    start_velm
    shot="$E2E_WORK/page.png"
    for entry in "${pages[@]}"; do
        read -r letter item caption tx ys <<<"$entry"
        focus "$(wait_window "$MAIN_TITLE")"
        if [ "$item" = 0 ]; then keys "alt+$letter"; else open_lesson "$letter" "$item"; fi
        wait_window "$caption" >/dev/null
        # The window is painted once it is mapped; look until the frame shows.
        corner=
        for i in $(seq 40); do
            screenshot "$shot"
            corner=$(frame_corner "$shot" 60 0) && break
            sleep 0.1
        done
        [ -n "$corner" ] || fail "$size '$caption': no framed light-green field"
        read -r bx by <<<"$corner"
        x=$((bx + $(scale "$f" "$tx")))
        cell=$(scale "$f" 24)
        previous=1
        for y in $ys; do
            y=$(scale "$f" "$y")
            level=$(darkest "$shot" "$x" $((by + y + 2)) 300 $((cell - 4)))
            awk -v l="$level" 'BEGIN { exit !(l < 0.3) }' ||
                fail "$size '$caption': no text on the line at y $y (darkest $level)"
            if [ "$y" -gt "$previous" ]; then
                level=$(darkest "$shot" $((bx + 1)) $((by + previous)) $(scale "$f" 700) \
                    $((y - previous)))
                awk -v l="$level" 'BEGIN { exit !(l > 0.6) }' ||
                    fail "$size '$caption': dark pixels between the lines above y $y"
            fi
            previous=$((y + cell))
        done
        keys Escape
        wait_gone "$caption"
        kill -0 "$VELM_PID" || fail "Esc in '$caption' ended the program"
    done
    focus "$(wait_window "$MAIN_TITLE")"
    keys Escape
    wait_exit 0
}

check_screen 800x600 1
check_screen 1024x768 1.28
echo "text_pages: ok"
