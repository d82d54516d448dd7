// Turns the canvas's shapes into horizontal pixel spans, so that a copy-mode draw and
// a not-xor draw cover exactly the same pixels and every pixel belongs to one role, and
// the sinks that write those spans into a picture (copied, or inverted in not-xor mode).
//
// Two families: the thin shapes of a one-pixel pen, on whole pixels (Bresenham's
// lines, one-pixel borders); and the geometric shapes of wider pens and of fills,
// given in pixel-centre coordinates that may be fractional (on a high-density screen
// the canvas maps its pixels onto several device pixels).
// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRect>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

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

// --- sinks ---

// Logical pixel x covers the device pixels [floor(s x), floor(s (x + 1))).
inline int DeviceEdge(double s, int x) {
    return static_cast<int>(std::floor(s * x));
}

// The box around the device pixels a drawing call changed.
class ChangedBox {
  public:
    void Add(int y, int x0, int x1) {
        left_ = std::min(left_, x0);
        right_ = std::max(right_, x1 - 1);
        top_ = std::min(top_, y);
        bottom_ = std::max(bottom_, y);
    }
    bool Empty() const { return right_ < left_; }
    QRect Rect() const {
        return Empty() ? QRect() : QRect(QPoint(left_, top_), QPoint(right_, bottom_));
    }

  private:
    int left_ = INT_MAX, right_ = INT_MIN, top_ = INT_MAX, bottom_ = INT_MIN;
};

// A sink that writes the spans within a clip rectangle straight into an image's rows, and
// keeps the box around what it changed.
class ImageSink : public SpanSink {
  public:
    ImageSink(QImage& image, const QRect& clip);
    QRect Damage() const { return changed_.Rect(); }

  protected:
    // The row's pixels, with the span cut to the clip; none where nothing is left.
    QRgb* Row(int y, int& x0, int& x1) const {
        if (y < clip_.top() || y > clip_.bottom()) return nullptr;
        x0 = std::max(x0, clip_.left());
        x1 = std::min(x1, clip_.right() + 1);
        if (x1 <= x0) return nullptr;
        return reinterpret_cast<QRgb*>(bits_ + std::ptrdiff_t(y) * stride_);
    }
    ChangedBox changed_;

  private:
    uchar* bits_;
    std::ptrdiff_t stride_;
    QRect clip_;
};

// Copy mode: spans are written into the image as they come, the pen over the brush.
// Outside the paint cycle only the pixels that change count as drawn: an animation
// that draws a label or a curve again on every tick sends nothing to the screen for it.
class CopySink : public ImageSink {
  public:
    CopySink(QImage& image, const QRect& clip, QRgb pen, QRgb brush, bool onlyChanges = false)
        : ImageSink(image, clip), pen_(pen), brush_(brush), onlyChanges_(onlyChanges) {}
    void SetPen(QRgb pen) { pen_ = pen; }
    void Span(int y, int x0, int x1, Role role) override;

  private:
    QRgb pen_, brush_;
    bool onlyChanges_;
};

// Outlines of several colours, copied as they come, each in its own colour.
class PaletteSink : public MultiSpanSink {
  public:
    PaletteSink(CopySink& copy, const std::vector<QRgb>& colours);
    void Shape(std::size_t index) override { copy_.SetPen(colours_[index]); }
    void Span(int y, int x0, int x1, Role role) override { copy_.Span(y, x0, x1, role); }

  private:
    CopySink& copy_;
    const std::vector<QRgb>& colours_;
};

// Not-xor mode: the shape is first collected in a mask, so that every pixel it covers
// is inverted exactly once, with the pen colour on the outline and the brush inside.
class MaskSink : public SpanSink {
  public:
    MaskSink(std::vector<std::uint8_t>& mask, const QRect& area);
    void Span(int y, int x0, int x1, Role role) override;
    // The whole scratch area counts as drawn: it is the shape's box within the clip.
    QRect Apply(QImage& image, QRgb pen, QRgb brush) const;

  private:
    std::vector<std::uint8_t>& mask_;
    QRect area_;
};

// Not-xor mode for a shape whose spans never overlap (an ellipse: each row once, its
// outline and its inside side by side): every span is inverted as it comes.
class XorSink : public ImageSink {
  public:
    XorSink(QImage& image, const QRect& clip, QRgb pen, QRgb brush)
        : ImageSink(image, clip), colour_{0, brush, pen} {}
    void Span(int y, int x0, int x1, Role role) override;

  private:
    QRgb colour_[3];
};

// Spreads the spans of a whole-pixel shape over the device pixels each pixel covers.
class BlockSink : public SpanSink {
  public:
    BlockSink(SpanSink& device, double scale);
    void Span(int y, int x0, int x1, Role role) override;

  private:
    SpanSink& device_;
    double s_;
};

// The pixels a thin line sets, in the order it sets them, as runs of one role.
class RunSink : public SpanSink {
  public:
    struct Run {
        TPoint first, last;
        Role role;
    };
    std::vector<Run> runs;
    void Span(int y, int x0, int, Role role) override;
};

}  // namespace platform::raster
