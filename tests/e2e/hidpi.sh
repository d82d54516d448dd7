#!/usr/bin/env bash
# A desktop scale of 200 %: windows keep their logical size and layout, and are drawn
# with twice as many pixels each way.
# SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
source "$(dirname "$0")/lib.sh"
render=${VELM_RENDER:?set VELM_RENDER to the path of velm_render}

# Headless: the same window at ratio 1 and 2.
QT_SCALE_FACTOR=1 "$render" --screen 800x600 --window FormVelm --out "$E2E_WORK/x1.png" 2>/dev/null
QT_SCALE_FACTOR=2 "$render" --screen 800x600 --window FormVelm --out "$E2E_WORK/x2.png" 2>/dev/null
read -r w1 h1 < <(identify -format '%w %h\n' "$E2E_WORK/x1.png")
read -r w2 h2 < <(identify -format '%w %h\n' "$E2E_WORK/x2.png")
[ "$w2" = $((2 * w1)) ] && [ "$h2" = $((2 * h1)) ] || fail "ratio 2 gives ${w2}x${h2}, ratio 1 ${w1}x${h1}"
# The band's row 100 (logical) is device rows 200 and 201, left of the paint box.
expect_pixel "$E2E_WORK/x2.png" 10 200 "$(pixel "$E2E_WORK/x1.png" 5 100)" "band at ratio 2"
expect_pixel "$E2E_WORK/x2.png" 11 201 "$(pixel "$E2E_WORK/x1.png" 5 100)" "band at ratio 2"

# The real program on an X server with a 200 % scale.
start_display 1600x1200
export QT_SCALE_FACTOR=2
start_velm
wait_size "$(wait_window "$MAIN_TITLE")" 1600 1200 "main window in device pixels"
open_lesson u 1
id=$(wait_window "^Allgemeines zur Ultraschall")
wait_size "$id" 1600 1200 "lesson window in device pixels"
focus "$id"
keys Escape
wait_gone "^Allgemeines zur Ultraschall"
focus "$(wait_window "$MAIN_TITLE")"
keys Escape
wait_exit 0
echo "hidpi: ok"
