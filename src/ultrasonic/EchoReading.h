// How the ultrasonic windows read their oscilloscope aloud: distances on the screen in
// graticule divisions, and a defect's depth as a share of the thickness.
// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <cmath>

#include "platform/Language.h"

// A number of divisions as a reader of the program's language writes it: "6,2", "6.2".
inline QString DivisionsText(double divisions) {
    const bool english = platform::Language() == platform::TLanguage::English;
    return QLocale(english ? QLocale::English : QLocale::German).toString(divisions, 'g', 3);
}

// A share of the thickness in whole tens of percent, the precision a reading off the
// screen gives.
inline int DepthPercent(double share) {
    return static_cast<int>(std::lround(share * 10)) * 10;
}
