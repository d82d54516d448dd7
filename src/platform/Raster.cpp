#include "Raster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

namespace vcl::raster {

namespace {

// Samples sit a hair off the pixel centre so that no sample ever lies exactly on a
// shape's edge: every tie is decided the same way, on every screen.
constexpr double kEx = 1.0 / 1024;
constexpr double kEy = 1.0 / 2048;

struct Interval {
    double lo;
    double hi;
};

// Pixel columns x whose sample x + kEx lies strictly inside (lo, hi).
bool PixelRange(Interval iv, int& x0, int& x1) {
    if (!(iv.hi > iv.lo)) return false;
    const double lo = std::max(iv.lo, -1e9);
    const double hi = std::min(iv.hi, 1e9);
    x0 = static_cast<int>(std::floor(lo - kEx)) + 1;
    x1 = static_cast<int>(std::ceil(hi - kEx));  // exclusive
    return x1 > x0;
}

void Emit(SpanSink& sink, int y, Interval iv, Role role) {
    int x0, x1;
    if (PixelRange(iv, x0, x1)) sink.Span(y, x0, x1, role);
}

std::optional<Interval> Unite(std::optional<Interval> a, std::optional<Interval> b) {
    if (!a) return b;
    if (!b) return a;
    return Interval{std::min(a->lo, b->lo), std::max(a->hi, b->hi)};
}

std::optional<Interval> DiskRow(double cx, double cy, double r, double Y) {
    const double dy = Y - cy;
    if (std::abs(dy) >= r) return std::nullopt;
    const double h = std::sqrt(r * r - dy * dy);
    return Interval{cx - h, cx + h};
}

// Where the row Y crosses the set of points closer than r to the segment a-b.
std::optional<Interval> CapsuleRow(TPoint a, TPoint b, double r, double Y) {
    auto result = Unite(DiskRow(a.x, a.y, r, Y), DiskRow(b.x, b.y, r, Y));
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    if (len2 == 0) return result;
    const double len = std::sqrt(len2);
    const double ry = Y - a.y;
    Interval band{-1e18, 1e18};
    // Projection onto the segment between 0 and len2 (in units of len): (X-ax)*dx in
    // [-ry*dy, len2 - ry*dy].
    if (dx != 0) {
        double p = a.x + (-ry * dy) / dx, q = a.x + (len2 - ry * dy) / dx;
        band.lo = std::max(band.lo, std::min(p, q));
        band.hi = std::min(band.hi, std::max(p, q));
    } else if (ry * dy < 0 || ry * dy > len2) {
        return result;
    }
    // Distance from the line below r: (X-ax)*dy in (ry*dx - r*len, ry*dx + r*len).
    if (dy != 0) {
        double p = a.x + (ry * dx - r * len) / dy, q = a.x + (ry * dx + r * len) / dy;
        band.lo = std::max(band.lo, std::min(p, q));
        band.hi = std::min(band.hi, std::max(p, q));
    } else if (std::abs(ry * dx) >= r * len) {
        return result;
    }
    if (band.hi > band.lo) result = Unite(result, band);
    return result;
}

void Capsule(SpanSink& sink, TPoint a, TPoint b, int width) {
    const double r = width / 2.0;
    const int reach = static_cast<int>(std::ceil(r)) + 1;
    const int top = std::max(std::min(a.y, b.y) - reach, sink.rowLo);
    const int bottom = std::min(std::max(a.y, b.y) + reach, sink.rowHi);
    for (int y = top; y <= bottom; ++y) {
        if (auto iv = CapsuleRow(a, b, r, y + kEy)) Emit(sink, y, *iv, Role::Pen);
    }
}

// Half the width of an ellipse at row Y, or nothing where the row misses it.
std::optional<Interval> EllipseRow(double cx, double cy, double ra, double rb, double Y) {
    if (ra <= 0 || rb <= 0) return std::nullopt;
    const double t = (Y - cy) / rb;
    if (std::abs(t) >= 1) return std::nullopt;
    const double h = ra * std::sqrt(1 - t * t);
    return Interval{cx - h, cx + h};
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
        sink.Span(y, outer.x0, outer.x1, Role::Pen);
        return;
    }
    if (fill) sink.Span(y, inner.x0, inner.x1, Role::Brush);
    if (inner.x0 > outer.x0) sink.Span(y, outer.x0, inner.x0, Role::Pen);
    if (outer.x1 > inner.x1) sink.Span(y, inner.x1, outer.x1, Role::Pen);
}

void ThinEllipse(SpanSink& sink, int l, int t, int r, int b, bool fill) {
    // The ellipse inscribed in the pixel edges of [l, r) x [t, b), sampled at pixel
    // centres; its outline is every pixel with a 4-neighbour outside it.
    const double cx = (double(l) + r - 1) / 2.0, cy = (double(t) + b - 1) / 2.0;
    const double ra = (double(r) - l) / 2.0, rb = (double(b) - t) / 2.0;
    // Only the visible rows and one row either side of them are worked out.
    const int first = std::max(t, sink.rowLo - 1), last = std::min(b - 1, sink.rowHi + 1);
    if (last < first) return;
    const int rows = last - first + 1;
    std::vector<PixelSpan> span(rows + 2);
    for (int i = 0; i < rows; ++i) {
        span[i + 1] = ToPixels(EllipseRow(cx, cy, ra, rb, first + i + kEy));
    }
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

void Normalize(int& l, int& t, int& r, int& b) {
    if (l > r) std::swap(l, r);
    if (t > b) std::swap(t, b);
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

void WideLine(SpanSink& sink, TPoint a, TPoint b, int width) {
    Capsule(sink, a, b, width);
}

void Rectangle(SpanSink& sink, int l, int t, int r, int b, int penWidth, bool fill) {
    Normalize(l, t, r, b);
    if (r == l || b == t) return;
    if (fill && r - l > 2) {
        const int first = std::max(t + 1, sink.rowLo), last = std::min(b - 2, sink.rowHi);
        for (int y = first; y <= last; ++y) sink.Span(y, l + 1, r - 1, Role::Brush);
    }
    if (penWidth <= 1) {
        const int first = std::max(t, sink.rowLo), last = std::min(b - 1, sink.rowHi);
        for (int y = first; y <= last; ++y) {
            if (y == t || y == b - 1 || r - l <= 2) {
                sink.Span(y, l, r, Role::Pen);
            } else {
                sink.Span(y, l, l + 1, Role::Pen);
                sink.Span(y, r - 1, r, Role::Pen);
            }
        }
        return;
    }
    const TPoint corners[] = {{l, t}, {r - 1, t}, {r - 1, b - 1}, {l, b - 1}};
    for (int i = 0; i < 4; ++i) Capsule(sink, corners[i], corners[(i + 1) % 4], penWidth);
}

void Ellipse(SpanSink& sink, int l, int t, int r, int b, int penWidth, bool fill) {
    Normalize(l, t, r, b);
    if (r == l || b == t) return;
    if (penWidth <= 1) {
        ThinEllipse(sink, l, t, r, b, fill);
        return;
    }
    // The outline is centred on the ellipse through the border pixels' centres.
    const double cx = (double(l) + r - 1) / 2.0, cy = (double(t) + b - 1) / 2.0;
    const double ra = (double(r) - l - 1) / 2.0, rb = (double(b) - t - 1) / 2.0;
    const double half = penWidth / 2.0;
    const int reach = static_cast<int>(std::ceil(half)) + 1;
    const int first = std::max(t - reach, sink.rowLo), last = std::min(b + reach, sink.rowHi);
    for (int y = first; y <= last; ++y) {
        const double Y = y + kEy;
        const PixelSpan outer = ToPixels(EllipseRow(cx, cy, ra + half, rb + half, Y));
        const PixelSpan inner = ToPixels(EllipseRow(cx, cy, ra - half, rb - half, Y));
        EmitRing(sink, y, outer, inner, fill);
    }
}

void Polygon(SpanSink& sink, std::span<const TPoint> points, int penWidth, bool fill) {
    const std::size_t n = points.size();
    if (n == 0) return;
    if (fill && n >= 3) {
        int top = points[0].y, bottom = points[0].y;
        for (const TPoint& p : points) {
            top = std::min(top, p.y);
            bottom = std::max(bottom, p.y);
        }
        std::vector<double> xs;
        top = std::max(top, sink.rowLo);
        bottom = std::min(bottom, sink.rowHi);
        for (int y = top; y <= bottom; ++y) {
            const double Y = y + kEy;
            xs.clear();
            for (std::size_t i = 0; i < n; ++i) {
                const TPoint p = points[i], q = points[(i + 1) % n];
                if ((p.y < Y) == (q.y < Y)) continue;
                xs.push_back(p.x + (Y - p.y) * (q.x - p.x) / double(q.y - p.y));
            }
            std::sort(xs.begin(), xs.end());
            for (std::size_t k = 0; k + 1 < xs.size(); k += 2) {
                Emit(sink, y, Interval{xs[k], xs[k + 1]}, Role::Brush);
            }
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        const TPoint p = points[i], q = points[(i + 1) % n];
        if (penWidth <= 1) {
            ThinLine(sink, p, q, psSolid, false);
        } else {
            Capsule(sink, p, q, penWidth);
        }
    }
    if (penWidth <= 1 && n == 1) sink.Span(points[0].y, points[0].x, points[0].x + 1, Role::Pen);
}

QRect LineBounds(TPoint a, TPoint b, int width) {
    const int reach = width <= 1 ? 0 : width / 2 + 2;
    return QRect(QPoint(std::min(a.x, b.x) - reach, std::min(a.y, b.y) - reach),
                 QPoint(std::max(a.x, b.x) + reach, std::max(a.y, b.y) + reach));
}

QRect BoxBounds(int l, int t, int r, int b, int penWidth) {
    Normalize(l, t, r, b);
    const int reach = penWidth <= 1 ? 0 : penWidth / 2 + 2;
    return QRect(QPoint(l - reach, t - reach), QPoint(r - 1 + reach, b - 1 + reach));
}

QRect PointsBounds(std::span<const TPoint> points, int penWidth) {
    if (points.empty()) return {};
    QRect box(QPoint(points[0].x, points[0].y), QSize(1, 1));
    for (const TPoint& p : points) box |= QRect(QPoint(p.x, p.y), QSize(1, 1));
    const int reach = penWidth <= 1 ? 0 : penWidth / 2 + 2;
    return box.adjusted(-reach, -reach, reach, reach);
}

}  // namespace vcl::raster
