// The oscilloscope screen that the pulse-echo lessons and the plate scan share: a thick
// black frame around a grey face, then the graticule, both in design units.
// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Graphics.h"

inline constexpr platform::TDrawStyle kScreenFrame{
    .pen = {.color = platform::clBlack, .width = platform::ScaledX(15)},
    .brush = {.color = platform::clGray}};
inline constexpr platform::TDrawStyle kGraticule{
    .pen = {.color = platform::clBlack, .width = platform::ScaledX(1)},
    .brush = {.color = platform::clGray}};
