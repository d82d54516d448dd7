// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/DesignPainter.h"

#include <vector>

#include "platform/Language.h"

void TDesignPainter::Rectangle(double left, double top, double right, double bottom) {
    canvas.Rectangle(sx(left), sy(top), sx(right), sy(bottom));
}

void TDesignPainter::Ellipse(double left, double top, double right, double bottom) {
    canvas.Ellipse(sx(left), sy(top), sx(right), sy(bottom));
}

void TDesignPainter::Line(double x1, double y1, double x2, double y2) {
    canvas.MoveTo(sx(x1), sy(y1));
    canvas.LineTo(sx(x2), sy(y2));
}

void TDesignPainter::Lines(std::span<const TDesignLine> lines) {
    for (const TDesignLine& l : lines) Line(l);
}

void TDesignPainter::Polyline(std::span<const platform::TPoint> points) {
    if (points.empty()) return;
    canvas.MoveTo(sx(points.front().x), sy(points.front().y));
    for (const platform::TPoint& p : points.subspan(1)) canvas.LineTo(sx(p.x), sy(p.y));
}

void TDesignPainter::Polygon(std::span<const platform::TPoint> points) {
    std::vector<platform::TPoint> pixels;
    pixels.reserve(points.size());
    for (const platform::TPoint& p : points) pixels.push_back({sx(p.x), sy(p.y)});
    canvas.Polygon(pixels);
}

void TDesignPainter::TextOut(double x, double y, const QString& text, double room) {
    if (room > 0) {
        canvas.TextOut(sx(x), sy(y), text, sx(x + room) - sx(x));
    } else {
        canvas.TextOut(sx(x), sy(y), text);
    }
}

void TDesignPainter::Text(const TDesignText& t) {
    TextOut(t.x, t.y, platform::Tr(t.text), t.room);
}

void TDesignPainter::TextLines(double x, std::span<const TTextLine> lines, double room) {
    for (const TTextLine& line : lines) TextOut(x, line.y, platform::Tr(line.text), room);
}

void TDesignPainter::TextLines(double x, std::span<const TTextLine> lines, int first, int last,
                               double room) {
    TextLines(x, lines.subspan(first - 1, last - first + 1), room);
}
