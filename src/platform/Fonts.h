// Maps the font names and heights the windows ask for ("MS Sans Serif", "Arial", a
// height in pixels) onto Qt fonts with the same pixel metrics.
// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

#include "platform/Graphics.h"

namespace platform {

// A font ready for drawing: the Qt font, the character cell the window's height asks
// for, and where the baseline lies in that cell.
struct TResolvedFont {
    QFont font;
    int cellHeight = 0;
    int ascent = 0;
    // Names the font by value (face, pixel size, style, cell): caches of drawn text
    // key on it, never on the address of a resolved font.
    QString key;
};

// The key of a resolved font, worked out when it was not resolved by ResolveFont.
QString FontKey(const TResolvedFont& font);

// "MS Sans Serif" and "Arial" are drawn with Liberation Sans, which has Arial's
// metrics, so that every machine renders the same; the system's fonts (fontconfig)
// are asked for it by its family name, once. When it is missing, one line on standard
// error says so and Qt's default sans-serif face is used.
void LoadProgramFonts();

// The family to draw "MS Sans Serif" and "Arial" with, among the families the system
// has: Liberation Sans, or Qt's default sans-serif family with a warning.
QString SansFamilyAmong(const QStringList& available, QString* warning);

// The Qt family that stands in for a font name the windows ask for.
QString FamilyFor(const QString& requestedName);

// Positive heights: the largest pixel size whose cell fits the requested height,
// with the glyphs at the top of the requested cell. Negative: pixel size = -height.
// The reference stays valid for the life of the program: resolved fonts are never
// moved or freed.
// A stretch below 100 condenses the glyphs horizontally (Qt synthesises the narrower
// face), leaving height and baseline as they are.
const TResolvedFont& ResolveFont(const TFont& font, int stretch = 100);

// A Qt font for widgets (labels, status bars) for a font the windows ask for.
QFont WidgetFont(const TFont& font);

}  // namespace platform
