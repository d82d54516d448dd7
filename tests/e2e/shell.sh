#!/usr/bin/env bash
# The real program under Xvfb at 1024 x 768: the main window's picture, every lesson
# window opened from the keyboard and closed with Esc, and Esc ending the program.
# SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
source "$(dirname "$0")/lib.sh"
start_display 1024x768
start_velm

shot="$E2E_WORK/main.png"
wait_size "$(wait_window "$MAIN_TITLE")" 1024 768 "main window"

# glow_and_panel: the lime title panel (at 162, 159 of the client area, below the
# menu bar), the glow bright green on the centre line left of it, black in the corner.
glow_and_panel() {
    local g
    shows "$shot" "170 400 00FF00 title panel" "3 40 000000 black corner" || return 1
    g=$(pixel "$shot" 100 380)
    [ "${g:0:2}" = 00 ] && [ $((16#${g:2:2})) -gt 100 ] || { WHY="glow at (100,380) is $g"; return 1; }
}
eventually glow_and_panel

# A lesson window fills the screen of 1024 x 768.
full_size_lesson() {
    if [ "$1" = FormUS1 ]; then wait_size "$WINDOW" 1024 768 "lesson window"; fi
}
for_each_window full_size_lesson

focus "$(wait_window "$MAIN_TITLE")"
keys Escape
wait_exit 0
echo "shell: ok"
