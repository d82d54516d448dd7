#!/usr/bin/env bash
# Builds the program and its tests (installing what is missing) and runs every test,
# first in a normal build, then in a build with AddressSanitizer,
# UndefinedBehaviorSanitizer and LeakSanitizer. Prints how long each stage took.
# SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
jobs="$(nproc)"

stages=()
stage() {
    local name=$1 start=$SECONDS
    shift
    "$@"
    stages+=("$(printf '%-36s %4d s' "$name" $((SECONDS - start)))")
}

stage "packages" ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"

# The presets (CMakePresets.json) give every option, so that a build folder configured
# by ./run.sh (without tests and benchmarks) is brought back to the full set.
stage "configure build/" cmake --preset test >/dev/null
stage "compile build/" cmake --build build -j"$jobs"
stage "configure build-sanitize/" cmake --preset sanitize >/dev/null

# The normal build's tests run beside the sanitizer build's compile, which runs at the
# lowest priority: most end-to-end tests wait for a window, a pixel or a spoken word and
# leave the cores idle for it, and the tests lose no time to it.
early_compile=build-sanitize/compile.log
mkdir -p build-sanitize
nice -n 19 cmake --build build-sanitize -j"$jobs" >"$early_compile" 2>&1 &
early=$!
trap 'pkill -P "$early" 2>/dev/null || true; kill "$early" 2>/dev/null || true' EXIT
# One test more than cores: the unit tests' shards keep the cores busy while an
# end-to-end test waits.
stage "tests in build/ (compiling beside)" ctest --test-dir build --output-on-failure -j$((jobs + 1))
sanitizer_compiled() {
    wait "$early" && return 0
    cat "$early_compile" >&2
    echo "test.sh: the sanitizer build did not compile (above, also in $early_compile)" >&2
    return 1
}
stage "compile build-sanitize/ (the rest)" sanitizer_compiled
trap - EXIT
stage "tests in build-sanitize/" ctest --test-dir build-sanitize --output-on-failure -j$((jobs + 1))

echo
echo "Time per stage:"
printf '  %s\n' "${stages[@]}"
echo "  total                                $SECONDS s"
