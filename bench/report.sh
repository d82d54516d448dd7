#!/usr/bin/env bash
# The performance report: one table with
#  - start-up to the first painted main window and peak resident memory, against a bare
#    Qt main window with a menu bar, both whole processes under Xvfb, run alternately;
#  - the median cost of one tick of every animated window, of one plate-scan mouse
#    move and of the paint cycle of every window (Google Benchmark, headless);
#  - the CPU share of one core while the X-ray animation runs for ten seconds.
# Usage: bench/report.sh [BUILD_DIR]   (RUNS=N start-ups of each program, default 21)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${RUNS:-21}
for tool in velm bare_qt_window first_paint velm_bench; do
    [ -x "$build/$tool" ] || { echo "missing $build/$tool: build with ./test.sh first" >&2; exit 1; }
done

work=$(mktemp -d)
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

mkfifo "$work/fd"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/fd" >/dev/null 2>&1 &
pids+=($!)
read -r number <"$work/fd"
export DISPLAY=":$number"

median() { sort -g | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}'; }

# 1. Start-up and memory, alternating the two programs. The probe pixels: the lime
# title panel of the main window; the bare window's background.
for i in $(seq "$runs"); do
    "$build/first_paint" 512 450 00FF00 "$build/velm" 2>/dev/null >>"$work/velm.txt"
    "$build/first_paint" 512 450 EFEFEF "$build/bare_qt_window" 2>/dev/null >>"$work/bare.txt"
done
field() { sed -n "s/.*$1=\([0-9.]*\).*/\1/p" "$2" | median; }
velm_ms=$(field startup_ms "$work/velm.txt")
bare_ms=$(field startup_ms "$work/bare.txt")
velm_kb=$(field peak_rss_kb "$work/velm.txt")
bare_kb=$(field peak_rss_kb "$work/bare.txt")

# 2. Costs of ticks, moves and paints.
"$build/velm_bench" --benchmark_min_time=0.2 --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true 2>/dev/null | grep '_median' >"$work/bench.txt" || true

# 3. CPU share of the X-ray animation: open "Röntgenröhre", "&Start", ten seconds; three
# runs, as a shared machine's share varies from run to run.
cpu_share() {
    "$build/velm" >/dev/null 2>&1 &
    local velm_pid=$! win= i c0 c1
    pids+=($velm_pid)
    for i in $(seq 100); do
        win=$(xdotool search --onlyvisible --name '^Zerstörungsfreie Werkstoffprüfung$' 2>/dev/null | head -1 || true)
        [ -n "$win" ] && break
        sleep 0.1
    done
    xdotool windowfocus --sync "$win"
    xdotool key --delay 80 alt+r Down Down Down Return
    sleep 1
    xdotool key --delay 80 alt+s Return
    sleep 1
    c0=$(awk '{print $14 + $15}' "/proc/$velm_pid/stat")
    sleep 10
    c1=$(awk '{print $14 + $15}' "/proc/$velm_pid/stat")
    kill "$velm_pid" 2>/dev/null || true
    wait "$velm_pid" 2>/dev/null || true
    awk -v a="$c0" -v b="$c1" -v hz="$(getconf CLK_TCK)" 'BEGIN {printf "%.1f\n", 100 * (b - a) / hz / 10}'
}
for i in 1 2 3; do cpu_share; done >"$work/cpu.txt"

# The table.
verdict() { awk -v v="$1" -v g="$2" 'BEGIN {print (v <= g) ? "met" : "missed"}'; }
echo "| measure | result | goal | |"
echo "|---|---|---|---|"
ratio=$(awk -v a="$velm_ms" -v b="$bare_ms" 'BEGIN {printf "%.2f", a / b}')
echo "| start-up to the first painted main window (median of $runs) | $velm_ms ms; bare Qt window $bare_ms ms; ratio $ratio | ratio ≤ 1.3 | $(verdict "$ratio" 1.3) |"
extra=$(awk -v a="$velm_kb" -v b="$bare_kb" 'BEGIN {printf "%.1f", (a - b) / 1024}')
echo "| peak resident memory | $(awk -v a="$velm_kb" 'BEGIN {printf "%.1f", a / 1024}') MB; bare Qt window $(awk -v a="$bare_kb" 'BEGIN {printf "%.1f", a / 1024}') MB; +$extra MB | ≤ +20 MB | $(verdict "$extra" 20) |"
# Console lines: NAME_median TIME UNIT CPU UNIT ITERATIONS [counters] [label]
awk '{
    name = $1; sub(/_median$/, "", name); sub(/\/iterations:[0-9]+\/manual_time$/, "", name)
    t = $2; unit = $3
    us = (unit == "ns") ? t / 1000 : (unit == "ms") ? t * 1000 : (unit == "s") ? t * 1e6 : t
    label = ""
    for (i = 7; i <= NF; ++i) if ($i !~ /=/) label = label (label == "" ? "" : " ") $i
    goal = ""; g = 0
    if (name ~ /Tick|MouseMove/) { goal = "< 50 µs"; g = 50 }
    else if (name ~ /^MainWindowPaint\/1920/) { goal = "< 8 ms"; g = 8000 }
    else if (name ~ /^LessonWindowPaint/) { goal = "< 3 ms"; g = 3000 }
    shown = (us >= 1000) ? sprintf("%.2f ms", us / 1000) : sprintf("%.1f µs", us)
    v = (g == 0) ? "" : (us < g ? "met" : "missed")
    if (label != "") name = name " (" label ")"
    printf "| %s | %s | %s | %s |\n", name, shown, goal, v
}' "$work/bench.txt"
share=$(median <"$work/cpu.txt")
spread=$(sort -g "$work/cpu.txt" | awk 'NR == 1 {lo = $1} {hi = $1} END {print lo "–" hi}')
echo "| CPU share of one core, X-ray animation running for 10 s (median of 3) | $share % ($spread %) | < 5 % | $(verdict "$share" 5) |"
