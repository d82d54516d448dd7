// Turns the canvas's shapes into horizontal pixel spans, so that a copy-mode draw and
// a not-xor draw cover exactly the same pixels and every pixel belongs to one role.
//
// Two families: the thin shapes of a one-pixel pen, on whole pixels (Bresenham's
// lines, one-pixel borders); and the geometric shapes of wider pens and of fills,
// given in pixel-centre coordinates that may be fractional (on a high-density screen
// the canvas maps its pixels onto several device pixels).
// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/Graphics.h"

namespace platform::raster {

// Which colour a pixel takes: the brush (fills, gaps of a dotted line) or the pen.
enum class Role : std::uint8_t { None = 0, Brush = 1, Pen = 2 };

class SpanSink {
  public:
    virtual ~SpanSink() = default;
    // Pixels x0 <= x < x1 of row y.
    virtual void Span(int y, int x0, int x1, Role role) = 0;

    // Rows outside [rowLo, rowHi] and columns outside [colLo, colHi] are clipped away;
    // shapes skip them without a call.
    int rowLo = -(1 << 29);
    int rowHi = 1 << 29;
    int colLo = -(1 << 29);
    int colHi = 1 << 29;

    void Clipped(int y, int x0, int x1, Role role) {
        if (x1 > colLo && x0 <= colHi) Span(y, x0, x1, role);
    }
};

// A sink for the spans of several shapes at once: Shape() names the shape that the
// spans after it belong to.
class MultiSpanSink : public SpanSink {
  public:
    virtual void Shape(std::size_t index) = 0;
};

// A point in pixel-centre coordinates: (3, 4) is the centre of pixel (3, 4).
struct PointF {
    double x = 0;
    double y = 0;
};

// --- thin shapes, whole pixels ---

// A one-pixel line by Bresenham's algorithm, from a towards b, leaving out b.
// Dotted lines draw three pixels on, three off; the gaps take the brush role when
// gapsFilled is set (an opaque background) and are left alone otherwise.
void ThinLine(SpanSink& sink, TPoint a, TPoint b, TPenStyle style, bool gapsFilled);

// Rectangle(l, t, r, b) with a one-pixel border: right and bottom edges exclusive.
void ThinRectangle(SpanSink& sink, int l, int t, int r, int b, bool fill);

// The ellipse inscribed in [l, r) x [t, b) with a one-pixel outline.
void ThinEllipse(SpanSink& sink, int l, int t, int r, int b, bool fill);

// --- geometric shapes ---

// The points closer than width/2 to the segment a-b: a line with round ends. A width of
// a whole number of pixels covers that many pixels across a level or upright line,
// wherever its centre lies.
void Capsule(SpanSink& sink, PointF a, PointF b, double width, Role role = Role::Pen);

// The outline of the rectangle whose border runs through the corners a (top left)
// and b (bottom right), centred on that border with round joins; inside it the fill.
void StrokedRectangle(SpanSink& sink, PointF a, PointF b, double width, bool fill);

// The outline of the ellipse with the given centre and radii, centred on it; inside it
// the fill.
void StrokedEllipse(SpanSink& sink, PointF centre, double ra, double rb, double width, bool fill);

// The half-axes of an ellipse.
struct Radii {
    double a = 0;
    double b = 0;
};

// Outlines of concentric ellipses (StrokedEllipse, no fill) of one width, each drawn
// over the ones before it, worked out together so that every pixel is emitted once,
// for the outline that shows there at the end. That takes outlines that nest: each
// ellipse at least as large as the one before, and no gap between one outline and the
// next. Outline k then shows between the inside of outline k + 1 and its own inside,
// the last one whole. Returns false, emitting nothing, where the outlines do not nest.
bool NestedOutlines(MultiSpanSink& sink, PointF centre, std::span<const Radii> radii, double width);

// The inside of a closed polygon by the odd-even (alternate) rule.
void PolygonFill(SpanSink& sink, std::span<const PointF> points);

}  // namespace platform::raster
