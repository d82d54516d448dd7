// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Fonts.h"

#include "platform/Language.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <unordered_map>

namespace platform {

namespace {

const QString kSansFamily = QStringLiteral("Liberation Sans");

QString& LoadedFamily() {
    static QString family;
    return family;
}

QFont BaseFont(const TFont& font) {
    QFont f(FamilyFor(font.Name));
    f.setStyleHint(QFont::SansSerif);
    f.setBold(font.Style & fsBold);
    f.setKerning(false);
    // Grey antialiasing on every screen: the same pixels offscreen and under X11. With
    // kerning off, Latin text needs no OpenType shaping: its glyphs come straight from
    // the character map, and a new font size loads no HarfBuzz tables. Scripts that do
    // need shaping still get it.
    f.setStyleStrategy(QFont::StyleStrategy(QFont::NoSubpixelAntialias | QFont::PreferNoShaping));
    return f;
}

TResolvedFont Resolve(const TFont& font) {
    TResolvedFont r;
    r.font = BaseFont(font);
    if (font.Height < 0) {
        r.font.setPixelSize(-font.Height);
        QFontMetrics m(r.font);
        r.cellHeight = m.ascent() + m.descent();
        r.ascent = m.ascent();
        return r;
    }
    const int wanted = std::max(font.Height, 1);
    for (int px = wanted; px >= 1; --px) {
        r.font.setPixelSize(px);
        QFontMetrics m(r.font);
        if (m.ascent() + m.descent() <= wanted || px == 1) {
            r.ascent = m.ascent();
            break;
        }
    }
    r.cellHeight = wanted;
    return r;
}

QString RequestKey(const TFont& font) {
    return font.Name + QLatin1Char('/') + QString::number(font.Height) + QLatin1Char('/') +
           QString::number(font.Style);
}

}  // namespace

QString SansFamilyAmong(const QStringList& available, QString* warning) {
    if (available.contains(kSansFamily)) return kSansFamily;
    if (warning && available.isEmpty()) {
        // A platform without fonts of its own (Qt's minimal platform): nothing is missing
        // from the system.
        *warning = Tr(VELM_TEXT("Fonts",
                                "Die Qt-Plattform „%1“ bietet keine Schriften an; die Texte "
                                "erscheinen nicht."))
                       .arg(QGuiApplication::platformName());
    } else if (warning) {
        *warning = Tr(VELM_TEXT(
            "Fonts",
            "Die Schrift „Liberation Sans“ fehlt (Debian-Paket fonts-liberation2). Die Texte "
            "erscheinen in einer Ersatzschrift und passen nicht überall in ihren Platz."));
    }
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

void LoadProgramFonts() {
    if (!LoadedFamily().isEmpty()) return;
    QString warning;
    LoadedFamily() = SansFamilyAmong(QFontDatabase::families(), &warning);
    if (!warning.isEmpty()) std::fprintf(stderr, "velm: %s\n", warning.toLocal8Bit().constData());
}

QString FamilyFor(const QString& requestedName) {
    if (requestedName == u"MS Sans Serif" || requestedName == u"Arial") {
        return LoadedFamily().isEmpty() ? kSansFamily : LoadedFamily();
    }
    return requestedName;
}

QString FontKey(const TResolvedFont& font) {
    if (!font.key.isEmpty()) return font.key;
    return font.font.key() + QLatin1Char('/') + QString::number(font.cellHeight) +
           QLatin1Char('/') + QString::number(font.ascent);
}

// Canvases keep the address of the font they draw with, so the entries must stay
// where they are as the table grows: a node-based map never moves them (QHash does).
const TResolvedFont& ResolveFont(const TFont& font, int stretch) {
    static auto& cache = *new std::unordered_map<QString, TResolvedFont>();
    const QString key = RequestKey(font) + QLatin1Char('/') + QString::number(stretch);
    auto it = cache.find(key);
    if (it == cache.end()) {
        // A condensed font keeps the cell and baseline of its upright self.
        TResolvedFont resolved = Resolve(font);
        if (stretch != 100) resolved.font.setStretch(stretch);
        resolved.key = FontKey(resolved);
        it = cache.emplace(key, std::move(resolved)).first;
    }
    return it->second;
}

// Widgets lay their text out themselves: a font of a character height needs no
// metrics worked out here.
QFont WidgetFont(const TFont& font) {
    if (font.Height >= 0) return ResolveFont(font).font;
    QFont f = BaseFont(font);
    f.setPixelSize(-font.Height);
    return f;
}

}  // namespace platform
