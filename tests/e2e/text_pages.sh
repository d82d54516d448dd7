#!/usr/bin/env bash
# The introduction and the four general pages in the real program under Xvfb, at
# 800 x 600 and 1024 x 768: each opens from the menu, shows dark text pixels on every
# line band of its light-green field and nothing dark between the lines, and Esc
# closes it again.
# SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
source "$(dirname "$0")/lib.sh"

# darkest FILE X Y W H: the darkest grey level (0 black .. 1 white) of a screen area.
# It prints the crop's width first, so that a crop off the screenshot or a failed
# convert cannot pass for black.
darkest() {
    convert "$1" -crop "$4x$5+$2+$3" +repage -colorspace Gray -format "%w %[fx:minima]" info:
}

# dark_enough WIDTH LEVEL LIMIT op: the crop was whole and its darkest level is below
# (lt) or above (gt) the limit.
dark_enough() {
    [ "$1" = "$2" ] && awk -v l="$3" -v m="$4" -v op="$5" \
        'BEGIN { exit !(l != "" && (op == "lt" ? l < m : l > m)) }'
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

# page_reads CAPTION F TX YS: a screenshot of the page shows its framed field, dark
# text on every line band and nothing dark between the lines.
page_reads() {
    local caption=$1 f=$2 tx=$3 ys=$4 corner bx by x cell y previous=1 level w
    screenshot "$shot"
    corner=$(frame_corner "$shot" 60 0) || { WHY="$size '$caption': no framed light-green field"; return 1; }
    read -r bx by <<<"$corner"
    x=$((bx + $(scale "$f" "$tx")))
    cell=$(scale "$f" 24)
    for y in $ys; do
        y=$(scale "$f" "$y")
        read -r w level < <(darkest "$shot" "$x" $((by + y + 2)) 300 $((cell - 4)))
        dark_enough "$w" 300 "$level" 0.3 lt ||
            { WHY="$size '$caption': no text on the line at y $y (darkest $level)"; return 1; }
        if [ "$y" -gt "$previous" ]; then
            read -r w level < <(darkest "$shot" $((bx + 1)) $((by + previous)) \
                $(scale "$f" 700) $((y - previous)))
            dark_enough "$w" "$(scale "$f" 700)" "$level" 0.6 gt ||
                { WHY="$size '$caption': dark pixels between the lines above y $y"; return 1; }
        fi
        previous=$((y + cell))
    done
}

check_screen() {
    local f=$2 entry letter item caption tx ys
    size=$1
    start_display "$size"
    start_velm
    shot="$E2E_WORK/page.png"
    for entry in "${pages[@]}"; do
        read -r letter item caption tx ys <<<"$entry"
        open_from_menu "$letter" "$item" "$caption"
        eventually page_reads "$caption" "$f" "$tx" "$ys"
        close_with_esc "$caption"
    done
    focus "$(wait_window "$MAIN_TITLE")"
    keys Escape
    wait_exit 0
}

check_screen 800x600 1
check_screen 1024x768 1.28
echo "text_pages: ok"
