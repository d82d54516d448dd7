// The program's colours: the light green of the text fields and pictures, and the
// colours that single pictures give their parts.
// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Graphics.h"

// The field of the text pages, the procedure pictures and the chart's panel.
constexpr vcl::TColor kLightGreen = 0xC1FFC1;

// The wavelength chart.
constexpr vcl::TColor kChartBox = 0xFFB7BE;
constexpr vcl::TColor kFastSchwarz = 0x000001;  // a near-black that is not the platform's black

// The X-ray tube.
constexpr vcl::TColor kRoehrenglas = 0x80FFFF;  // light yellow
constexpr vcl::TColor kHimmelblau = 0xFFAE5E;   // the anode and the picture's background
constexpr vcl::TColor kAnodenblau = 0xFF8000;   // anode rod and top block

// The pulse-echo pictures.
constexpr vcl::TColor kBrown = 0x01607E;       // coupling layer
constexpr vcl::TColor kCyan = 0xBBBB00;        // rear block of the probe
constexpr vcl::TColor kTraceGreen = 0x80FF80;  // trace and spikes
constexpr vcl::TColor kDefectGrey = 0x1B1D1B;  // the defect in the specimen
