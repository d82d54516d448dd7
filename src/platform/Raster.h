// Turns the canvas's shapes into horizontal pixel spans, so that a copy-mode draw and
// a not-xor draw cover exactly the same pixels and every pixel belongs to one role.
#pragma once

#include <QRect>
#include <cstdint>
#include <span>

#include "Graphics.h"

namespace vcl::raster {

// Which colour a pixel takes: the brush (fills, gaps of a dotted line) or the pen.
enum class Role : std::uint8_t { None = 0, Brush = 1, Pen = 2 };

class SpanSink {
  public:
    virtual ~SpanSink() = default;
    // Pixels x0 <= x < x1 of row y.
    virtual void Span(int y, int x0, int x1, Role role) = 0;

    // Rows outside [rowLo, rowHi] are clipped away; shapes skip them altogether.
    int rowLo = -(1 << 29);
    int rowHi = 1 << 29;
};

// A one-pixel line by Bresenham's algorithm, from a towards b, leaving out b.
// Dotted lines draw three pixels on, three off; the gaps take the brush role when
// gapsFilled is set (an opaque background) and are left alone otherwise.
void ThinLine(SpanSink& sink, TPoint a, TPoint b, TPenStyle style, bool gapsFilled);

// A line of the given width through the pixel centres of a and b with round ends.
void WideLine(SpanSink& sink, TPoint a, TPoint b, int width);

// Rectangle(l, t, r, b): right and bottom edges exclusive; the outline is centred on
// the pixels of the rectangle's border, the inside filled when fill is set.
void Rectangle(SpanSink& sink, int l, int t, int r, int b, int penWidth, bool fill);

// The ellipse inscribed in the rectangle Rectangle() would draw.
void Ellipse(SpanSink& sink, int l, int t, int r, int b, int penWidth, bool fill);

// A closed polygon, filled by the odd-even (alternate) rule.
void Polygon(SpanSink& sink, std::span<const TPoint> points, int penWidth, bool fill);

// Pixels a shape can touch, for sizing scratch masks and damage rectangles.
QRect LineBounds(TPoint a, TPoint b, int width);
QRect BoxBounds(int l, int t, int r, int b, int penWidth);
QRect PointsBounds(std::span<const TPoint> points, int penWidth);

}  // namespace vcl::raster
