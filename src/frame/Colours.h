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

// The plate scan's record: where only the back wall answered, and the defect echoes'
// deepest blue (the shallowest defect); deeper defects are lighter.
constexpr platform::TColor kRecordBackWall = 0xE6D8AD;  // light blue
constexpr platform::TColor kRecordShallowest = 0x500000;
constexpr platform::TColor kExerciseMark = platform::clFuchsia;
