// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Raster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

#include "platform/Pictures.h"

namespace platform::raster {

namespace {

// Samples sit a hair off the pixel centre so that no sample ever lies exactly on a
// shape's edge: every tie is decided the same way, on every screen.
constexpr double kEx = 1.0 / 1024;
constexpr double kEy = 1.0 / 2048;

struct Interval {
    double lo;
    double hi;
};

// floor and ceil for values well inside the int range, without a library call.
int Floor(double v) {
    const int i = static_cast<int>(v);
    return i > v ? i - 1 : i;
}
int Ceil(double v) {
    const int i = static_cast<int>(v);
    return i < v ? i + 1 : i;
}

// Pixel columns x whose sample x + kEx lies strictly inside (lo, hi).
bool PixelRange(Interval iv, int& x0, int& x1) {
    if (!(iv.hi > iv.lo)) return false;
    const double lo = std::max(iv.lo, -1e9);
    const double hi = std::min(iv.hi, 1e9);
    x0 = Floor(lo - kEx) + 1;
    x1 = Ceil(hi - kEx);  // exclusive
    return x1 > x0;
}

void Emit(SpanSink& sink, int y, Interval iv, Role role) {
    int x0, x1;
    if (PixelRange(iv, x0, x1)) sink.Clipped(y, x0, x1, role);
}

std::optional<Interval> Unite(std::optional<Interval> a, std::optional<Interval> b) {
    if (!a) return b;
    if (!b) return a;
    return Interval{std::min(a->lo, b->lo), std::max(a->hi, b->hi)};
}

std::optional<Interval> DiskRow(PointF c, double r, double Y) {
    const double dy = Y - c.y;
    if (std::abs(dy) >= r) return std::nullopt;
    const double h = std::sqrt(r * r - dy * dy);
    return Interval{c.x - h, c.x + h};
}

// The set of points closer than r to the segment a-b, row by row. Its straight part
// is bounded by lines, worked out once; only rows near the ends look at the round caps.
class CapsuleRows {
  public:
    CapsuleRows(PointF a, PointF b, double r) : a_(a), b_(b), r_(r) {
        const double dx = b.x - a.x, dy = b.y - a.y;
        len2_ = dx * dx + dy * dy;
        if (len2_ == 0) return;
        const double len = std::sqrt(len2_);
        // The projection onto the segment lies within it: (X-ax)*dx in
        // [-(Y-ay)*dy, len2-(Y-ay)*dy].
        along_ = Bound{dx, dy, 0, len2_, a.x, a.y, dx == 0 ? 0 : 1 / dx};
        // The distance from the line is below r: (X-ax)*dy in (Y-ay)*dx -/+ r*len.
        across_ = Bound{dy, -dx, -r * len, r * len, a.x, a.y, dy == 0 ? 0 : 1 / dy};
    }

    std::optional<Interval> Row(double Y) const {
        std::optional<Interval> result;
        if (std::abs(Y - a_.y) < r_) result = Unite(result, DiskRow(a_, r_, Y));
        if (std::abs(Y - b_.y) < r_) result = Unite(result, DiskRow(b_, r_, Y));
        if (len2_ == 0) return result;
        Interval band{-1e18, 1e18};
        if (!along_.Apply(Y, band) || !across_.Apply(Y, band)) return result;
        if (band.hi > band.lo) result = Unite(result, band);
        return result;
    }

  private:
    // (X - a.x) * k in [lo - (Y - a.y) * m, hi - (Y - a.y) * m] as bounds on X: two
    // lines in Y, or, where k is zero, a condition on Y alone.
    struct Bound {
        double k = 0, m = 0, lo = 0, hi = 0, ax = 0, ay = 0;
        double inverse = k == 0 ? 0 : 1 / k;
        bool Apply(double Y, Interval& band) const {
            const double shift = (Y - ay) * m;
            const double low = lo - shift, high = hi - shift;
            if (k == 0) return low <= 0 && 0 <= high;
            double p = ax + low * inverse, q = ax + high * inverse;
            if (p > q) std::swap(p, q);
            band.lo = std::max(band.lo, p);
            band.hi = std::min(band.hi, q);
            return true;
        }
    };

    PointF a_, b_;
    double r_;
    double len2_ = 0;
    Bound along_, across_;
};

// The row Y of an ellipse, or nothing where the row misses it.
std::optional<Interval> EllipseRow(PointF c, double ra, double rb, double Y) {
    if (ra <= 0 || rb <= 0) return std::nullopt;
    const double t = (Y - c.y) / rb;
    if (std::abs(t) >= 1) return std::nullopt;
    const double h = ra * std::sqrt(1 - t * t);
    return Interval{c.x - h, c.x + h};
}

struct PixelSpan {
    int x0 = 0, x1 = 0;  // [x0, x1)
    bool empty() const { return x1 <= x0; }
};

PixelSpan ToPixels(std::optional<Interval> iv) {
    PixelSpan s;
    if (iv && PixelRange(*iv, s.x0, s.x1)) return s;
    return {};
}

// Emits `outer` minus `inner` in the pen role and `inner` in the brush role.
void EmitRing(SpanSink& sink, int y, PixelSpan outer, PixelSpan inner, bool fill) {
    if (outer.empty()) return;
    if (inner.empty()) {
        sink.Clipped(y, outer.x0, outer.x1, Role::Pen);
        return;
    }
    if (fill) sink.Clipped(y, inner.x0, inner.x1, Role::Brush);
    if (inner.x0 > outer.x0) sink.Clipped(y, outer.x0, inner.x0, Role::Pen);
    if (outer.x1 > inner.x1) sink.Clipped(y, inner.x1, outer.x1, Role::Pen);
}

// Rows a shape reaching from `top` to `bottom` (pixel-centre coordinates, plus `reach`
// either way) covers within the sink's visible rows.
std::pair<int, int> Rows(const SpanSink& sink, double top, double bottom, double reach) {
    const double first = std::max(std::floor(top - reach), double(sink.rowLo));
    const double last = std::min(std::ceil(bottom + reach), double(sink.rowHi));
    return {static_cast<int>(first), static_cast<int>(last)};
}

}  // namespace

void ThinLine(SpanSink& sink, TPoint a, TPoint b, TPenStyle style, bool gapsFilled) {
    const int dx = std::abs(b.x - a.x), dy = -std::abs(b.y - a.y);
    const int stepX = a.x < b.x ? 1 : -1, stepY = a.y < b.y ? 1 : -1;
    int err = dx + dy;
    int x = a.x, y = a.y;
    for (int n = 0; x != b.x || y != b.y; ++n) {
        const bool on = style == psSolid || (n / 3) % 2 == 0;
        if (on) {
            sink.Span(y, x, x + 1, Role::Pen);
        } else if (gapsFilled) {
            sink.Span(y, x, x + 1, Role::Brush);
        }
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += stepX;
        }
        if (e2 <= dx) {
            err += dx;
            y += stepY;
        }
    }
}

void ThinRectangle(SpanSink& sink, int l, int t, int r, int b, bool fill) {
    if (r <= l || b <= t) return;
    if (fill && r - l > 2) {
        const int first = std::max(t + 1, sink.rowLo), last = std::min(b - 2, sink.rowHi);
        for (int y = first; y <= last; ++y) sink.Span(y, l + 1, r - 1, Role::Brush);
    }
    const int first = std::max(t, sink.rowLo), last = std::min(b - 1, sink.rowHi);
    for (int y = first; y <= last; ++y) {
        if (y == t || y == b - 1 || r - l <= 2) {
            sink.Span(y, l, r, Role::Pen);
        } else {
            sink.Span(y, l, l + 1, Role::Pen);
            sink.Span(y, r - 1, r, Role::Pen);
        }
    }
}

void ThinEllipse(SpanSink& sink, int l, int t, int r, int b, bool fill) {
    if (r <= l || b <= t) return;
    // The ellipse inscribed in the pixel edges of [l, r) x [t, b), sampled at pixel
    // centres; its outline is every pixel with a 4-neighbour outside it.
    const PointF c{(double(l) + r - 1) / 2.0, (double(t) + b - 1) / 2.0};
    const double ra = (double(r) - l) / 2.0, rb = (double(b) - t) / 2.0;
    // Only the visible rows and one row either side of them are worked out.
    const int first = std::max(t, sink.rowLo - 1), last = std::min(b - 1, sink.rowHi + 1);
    if (last < first) return;
    const int rows = last - first + 1;
    std::vector<PixelSpan> span(std::size_t(rows) + 2);
    for (int i = 0; i < rows; ++i) span[i + 1] = ToPixels(EllipseRow(c, ra, rb, first + i + kEy));
    for (int i = 1; i <= rows; ++i) {
        const int y = first + i - 1;
        if (y < sink.rowLo || y > sink.rowHi) continue;
        const PixelSpan& s = span[i];
        PixelSpan inner;
        if (!s.empty() && !span[i - 1].empty() && !span[i + 1].empty()) {
            inner.x0 = std::max({s.x0 + 1, span[i - 1].x0, span[i + 1].x0});
            inner.x1 = std::min({s.x1 - 1, span[i - 1].x1, span[i + 1].x1});
        }
        EmitRing(sink, y, s, inner, fill);
    }
}

void Capsule(SpanSink& sink, PointF a, PointF b, double width, Role role) {
    const double r = width / 2.0;
    const CapsuleRows capsule(a, b, r);
    const auto [first, last] = Rows(sink, std::min(a.y, b.y), std::max(a.y, b.y), r + 1);
    for (int y = first; y <= last; ++y) {
        if (auto iv = capsule.Row(y + kEy)) Emit(sink, y, *iv, role);
    }
}

void StrokedRectangle(SpanSink& sink, PointF a, PointF b, double width, bool fill) {
    if (fill) {
        // The pixels inside the stroke's inner edge, half its width inside the border
        // line: fill and stroke never cover the same pixel, so that a rectangle drawn
        // again over itself changes no pixel at all.
        const double half = width / 2.0;
        const auto [first, last] = Rows(sink, a.y, b.y, 0);
        for (int y = first; y <= last; ++y) {
            const double Y = y + kEy;
            if (Y > a.y + half && Y < b.y - half)
                Emit(sink, y, Interval{a.x + half, b.x - half}, Role::Brush);
        }
    }
    const PointF corners[] = {a, {b.x, a.y}, b, {a.x, b.y}};
    for (int i = 0; i < 4; ++i) Capsule(sink, corners[i], corners[(i + 1) % 4], width);
}

void StrokedEllipse(SpanSink& sink, PointF c, double ra, double rb, double width, bool fill) {
    const double half = width / 2.0;
    const auto [first, last] = Rows(sink, c.y - rb, c.y + rb, half + 1);
    for (int y = first; y <= last; ++y) {
        const double Y = y + kEy;
        const PixelSpan outer = ToPixels(EllipseRow(c, ra + half, rb + half, Y));
        const PixelSpan inner = ToPixels(EllipseRow(c, ra - half, rb - half, Y));
        EmitRing(sink, y, outer, inner, fill);
    }
}

bool NestedOutlines(MultiSpanSink& sink, PointF c, std::span<const Radii> radii, double width) {
    const double half = width / 2.0;
    const std::size_t n = radii.size();
    for (std::size_t k = 0; k + 1 < n; ++k) {
        const Radii p = radii[k], q = radii[k + 1];
        const bool grows = p.a <= q.a && p.b <= q.b;
        const bool noGap = q.a - half <= p.a + half && q.b - half <= p.b + half;
        if (!grows || !noGap) return false;
    }
    if (n == 0) return true;
    // Containment of the ellipses carries over to every row's pixels: a row of a larger
    // ellipse covers the same row of a smaller one.
    const Radii last = radii[n - 1];
    const auto inside = [&](std::size_t k, double Y) {
        return ToPixels(EllipseRow(c, radii[k].a - half, radii[k].b - half, Y));
    };
    const auto coversTheColumns = [&](PixelSpan s) {
        return s.x0 <= sink.colLo && s.x1 > sink.colHi;
    };
    const auto [first, lastRow] = Rows(sink, c.y - last.b, c.y + last.b, half + 1);
    for (int y = first; y <= lastRow; ++y) {
        const double Y = y + kEy;
        PixelSpan outside = ToPixels(EllipseRow(c, last.a + half, last.b + half, Y));
        std::size_t k = n;
        // Outlines whose part in this row lies wholly beyond the visible columns are
        // skipped: from the outside in, the first inside to cover them all.
        if (coversTheColumns(outside) && coversTheColumns(inside(n - 1, Y))) {
            std::size_t lo = 0, hi = n - 1;  // the inside of hi covers them
            while (lo < hi) {
                const std::size_t mid = (lo + hi) / 2;
                if (coversTheColumns(inside(mid, Y))) {
                    hi = mid;
                } else {
                    lo = mid + 1;
                }
            }
            k = hi;
            outside = inside(k, Y);
        }
        while (k-- > 0 && !outside.empty()) {
            const PixelSpan in = inside(k, Y);
            sink.Shape(k);
            EmitRing(sink, y, outside, in, false);
            outside = in;
        }
    }
    return true;
}

void PolygonFill(SpanSink& sink, std::span<const PointF> points) {
    const std::size_t n = points.size();
    if (n < 3) return;
    double top = points[0].y, bottom = points[0].y;
    for (const PointF& p : points) {
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    const auto [first, last] = Rows(sink, top, bottom, 0);
    std::vector<double> xs;
    for (int y = first; y <= last; ++y) {
        const double Y = y + kEy;
        xs.clear();
        for (std::size_t i = 0; i < n; ++i) {
            const PointF p = points[i], q = points[(i + 1) % n];
            if ((p.y < Y) == (q.y < Y)) continue;
            xs.push_back(p.x + (Y - p.y) * (q.x - p.x) / (q.y - p.y));
        }
        std::sort(xs.begin(), xs.end());
        for (std::size_t k = 0; k + 1 < xs.size(); k += 2) {
            Emit(sink, y, Interval{xs[k], xs[k + 1]}, Role::Brush);
        }
    }
}

// --- sinks ---

ImageSink::ImageSink(QImage& image, const QRect& clip)
    : bits_(image.bits()), stride_(image.bytesPerLine()), clip_(clip) {
    rowLo = clip.top();
    rowHi = clip.bottom();
    colLo = clip.left();
    colHi = clip.right();
}

void CopySink::Span(int y, int x0, int x1, Role role) {
    QRgb* row = Row(y, x0, x1);
    if (!row) return;
    const QRgb colour = role == Role::Pen ? pen_ : brush_;
    if (onlyChanges_) {
        // Mostly the whole span holds the colour already: one pass without a branch
        // per pixel tells, and only a span that changes is narrowed to the change.
        bool same = true;
        for (int x = x0; x < x1; ++x) same &= row[x] == colour;
        if (same) return;
        while (row[x0] == colour) ++x0;
        while (row[x1 - 1] == colour) --x1;
    }
    FillPixels(row + x0, x1 - x0, colour);
    changed_.Add(y, x0, x1);
}

PaletteSink::PaletteSink(CopySink& copy, const std::vector<QRgb>& colours)
    : copy_(copy), colours_(colours) {
    rowLo = copy.rowLo;
    rowHi = copy.rowHi;
    colLo = copy.colLo;
    colHi = copy.colHi;
}

MaskSink::MaskSink(std::vector<std::uint8_t>& mask, const QRect& area) : mask_(mask), area_(area) {
    rowLo = area.top();
    rowHi = area.bottom();
    colLo = area.left();
    colHi = area.right();
    mask_.assign(std::size_t(area.width()) * std::size_t(area.height()), 0);
}

void MaskSink::Span(int y, int x0, int x1, Role role) {
    if (y < area_.top() || y > area_.bottom()) return;
    x0 = std::max(x0, area_.left());
    x1 = std::min(x1, area_.right() + 1);
    auto* row = mask_.data() + std::size_t(y - area_.top()) * std::size_t(area_.width());
    for (int x = x0; x < x1; ++x) {
        auto& m = row[x - area_.left()];
        m = std::max(m, static_cast<std::uint8_t>(role));
    }
}

QRect MaskSink::Apply(QImage& image, QRgb pen, QRgb brush) const {
    const QRgb colour[] = {0, brush, pen};
    for (int y = area_.top(); y <= area_.bottom(); ++y) {
        auto* dst = reinterpret_cast<QRgb*>(image.scanLine(y)) + area_.left();
        const auto* row = mask_.data() + std::size_t(y - area_.top()) * std::size_t(area_.width());
        for (int i = 0; i < area_.width(); ++i) {
            if (row[i]) dst[i] = 0xFF000000u | (~(colour[row[i]] ^ dst[i]) & 0x00FFFFFFu);
        }
    }
    return area_;
}

void XorSink::Span(int y, int x0, int x1, Role role) {
    QRgb* row = Row(y, x0, x1);
    if (!row) return;
    const QRgb colour = colour_[static_cast<int>(role)];
    for (int x = x0; x < x1; ++x) row[x] = 0xFF000000u | (~(colour ^ row[x]) & 0x00FFFFFFu);
    changed_.Add(y, x0, x1);
}

BlockSink::BlockSink(SpanSink& device, double scale) : device_(device), s_(scale) {
    rowLo = int(std::floor(device.rowLo / s_));
    rowHi = int(std::floor(device.rowHi / s_));
    colLo = int(std::floor(device.colLo / s_));
    colHi = int(std::floor(device.colHi / s_));
}

void BlockSink::Span(int y, int x0, int x1, Role role) {
    const int x0d = DeviceEdge(s_, x0), x1d = DeviceEdge(s_, x1);
    for (int yd = DeviceEdge(s_, y); yd < DeviceEdge(s_, y + 1); ++yd) {
        device_.Span(yd, x0d, x1d, role);
    }
}

void RunSink::Span(int y, int x0, int, Role role) {
    const TPoint p{x0, y};
    // A run goes on with the next pixel of its role along the line; the pixels of
    // a gap that is left alone are not emitted at all.
    const auto next = [&](const Run& run) {
        return run.role == role && std::abs(p.x - run.last.x) <= 1 &&
               std::abs(p.y - run.last.y) <= 1;
    };
    if (!runs.empty() && next(runs.back())) {
        runs.back().last = p;
    } else {
        runs.push_back({p, p, role});
    }
}

}  // namespace platform::raster
