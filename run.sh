#!/usr/bin/env bash
# Builds the program (installing what is missing) and starts it.
# Usage: ./run.sh [--build-dir DIR] [OPTIONS OF velm...]      or: VELM_BUILD_DIR=DIR ./run.sh
# The build folder (default build/) is configured only when it has not been configured for
# this checkout yet, and built only when it can be written to: a finished build in a
# read-only checkout starts as it is.
# SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
set -euo pipefail
cd "$(dirname "$0")"
build=${VELM_BUILD_DIR:-build}
if [ "${1:-}" = --build-dir ]; then
    [ $# -ge 2 ] || { echo "run.sh: --build-dir needs a folder" >&2; exit 2; }
    build=$2
    shift 2
fi
# Whether a display is needed is the program's to say: --help, --version and a wrong
# option need none, and without one it says so in its own language.
source scripts/packages.sh
ensure_packages "${BUILD_PACKAGES[@]}"

configured() {
    local cache=$build/CMakeCache.txt
    [ -f "$cache" ] &&
        grep -qxF "CMAKE_HOME_DIRECTORY:INTERNAL=$(pwd -P)" "$cache" &&
        grep -q '^VELM_TESTS:BOOL=' "$cache"
}
if ! configured; then
    cmake --preset run -B "$build" >/dev/null
fi
if [ -w "$build" ]; then
    # The build's progress on standard error: standard output is the program's (--help).
    cmake --build "$build" --target velm -j"$(nproc)" >&2
elif [ ! -x "$build/velm" ]; then
    echo "run.sh: $build cannot be written to and holds no finished build" >&2
    exit 1
fi
exec "$build/velm" "$@"
