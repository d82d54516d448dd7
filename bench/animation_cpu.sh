#!/usr/bin/env bash
# The CPU share of one core that an animation takes on a 1024 x 768 screen and in
# projector mode on a 3840 x 2160 screen, measured side by side: both programs run at
# the same time on X servers of their own, so that a shared machine's changing speed
# falls on both alike.
# Usage: bench/animation_cpu.sh BUILD_DIR LESSON KEYS [SECONDS]
#   e.g. bench/animation_cpu.sh build roentgenroehre "alt+s Return" 10
# Prints: CPU% at 1024 x 768, CPU% at 3840 x 2160 in projector mode, their ratio.
# SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
set -euo pipefail
build=$1 lesson=$2 keys=$3 seconds=${4:-10}
work=$(mktemp -d)
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# start_x SIZE: an X server of its own; its display in DISPLAY_OF.
start_x() {
    local fifo="$work/fd.$1" number=
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp -noreset 3>"$fifo" >/dev/null 2>&1 &
    pids+=($!)
    read -r -t 30 number <"$fifo" || { echo "Xvfb did not start" >&2; exit 1; }
    DISPLAY_OF=":$number"
}

# wait_window DISPLAY: until the lesson window shows over the main window.
wait_window() {
    local i
    for i in $(seq 300); do
        (($(DISPLAY=$1 xdotool search --onlyvisible --name . 2>/dev/null | wc -l) >= 2)) && return 0
        sleep 0.1
    done
    echo "no window on $1" >&2
    exit 1
}

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

start_x 1024x768
small=$DISPLAY_OF
start_x 3840x2160
large=$DISPLAY_OF
DISPLAY=$small "$build/velm" --lektion "$lesson" >/dev/null 2>&1 &
small_pid=$!
pids+=("$small_pid")
DISPLAY=$large "$build/velm" --projektor --lektion "$lesson" >/dev/null 2>&1 &
large_pid=$!
pids+=("$large_pid")
wait_window "$small"
wait_window "$large"
sleep 2  # both windows painted and settled
# shellcheck disable=SC2086 # the keys are separate words for xdotool
DISPLAY=$small xdotool key --delay 80 $keys
# shellcheck disable=SC2086
DISPLAY=$large xdotool key --delay 80 $keys
sleep 1
s0=$(cpu_ticks "$small_pid") l0=$(cpu_ticks "$large_pid")
sleep "$seconds"
s1=$(cpu_ticks "$small_pid") l1=$(cpu_ticks "$large_pid")
awk -v s=$((s1 - s0)) -v l=$((l1 - l0)) -v hz="$(getconf CLK_TCK)" -v t="$seconds" \
    'BEGIN { printf "%.1f %.1f %.2f\n", 100 * s / hz / t, 100 * l / hz / t, (s > 0 ? l / s : 0) }'
