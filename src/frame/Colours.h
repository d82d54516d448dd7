// The program's colours: the light green of the text fields and pictures, and the
// colours that single pictures give their parts.
// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Graphics.h"

// The field of the text pages, the procedure pictures and the chart's panel.
constexpr platform::TColor kLightGreen = 0xC1FFC1;

// The wavelength chart.
constexpr platform::TColor kChartBox = 0xFFB7BE;
constexpr platform::TColor kNearlyBlack =
    0x000001;  // a near-black that is not the platform's black

// The X-ray tube.
constexpr platform::TColor kTubeGlass = 0x80FFFF;  // light yellow
constexpr platform::TColor kSkyBlue = 0xFFAE5E;    // the anode and the picture's background
constexpr platform::TColor kAnodeBlue = 0xFF8000;  // anode rod and top block

// The pulse-echo pictures.
constexpr platform::TColor kBrown = 0x01607E;       // coupling layer
constexpr platform::TColor kCyan = 0xBBBB00;        // rear block of the probe
constexpr platform::TColor kTraceGreen = 0x80FF80;  // trace and spikes
constexpr platform::TColor kDefectGrey = 0x1B1D1B;  // the defect in the specimen

// The plate scan's exercise. Its record: dark blue where only the back wall answered, a
// flaw's echo bright, from yellow (shallow) to light cyan (deep), so that found and not
// found differ in brightness for every eye and depth along the blue-yellow axis, which
// red-green blindness keeps. Every mark and frame is a coloured line on a wider black
// one: the black stands out on the bright and grey shades, the colour on the dark.
constexpr platform::TColor kRecordBackWall = 0x602010;
constexpr platform::TColor kEchoShallow = platform::clYellow;
constexpr platform::TColor kEchoDeep = 0xFFFF80;
constexpr platform::TColor kMarkSet = platform::clWhite;
constexpr platform::TColor kMarkOnFlaw = platform::clLime;
constexpr platform::TColor kMarkFalse = platform::clFuchsia;
constexpr platform::TColor kFrameFound = platform::clLime;
constexpr platform::TColor kFrameMissed = 0x0080FF;  // orange
constexpr platform::TColor kGate = platform::clYellow;

// A flaw echo's shade in the record, for its depth as a share of the thickness.
constexpr platform::TColor EchoShade(double share) {
    const double t = share < 0 ? 0 : share > 1 ? 1 : share;
    const auto channel = [t](int shift) {
        const int from = int((kEchoShallow >> shift) & 0xFF), to = int((kEchoDeep >> shift) & 0xFF);
        return platform::TColor(from + int((to - from) * t + 0.5)) << shift;
    };
    return channel(0) | channel(8) | channel(16);
}
