#!/usr/bin/env bash
# The performance report: one table with
#  - start-up to the first painted main window at 1024 x 768 and 1920 x 1080 and peak
#    resident memory, against a bare Qt main window with a menu bar, both whole
#    processes under Xvfb, run alternately (bench/startup_pair.sh);
#  - resident memory after visiting every window once and after 100 more rounds, at
#    1920 x 1080, 3840 x 2160 and 3840 x 2160 at 200 % (bench/memory_tour.sh);
#  - the median cost of one tick of every animated window, of one plate-scan mouse
#    move and of the paint cycle of every window (Google Benchmark, headless);
#  - the CPU share of one core while the X-ray and the pulse-echo animations run for ten
#    seconds, at 1024 x 768 and in projector mode at 3840 x 2160 side by side.
# Usage: bench/report.sh [BUILD_DIR]   (REPEATS=N runs of the start-up pairs, default 5;
#   RUNS=N start-ups of each program per run, default 31; ROUNDS=N rounds of the memory
#   tour, default 100)
# SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
ensure_packages python3
build=${1:-build}
export RUNS=${RUNS:-31}
repeats=${REPEATS:-5}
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

median() { sort -g | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}'; }

# 1. Start-up and peak memory against a bare Qt window at two screen sizes, and the
# memory tour through every window.
# A shared machine's speed drifts between runs: several runs, each a median of pairs,
# and the median and range of their ratios.
for ((i = 0; i < repeats; ++i)); do
    bench/startup_pair.sh "$build" 1024x768 1920x1080
done >"$work/startup_runs.txt"
for size in 1024x768 1920x1080; do
    awk -v s="$size" '$1 == s' "$work/startup_runs.txt" >"$work/one_size.txt"
    column() { awk -v c="$1" '{print $c}' "$work/one_size.txt" | median; }
    range=$(awk '{print $6}' "$work/one_size.txt" | sort -g | awk 'NR == 1 {lo = $1} {hi = $1} END {print lo "–" hi}')
    echo "$size $(column 2) $(column 3) $(column 4) $(column 5) $(column 6) $range"
done >"$work/startup.txt"
RAW=1 bench/memory_tour.sh "$build" >"$work/tour.txt"

# 2. Costs of ticks, moves and paints, as Google Benchmark's JSON. A benchmark that fails
# fails the report.
"$build/velm_bench" --benchmark_min_time=0.2 --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true --benchmark_format=json >"$work/bench.json"

# 3. CPU share of the animations at 1024 x 768 and in projector mode at 3840 x 2160,
# side by side (bench/animation_cpu.sh); five runs each, as a shared machine's share
# varies from run to run.
for animation in "roentgenroehre|alt+s Return" "impuls-echo-1|alt+i" "impuls-echo-2|alt+i"; do
    for i in 1 2 3 4 5; do
        echo "${animation%%|*} $(bench/animation_cpu.sh "$build" "${animation%%|*}" "${animation#*|}" 10)"
    done
done >"$work/cpu.txt"

# The table.
verdict() { awk -v v="$1" -v g="$2" 'BEGIN {print (v <= g) ? "met" : "missed"}'; }
echo "| measure | result | goal | |"
echo "|---|---|---|---|"
while read -r size velm_ms bare_ms velm_kb bare_kb ratio range; do
    echo "| start-up to the first painted main window, ${size/x/ × } ($repeats runs of $RUNS pairs) | $velm_ms ms; bare Qt window $bare_ms ms; ratio $ratio (median of the runs' ratios, each the median of its pairs' ratios; runs $range) | ratio ≤ 1.1 | $(verdict "$ratio" 1.1) |"
    if [ "$size" = 1024x768 ]; then
        extra=$(awk -v a="$velm_kb" -v b="$bare_kb" 'BEGIN {printf "%.1f", (a - b) / 1024}')
        echo "| peak resident memory at start, 1024 × 768 | $(awk -v a="$velm_kb" 'BEGIN {printf "%.1f", a / 1024}') MB; bare Qt window $(awk -v a="$bare_kb" 'BEGIN {printf "%.1f", a / 1024}') MB; +$extra MB | ≤ +20 MB | $(verdict "$extra" 20) |"
    fi
done <"$work/startup.txt"
rounds=${ROUNDS:-100}
while read -r screen start first last; do
    label=${screen/x/ × }
    [[ $screen == *@* ]] && label="${label%@*}, QT_SCALE_FACTOR=${screen#*@}"
    once=$(awk -v a="$start" -v b="$first" 'BEGIN {printf "%.1f", (b - a) / 1024}')
    more=$(awk -v a="$first" -v b="$last" 'BEGIN {printf "%.1f", (b - a) / 1024}')
    met=$(awk -v o="$once" -v m="$more" 'BEGIN {print (o <= 15 && m <= 1) ? "met" : "missed"}')
    echo "| resident memory after visiting every window once, $label | $(awk -v a="$start" 'BEGIN {printf "%.1f", a / 1024}') MB after start; +$once MB; +$more MB more after $rounds more rounds | ≤ +15 MB, no growth | $met |"
done <"$work/tour.txt"
python3 bench/bench_rows.py "$work/bench.json"
for lesson in roentgenroehre impuls-echo-1 impuls-echo-2; do
    awk -v l="$lesson" '$1 == l' "$work/cpu.txt" >"$work/one.txt"
    small=$(awk '{print $2}' "$work/one.txt" | median)
    large=$(awk '{print $3}' "$work/one.txt" | median)
    ratio=$(awk '{print $4}' "$work/one.txt" | median)
    spread=$(awk '{print $4}' "$work/one.txt" | sort -g | awk 'NR == 1 {lo = $1} {hi = $1} END {print lo "–" hi}')
    case $lesson in
        roentgenroehre) name="X-ray animation" ;;
        impuls-echo-1) name="pulse echo, flaw-free" ;;
        *) name="pulse echo, with a flaw" ;;
    esac
    echo "| CPU share of one core, $name running for 10 s: 1024 × 768 and 3840 × 2160 in projector mode side by side (median of 5) | $small % and $large %; ratio $ratio (runs $spread) | ratio ≤ 1.5 | $(verdict "$ratio" 1.5) |"
    if [ "$lesson" = roentgenroehre ]; then
        echo "| CPU share of one core, X-ray animation at 1024 × 768 (the same runs) | $small % | < 5 % | $(verdict "$small" 5) |"
    fi
done
