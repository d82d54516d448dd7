#!/usr/bin/env bash
# Start-up against a bare Qt window: the time from process start to the first painted
# main window (bench/first_paint) and the peak resident memory, the program and a bare
# Qt main window with a menu bar of the same size started alternately under Xvfb.
# Prints one line per screen: "SIZE VELM_MS BARE_MS VELM_PEAK_KB BARE_PEAK_KB RATIO", the
# medians of each and the median of the ratios of the pairs: each pair starts one after
# the other, so a shared machine's drift from minute to minute cancels out.
# Usage: bench/startup_pair.sh [BUILD_DIR] [SIZE...]   (default 1024x768 1920x1080;
#   RUNS=N start-ups of each program per size, default 21)
# SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
shift || true
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(1024x768 1920x1080)
runs=${RUNS:-21}
for tool in velm bare_qt_window first_paint; do
    [ -x "$build/$tool" ] || { echo "missing $build/$tool: build with ./test.sh first" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb=
cleanup() {
    [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

median() { sort -g | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}'; }
field() { sed -n "s/.*$1=\([0-9.]*\).*/\1/p" "$2" | median; }

for size in "${sizes[@]}"; do
    w=${size%x*} h=${size#*x}
    rm -f "$work"/*.txt "$work/fd"
    mkfifo "$work/fd"
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$work/fd" >/dev/null 2>&1 &
    xvfb=$!
    read -r -t 30 number <"$work/fd" || { echo "startup_pair: Xvfb did not start at $size" >&2; exit 1; }
    export DISPLAY=":$number"
    # The probe: the main window's lime title panel below its two labels; the bare
    # window's background at the same place.
    x=$((w / 2)) y=$(((h - 450) / 2 + 291))
    for ((i = 0; i < runs; ++i)); do
        "$build/first_paint" "$x" "$y" 00FF00 "$build/velm" 2>/dev/null >>"$work/velm.txt"
        "$build/first_paint" "$x" "$y" EFEFEF "$build/bare_qt_window" 2>/dev/null >>"$work/bare.txt"
    done
    ratio=$(paste <(sed -n 's/.*startup_ms=\([0-9.]*\).*/\1/p' "$work/velm.txt") \
        <(sed -n 's/.*startup_ms=\([0-9.]*\).*/\1/p' "$work/bare.txt") |
        awk '{printf "%.4f\n", $1 / $2}' | median)
    echo "$size $(field startup_ms "$work/velm.txt") $(field startup_ms "$work/bare.txt")" \
        "$(field peak_rss_kb "$work/velm.txt") $(field peak_rss_kb "$work/bare.txt")" \
        "$(printf '%.2f' "$ratio")"
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
    xvfb=
done
