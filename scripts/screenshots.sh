#!/usr/bin/env bash
# Renders the README's pictures headlessly with the project's own render tool.
# SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
set -euo pipefail
cd "$(dirname "$0")/.."
render=build/velm_render
[ -x "$render" ] || { echo "build the project first (./test.sh)" >&2; exit 1; }
mkdir -p docs
"$render" --screen 1024x768 --window FormHaupt --whole --out docs/main-window.png
"$render" --screen 800x600 --window FormUS2 --menu "&Impuls" --ticks 198 --whole \
    --out docs/pulse-echo.png
# A pulse paused in slow motion just after the defect's echo has turned back.
"$render" --screen 800x600 --window FormUS2 --menu "&Impuls" --key minus --ticks 120 \
    --key space --whole --out docs/pulse-echo-paused.png
# The same lesson in English, its run finished with both echoes home.
"$render" --sprache en --screen 800x600 --window FormUS2 --menu "&Pulse" --ticks 400 --whole \
    --out docs/pulse-echo-english.png
echo "docs/main-window.png docs/pulse-echo.png docs/pulse-echo-paused.png docs/pulse-echo-english.png"
