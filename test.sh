#!/usr/bin/env bash
# Builds the program and its tests (installing what is missing) and runs every test,
# first in a normal build, then in a build with AddressSanitizer,
# UndefinedBehaviorSanitizer and LeakSanitizer. Prints how long each stage took.
# SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
jobs="$(nproc)"

stages=()
stage() {
    local name=$1 start=$SECONDS
    shift
    "$@"
    stages+=("$(printf '%-34s %4d s' "$name" $((SECONDS - start)))")
}

# The presets (CMakePresets.json) give every option, so that a build folder configured
# by ./run.sh (without tests and benchmarks) is brought back to the full set.
stage "configure build/" cmake --preset test >/dev/null
stage "compile build/" cmake --build build -j"$jobs"
# The end-to-end tests each have a display of their own and run beside the unit tests.
stage "tests in build/" ctest --test-dir build --output-on-failure -j"$jobs"

stage "configure build-sanitize/" cmake --preset sanitize >/dev/null
stage "compile build-sanitize/" cmake --build build-sanitize -j"$jobs"
stage "tests in build-sanitize/" ctest --test-dir build-sanitize --output-on-failure -j"$jobs"

echo
echo "Time per stage:"
printf '  %s\n' "${stages[@]}"
echo "  total                              $SECONDS s"
