#!/usr/bin/env bash
# The manual pages as man sets them: no warning from groff or man, and no word split
# at a line's end (German words would be split by English rules).
# Usage: man_pages.sh PAGE...
# SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
set -uo pipefail
command -v man >/dev/null || { echo "man is missing (Debian package man-db)" >&2; exit 1; }
failed=0
for page in "$@"; do
    [ -s "$page" ] || { echo "$page: missing or empty" >&2; failed=1; continue; }
    text=$(mktemp) warnings=$(mktemp)
    LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" >"$text" 2>"$warnings"
    status=$?
    if [ $status -ne 0 ] || [ -s "$warnings" ]; then
        echo "$page: man exited with $status and said:" >&2
        cat "$warnings" >&2
        failed=1
    fi
    if [ "$(wc -l <"$text")" -lt 50 ]; then
        echo "$page: set as fewer than 50 lines" >&2
        failed=1
    fi
    # A hyphen at the end of a line after a letter is a word split in two.
    if grep -nE '[[:alpha:]][‐-]$' "$text" >&2; then
        echo "$page: words split at the line's end (above)" >&2
        failed=1
    fi
    rm -f "$text" "$warnings"
done
exit $failed
