#!/usr/bin/env bash
# The soak run, outside the test suite: the X-ray animation for a million ticks of each
# timer and ten thousand pulses in each pulse-echo window, headless. Prints a table and
# fails when resident memory grows after the warm-up or a value leaves its range.
# Usage: bench/soak.sh [BUILD_DIR] [extra velm_soak arguments]
# SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
shift || true
[ -x "$build/velm_soak" ] || { echo "missing $build/velm_soak: build with ./test.sh first" >&2; exit 1; }
exec "$build/velm_soak" "$@"
