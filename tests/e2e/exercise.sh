#!/usr/bin/env bash
# The plate-scan exercise as a class gets it: `velm --aufgabe 7` opens the plate scan
# with its defects hidden; "&Start" from the keyboard, the real pointer over a defect of
# that plate lights its echo, a click marks it, L resolves, and the status bar (read as
# a screen reader reads it) gives the result.
# SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
if [ -z "${VELM_E2E_SESSION_BUS:-}" ]; then
    exec env VELM_E2E_SESSION_BUS=1 dbus-run-session -- bash "$0" "$@"
fi
source "$(dirname "$0")/lib.sh"
ATSPI_PY="$(dirname "$0")/atspi.py"
start_display 1024x768
start_accessibility_bus
launch_velm --aufgabe 7

caption="Abfahren eines Werkstückes mit einem Ultraschallprüfkopf"
id=$(wait_window "^Abfahren eines Werk")
focus "$id"
wait_size "$id" 1024 768 "plate scan window"
read -r wx wy _ _ < <(window_geometry "$id")

# names_say TEXT: an object of the window (the status bar's panel) reads TEXT.
names_say() {
    /usr/bin/python3 "$ATSPI_PY" names "$caption" >"$E2E_WORK/names.txt" 2>"$E2E_WORK/atspi.err" ||
        { WHY=$(cat "$E2E_WORK/atspi.err"); return 1; }
    grep -qF -- "$1" "$E2E_WORK/names.txt" ||
        { WHY="nothing reads '$1': $(tr '\n' '|' <"$E2E_WORK/names.txt")"; return 1; }
}
eventually names_say "Aufgabe 7 · Klick/Eingabe = Markierung, L = Auflösen, N = Neu, F1 = Hilfe"

shot="$E2E_WORK/shot.png"
eventually find_band


# Plate 7 hides defects 2, 4 and 6, not defect 5: its place shows no defect.
expect_pixel "$shot" "$(at_x 320)" "$(at_y 206)" 808080 "defect 5 not on plate 7"
expect_pixel "$shot" "$(at_x 210)" "$(at_y 206)" 808080 "defect 4 hidden"

keys alt+s Return
move 250 250
move 210 207
# Defect 4's echo stands at 575 to 579, its tip at 280.
wait_pixels "$shot" "$(at_x 577) $(at_y 282) 00FF00 echo of defect 4" \
    "$(at_x 642) $(at_y 175) 808080 back-wall tip cut"
xdotool click 1
move 250 300
keys l
eventually names_say "Aufgabe 7: 1 von 3 Fehlern gefunden, 0 Fehlmarkierungen · N = neue Aufgabe"
# The mark is green: it hit defect 4; defect 5's place stays empty.
wait_pixels "$shot" "$(at_x 215) $(at_y 207) 00FF00 the mark hit" \
    "$(at_x 320) $(at_y 206) 808080 no defect 5 after resolving"

keys Escape
wait_gone "^Abfahren eines Werk"
focus "$(wait_window "$MAIN_TITLE")"
keys Escape
wait_exit 0
echo "exercise: ok"
