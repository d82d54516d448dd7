#!/usr/bin/env bash
# The display goes away under the running program: the X server ends (a user logs out,
# a remote connection drops) or the server closes the program's connection (xkill).
# The program must end plainly with a line of its own, then Qt's: no crash, no sanitizer
# report.
# SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
source "$(dirname "$0")/lib.sh"

# ends_plainly WHAT: waits for the program to end and reads its exit and its output.
ends_plainly() {
    local code=0
    eventually has_ended
    wait "$VELM_PID" || code=$?
    if grep -E -q 'Sanitizer|runtime error|Segmentation|Aborted|core dumped' "$E2E_WORK/velm.log"; then
        fail "$1: the program did not end cleanly"
    fi
    [ "$code" = 1 ] || fail "$1: exit status $code, expected 1"
    grep -q 'X11 connection broke' "$E2E_WORK/velm.log" ||
        fail "$1: no word of the lost display in the output"
    # The program's own line, naming the display, before Qt's (Qt may have said other
    # things the broken connection caused before either).
    local own qt
    own=$(grep -n "^velm: Die Verbindung zur Anzeige „$DISPLAY“ ist abgebrochen" "$E2E_WORK/velm.log" |
        head -n 1 | cut -d: -f1)
    qt=$(grep -n 'X11 connection broke' "$E2E_WORK/velm.log" | head -n 1 | cut -d: -f1)
    [ -n "$own" ] && ((own < qt)) ||
        fail "$1: the program's own line does not come before Qt's: $(cat "$E2E_WORK/velm.log")"
    VELM_PID=
}

# lose_display HOW: ends the X server, or has it close the program's connection.
lose_display() {
    case $1 in
        server) stop_display ;;
        xkill) xkill -id "$(wait_window "$MAIN_TITLE")" >/dev/null ;;
    esac
}

# Idle: only the main window is open.
for how in server xkill; do
    start_display 800x600
    start_velm
    lose_display "$how"
    ends_plainly "idle, display lost by $how"
    stop_display
done

# With the main menu open.
start_display 800x600
start_velm
keys alt+r
menu_open() {
    [ "$(xdotool search --onlyvisible --class velm 2>/dev/null | wc -l)" -ge 2 ] ||
        { WHY="the menu did not open"; return 1; }
}
eventually menu_open
lose_display server
ends_plainly "main menu open"

# During the X-ray animation: the blackening curve shows that every timer has run.
start_display 800x600
start_velm
open_lesson r 3
focus "$(wait_window "^Durchstrahlung mit R")"
keys alt+s Return
curve() {
    local row
    screenshot "$E2E_WORK/tube.png"
    row=$(convert "$E2E_WORK/tube.png" -crop 1x80+795+0 +repage txt:- | grep -m1 '#000200' |
        cut -d, -f2 | cut -d: -f1)
    [ -n "$row" ] || { WHY="the tube window is not painted"; return 1; }
    shows "$E2E_WORK/tube.png" "660 $((row + 170)) 000000 blackening curve"
}
eventually curve
lose_display server
ends_plainly "X-ray animation running"

# SIGTERM (the session ending) ends the program as its own "Ende" does, also with a
# lesson window open.
start_display 800x600
start_velm
open_lesson u 2
wait_window "Impuls-Echo-Verfahren 1" >/dev/null
kill -TERM "$VELM_PID"
wait_exit 0
if grep -E -q 'Sanitizer|runtime error' "$E2E_WORK/velm.log"; then
    fail "SIGTERM: the program did not end cleanly"
fi
echo "display_lost: ok"
