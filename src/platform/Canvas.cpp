// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include "platform/Fonts.h"
#include "platform/Pictures.h"
#include "platform/Raster.h"
#include "platform/TextCache.h"

namespace platform {

namespace {

using raster::BlockSink;
using raster::CopySink;
using raster::DeviceEdge;
using raster::MaskSink;
using raster::PaletteSink;
using raster::PointF;
using raster::Role;
using raster::RunSink;
using raster::XorSink;

QRect ToDevice(double s, const QRect& r) {
    if (r.isEmpty()) return {};
    if (s == 1.0) return r;
    return QRect(QPoint(DeviceEdge(s, r.left()), DeviceEdge(s, r.top())),
                 QPoint(DeviceEdge(s, r.right() + 1) - 1, DeviceEdge(s, r.bottom() + 1) - 1));
}

QRect ToLogical(double s, const QRect& r) {
    if (r.isEmpty() || s == 1.0) return r;
    return QRect(
        QPoint(int(std::floor(r.left() / s)), int(std::floor(r.top() / s))),
        QPoint(int(std::ceil((r.right() + 1) / s)) - 1, int(std::ceil((r.bottom() + 1) / s)) - 1));
}

// At a whole-number scale every logical pixel is a block of device pixels of one size.
// At a fractional scale the blocks are one or two device pixels in turn, so that a
// one-pixel line spread over them would change its width along its length; there
// shapes are worked out at the device's resolution instead, every pen a whole number
// of device pixels wide.
bool WholeScale(double s) {
    return s == std::floor(s);
}

double DeviceWidth(int penWidth, double s) {
    const double width = std::max(penWidth, 1) * s;
    return WholeScale(s) ? width : std::max(1.0, std::round(width));
}

QRect Bounds(int l, int t, int r, int b, int penWidth) {
    const int reach = penWidth <= 1 ? 0 : penWidth / 2 + 2;
    return QRect(QPoint(std::min(l, r) - reach, std::min(t, b) - reach),
                 QPoint(std::max(l, r) + reach, std::max(t, b) + reach));
}

}  // namespace

void TCanvas::Bind(TSurface* surface, QPoint origin, QRect clip) {
    surface_ = surface;
    origin_ = origin;
    clip_ = clip;
    clipKnown_ = false;
}

QRect TCanvas::ComputeClip() const {
    if (!surface_) return {};
    QRect r = clip_ & ToLogical(surface_->Scale, surface_->Image.rect());
    if (paintClip_.isValid()) r &= paintClip_;
    clipCache_ = r;
    clipImageSize_ = surface_->Image.size();
    clipKnown_ = true;
    return r;
}

void TCanvas::SetPaintClip(const QRect& clientRect) {
    paintClip_ = clientRect;
    clipKnown_ = false;
}

void TCanvas::ClearPaintClip() {
    paintClip_ = QRect();
    clipKnown_ = false;
}

TColor TCanvas::Pixels(int x, int y) const {
    if (!surface_) return clBlack;
    const double s = surface_->Scale;
    const QPoint p(DeviceEdge(s, origin_.x() + x), DeviceEdge(s, origin_.y() + y));
    if (!surface_->Image.rect().contains(p)) return clBlack;
    return FromRgb(surface_->Image.pixel(p));
}

void TCanvas::RecordCall(const char* op, std::initializer_list<int> args, const QString& text) {
    Recorder->push_back(TDrawCall{QString::fromLatin1(op), args, text, Pen, Brush, Font});
}

template <typename Draw>
void TCanvas::Fill(const QRect& bounds, Draw&& draw, bool spansOverlap) {
    const QRect clip = EffectiveClip();
    if (clip.isEmpty()) return;
    // Shapes wholly outside the clip cost nothing more than this test.
    if (!bounds.translated(origin_).adjusted(-2, -2, 2, 2).intersects(clip)) return;
    const double s = surface_->Scale;
    const QRect deviceClip = ToDevice(s, clip);
    QImage& image = surface_->Image;
    QRect damage;
    if (Pen.Mode == pmNotXor && !spansOverlap) {
        // The rows of a small moving shape are seldom in the cache: asked for all at
        // once, they arrive together rather than one after the other.
        const QRect area = ToDevice(s, bounds.translated(origin_)) & deviceClip;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            __builtin_prefetch(row + area.left(), 1);
            __builtin_prefetch(row + area.right(), 1);
        }
        XorSink sink(image, deviceClip, ToRgb(Pen.Color), ToRgb(Brush.Color));
        draw(static_cast<raster::SpanSink&>(sink));
        damage = sink.Damage();
    } else if (Pen.Mode == pmNotXor) {
        const QRect area =
            ToDevice(s, bounds.translated(origin_)).adjusted(-2, -2, 2, 2) & deviceClip;
        if (area.isEmpty()) return;
        MaskSink sink(mask_, area);
        draw(static_cast<raster::SpanSink&>(sink));
        damage = sink.Apply(image, ToRgb(Pen.Color), ToRgb(Brush.Color));
    } else {
        CopySink sink(image, deviceClip, ToRgb(Pen.Color), ToRgb(Brush.Color), !surface_->Painting);
        draw(static_cast<raster::SpanSink&>(sink));
        damage = sink.Damage();
    }
    if (!damage.isEmpty() && !surface_->Painting) surface_->Damaged(ToLogical(s, damage));
}

template <typename Draw>
void TCanvas::FillThin(const QRect& bounds, Draw&& draw) {
    const double s = surface_ ? surface_->Scale : 1.0;
    Fill(bounds, [&](raster::SpanSink& device) {
        if (s == 1.0) {
            draw(device);
        } else {
            BlockSink blocks(device, s);
            draw(static_cast<raster::SpanSink&>(blocks));
        }
    });
}

void TCanvas::Use(const TDrawStyle& style) {
    const auto length = [this](TLength l) { return l.In(DesignScale.x, DesignScale.y); };
    Pen.Color = style.pen.color;
    Pen.Width = length(style.pen.width);
    Pen.Style = style.pen.style;
    Pen.Mode = style.pen.mode;
    Brush.Color = style.brush.color;  // makes the brush solid: its style comes after
    Brush.Style = style.brush.style;
    if (Font.Name != QLatin1String(style.font.name))
        Font.Name = QString::fromLatin1(style.font.name);
    Font.Height = length(style.font.height);
    Font.Color = style.font.color;
    Font.Style = style.font.style;
}

void TCanvas::MoveTo(int x, int y) {
    Record("MoveTo", {x, y});
    PenPos = {x, y};
}

void TCanvas::LineTo(int x, int y) {
    Record("LineTo", {PenPos.x, PenPos.y, x, y});
    const TPoint from = PenPos, to{x, y};
    PenPos = to;
    if (!surface_) return;
    const int reach = Pen.Width <= 1 ? 2 : Pen.Width / 2 + 4;
    if (Outside(std::min(from.x, to.x), std::min(from.y, to.y), std::max(from.x, to.x),
                std::max(from.y, to.y), reach)) {
        return;
    }
    const QRect bounds = Bounds(from.x, from.y, to.x, to.y, Pen.Width);
    const QPoint o = origin_;
    const double s = surface_->Scale, width = DeviceWidth(Pen.Width, s);
    const bool gapsFilled = Brush.Style == bsSolid;
    if (Pen.Width <= 1 && WholeScale(s)) {
        const TPenStyle style = Pen.Style;
        FillThin(bounds, [&](raster::SpanSink& sink) {
            raster::ThinLine(sink, {from.x + o.x(), from.y + o.y()}, {to.x + o.x(), to.y + o.y()},
                             style, gapsFilled);
        });
        return;
    }
    if (Pen.Width <= 1) {
        // The runs of the line's pixels (three on, three off for a dotted pen), each a
        // line of the device width between the centres of its first and last pixel, so
        // that the dots keep their places; the gaps first, the pen over them.
        RunSink pixels;
        raster::ThinLine(pixels, from, to, Pen.Style, gapsFilled);
        Fill(bounds, [&](raster::SpanSink& sink) {
            for (const Role role : {Role::Brush, Role::Pen}) {
                for (const RunSink::Run& run : pixels.runs) {
                    if (run.role != role) continue;
                    raster::Capsule(sink, Centre(run.first.x, run.first.y),
                                    Centre(run.last.x, run.last.y), width, role);
                }
            }
        });
        return;
    }
    Fill(bounds, [&](raster::SpanSink& sink) {
        raster::Capsule(sink, Centre(from.x, from.y), Centre(to.x, to.y), width);
    });
}

raster::PointF TCanvas::Centre(double x, double y) const {
    const double s = surface_ ? surface_->Scale : 1.0;
    return {s * (x + origin_.x()) + (s - 1) / 2, s * (y + origin_.y()) + (s - 1) / 2};
}

std::optional<QRect> TCanvas::VisibleBox(int x1, int y1, int x2, int y2) const {
    if (!surface_) return std::nullopt;
    const int l = std::min(x1, x2), r = std::max(x1, x2);
    const int t = std::min(y1, y2), b = std::max(y1, y2);
    if (r == l || b == t || Outside(l, t, r, b, Pen.Width / 2 + 4)) return std::nullopt;
    return QRect(QPoint(l, t), QPoint(r, b));  // right and bottom as given: exclusive
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    Record("Rectangle", {x1, y1, x2, y2});
    const auto box = VisibleBox(x1, y1, x2, y2);
    if (!box) return;
    const int l = box->left(), t = box->top(), r = box->right(), b = box->bottom();
    const bool fill = Brush.Style == bsSolid;
    const QRect bounds = Bounds(l, t, r, b, Pen.Width);
    const QPoint o = origin_;
    const double s = surface_->Scale;
    if (Pen.Width <= 1 && WholeScale(s)) {
        FillThin(bounds, [&](raster::SpanSink& sink) {
            raster::ThinRectangle(sink, l + o.x(), t + o.y(), r + o.x(), b + o.y(), fill);
        });
        return;
    }
    const double width = DeviceWidth(Pen.Width, s);
    Fill(bounds, [&](raster::SpanSink& sink) {
        raster::StrokedRectangle(sink, Centre(l, t), Centre(r - 1, b - 1), width, fill);
    });
}

void TCanvas::FillRect(int x1, int y1, int x2, int y2) {
    Record("FillRect", {x1, y1, x2, y2});
    if (!surface_ || x2 <= x1 || y2 <= y1) return;
    const QRect logical(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1));
    const QRect device = ToDevice(surface_->Scale, logical.translated(origin_));
    Fill(logical, [&](raster::SpanSink& sink) {
        for (int y = device.top(); y <= device.bottom(); ++y)
            sink.Span(y, device.left(), device.right() + 1, raster::Role::Brush);
    });
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    Record("Ellipse", {x1, y1, x2, y2});
    const auto box = VisibleBox(x1, y1, x2, y2);
    if (!box) return;
    const int l = box->left(), t = box->top(), r = box->right(), b = box->bottom();
    const bool fill = Brush.Style == bsSolid;
    const double s = surface_->Scale;
    const QRect bounds = Bounds(l, t, r, b, Pen.Width);
    if (Pen.Width <= 1 && s == 1.0) {
        const QPoint o = origin_;
        Fill(
            bounds,
            [&](raster::SpanSink& sink) {
                raster::ThinEllipse(sink, l + o.x(), t + o.y(), r + o.x(), b + o.y(), fill);
            },
            false);
        return;
    }
    // The outline is centred on the ellipse through the border pixels' centres.
    const PointF centre = Centre((double(l) + r - 1) / 2, (double(t) + b - 1) / 2);
    const double ra = s * (double(r) - l - 1) / 2, rb = s * (double(b) - t - 1) / 2;
    const double width = DeviceWidth(Pen.Width, s);
    Fill(
        bounds,
        [&](raster::SpanSink& sink) { raster::StrokedEllipse(sink, centre, ra, rb, width, fill); },
        false);
}

void TCanvas::EllipseOutlines(std::span<const TEllipseOutline> outlines) {
    const TColor pen = Pen.Color;
    const TBrushStyle brush = std::exchange(Brush.Style, bsClear);
    for (const TEllipseOutline& o : outlines) {
        Pen.Color = o.color;
        Record("Ellipse", {o.x1, o.y1, o.x2, o.y2});
    }
    if (!NestedOutlines(outlines)) {
        // Recorded above already.
        std::vector<TDrawCall>* recorder = std::exchange(Recorder, nullptr);
        for (const TEllipseOutline& o : outlines) {
            Pen.Color = o.color;
            Ellipse(o.x1, o.y1, o.x2, o.y2);
        }
        Recorder = recorder;
    }
    Pen.Color = pen;
    Brush.Style = brush;
}

bool TCanvas::NestedOutlines(std::span<const TEllipseOutline> outlines) {
    if (!surface_ || Pen.Mode != pmCopy) return false;
    const double s = surface_->Scale;
    // A one-pixel outline on whole pixels is no stroke of a width (Ellipse).
    if (Pen.Width <= 1 && s == 1.0) return false;
    const double width = DeviceWidth(Pen.Width, s);
    std::optional<PointF> centre;
    std::vector<raster::Radii> radii;
    std::vector<QRgb> colours;
    for (const TEllipseOutline& o : outlines) {
        // As Ellipse, an outline that cannot show is not drawn at all.
        const auto box = VisibleBox(o.x1, o.y1, o.x2, o.y2);
        if (!box) continue;
        const int l = box->left(), t = box->top(), r = box->right(), b = box->bottom();
        const PointF c = Centre((double(l) + r - 1) / 2, (double(t) + b - 1) / 2);
        if (centre && (centre->x != c.x || centre->y != c.y)) return false;
        centre = c;
        radii.push_back({s * (double(r) - l - 1) / 2, s * (double(b) - t - 1) / 2});
        colours.push_back(ToRgb(o.color));
    }
    if (!centre) return true;
    QImage& image = surface_->Image;
    const QRect clip = ToDevice(s, EffectiveClip()) & image.rect();
    if (clip.isEmpty()) return true;
    CopySink copy(image, clip, 0, 0, !surface_->Painting);
    PaletteSink sink(copy, colours);
    if (!raster::NestedOutlines(sink, *centre, radii, width)) return false;
    if (!copy.Damage().isEmpty() && !surface_->Painting)
        surface_->Damaged(ToLogical(s, copy.Damage()));
    return true;
}

void TCanvas::Polygon(std::span<const TPoint> points) {
    if (Recorder) {
        std::vector<int> args;
        for (const TPoint& p : points) {
            args.push_back(p.x);
            args.push_back(p.y);
        }
        Recorder->push_back(TDrawCall{QStringLiteral("Polygon"), args, {}, Pen, Brush, Font});
    }
    if (!surface_ || points.empty()) return;
    int l = points[0].x, r = l, t = points[0].y, b = t;
    for (const TPoint& p : points) {
        l = std::min(l, p.x);
        r = std::max(r, p.x);
        t = std::min(t, p.y);
        b = std::max(b, p.y);
    }
    const int reach = Pen.Width <= 1 ? 0 : Pen.Width / 2 + 2;
    if (Outside(l, t, r, b, reach + 2)) return;
    const QRect bounds(QPoint(l - reach, t - reach), QPoint(r + reach, b + reach));
    std::vector<PointF> centres;
    centres.reserve(points.size());
    for (const TPoint& p : points) centres.push_back(Centre(p.x, p.y));
    const bool fill = Brush.Style == bsSolid;
    const QPoint o = origin_;
    const std::size_t n = points.size();
    const double s = surface_->Scale;
    const bool blocks = Pen.Width <= 1 && WholeScale(s);
    const double width = DeviceWidth(Pen.Width, s);
    // One mask for fill and outline, so that a not-xor polygon inverts each pixel once.
    Fill(bounds, [&](raster::SpanSink& sink) {
        if (fill) raster::PolygonFill(sink, centres);
        if (!blocks) {
            for (std::size_t i = 0; i < n; ++i)
                raster::Capsule(sink, centres[i], centres[(i + 1) % n], width);
            return;
        }
        BlockSink blockSink(sink, s);
        raster::SpanSink& target = s == 1.0 ? sink : static_cast<raster::SpanSink&>(blockSink);
        for (std::size_t i = 0; i < n; ++i) {
            const TPoint p = points[i], q = points[(i + 1) % n];
            raster::ThinLine(target, {p.x + o.x(), p.y + o.y()}, {q.x + o.x(), q.y + o.y()},
                             psSolid, false);
        }
        if (n == 1)
            target.Span(points[0].y + o.y(), points[0].x + o.x(), points[0].x + o.x() + 1,
                        Role::Pen);
    });
}

const TResolvedFont& TCanvas::CurrentFont() {
    if (!font_ || fontKey_.Name != Font.Name || fontKey_.Height != Font.Height ||
        fontKey_.Style != Font.Style) {
        font_ = &ResolveFont(Font);
        fontKey_ = Font;
    }
    return *font_;
}

int TCanvas::TextWidth(const QString& text) {
    return TextAdvance(CurrentFont(), text);
}

int TCanvas::TextHeight(const QString&) {
    return CurrentFont().cellHeight;
}

// The text cell is filled with the brush when it is solid; the glyphs are blended in
// the font colour over whatever is beneath.
void TCanvas::TextOut(int x, int y, const QString& text) {
    DrawText(x, y, text, CurrentFont(), -1);
}

void TCanvas::TextOut(int x, int y, const QString& text, int room) {
    DrawText(x, y, text, FittingFont(text, room), room);
}

int TCanvas::RightEdge() const {
    if (clip_.isValid()) return clip_.right() + 1 - origin_.x();
    return surface_ ? int(surface_->Image.width() / surface_->Scale) - origin_.x() : 0;
}

const TResolvedFont& TCanvas::FittingFont(const QString& text, int room) {
    const TResolvedFont& upright = CurrentFont();
    const int width = TextAdvance(upright, text);
    if (width <= room || room <= 0) return upright;
    // Glyph advances are whole pixels, so the width shrinks a little unevenly with
    // the stretch: start just above the proportional guess and step down.
    constexpr int kNarrowest = 50;
    for (int stretch = std::min(99, 100 * room / width + 2); stretch > kNarrowest; --stretch) {
        const TResolvedFont& condensed = ResolveFont(Font, stretch);
        if (TextAdvance(condensed, text) <= room) return condensed;
    }
    return ResolveFont(Font, kNarrowest);
}

void TCanvas::DrawText(int x, int y, const QString& text, const TResolvedFont& font, int room) {
    if (Recorder) {
        Record("TextOut", {x, y}, text);
        TDrawCall& call = Recorder->back();
        call.room = room;
        call.width = TextAdvance(font, text);
        call.right = RightEdge();
        call.height = font.cellHeight;
    }
    const double s = surface_ ? surface_->Scale : 1.0;
    const QPoint at = origin_ + QPoint(x, y);
    const QRect clip = EffectiveClip();
    // Text far outside the clip is not even laid out.
    const QRect reach = QRect(at, QSize(1 << 14, font.cellHeight)).adjusted(-8, -8, 8, 8);
    if (clip.isEmpty() || !reach.intersects(clip)) {
        PenPos = {x + TextAdvance(font, text), y};
        return;
    }
    const TRenderedText& rendered = RenderText(font, text, s);
    PenPos = {x + rendered.advance, y};
    QImage& image = surface_->Image;
    const QRect deviceClip = ToDevice(s, clip);
    const QPoint corner(DeviceEdge(s, at.x() - rendered.margin),
                        DeviceEdge(s, at.y() - rendered.margin));
    const QRgb ink = ToRgb(Font.Color);
    uchar* const bits = image.bits();
    const std::ptrdiff_t stride = image.bytesPerLine();
    // Outside the paint cycle only the pixels that change are sent to the screen: a
    // label an animation draws again on every tick costs nothing there.
    raster::ChangedBox changed;
    const auto blend = [&](const std::vector<TRenderedText::Ink>& pixels) {
        for (const TRenderedText::Ink& p : pixels) {
            const QPoint d = corner + QPoint(p.x, p.y);
            if (!deviceClip.contains(d)) continue;
            QRgb& pixel = reinterpret_cast<QRgb*>(bits + std::ptrdiff_t(d.y()) * stride)[d.x()];
            const QRgb blended = BlendInk(pixel, ink, p.a);
            if (blended == pixel) continue;
            pixel = blended;
            changed.Add(d.y(), d.x(), d.x() + 1);
        }
    };
    if (Brush.Style == bsSolid) {
        // The cell covers the device pixels of the logical cell exactly: where the
        // rendered cell falls a pixel short of them (a fractional scale), the brush
        // fills in, and where it reaches a pixel beyond, it is cut.
        const QImage& cell = rendered.OnSolid(Font.Color, Brush.Color);
        const QPoint cellCorner = corner + rendered.cell.topLeft();
        const QRect renderedCell(cellCorner, rendered.cell.size());
        const QRect exact = ToDevice(s, QRect(at, QSize(rendered.advance, font.cellHeight)));
        const QRect box = exact & deviceClip;
        const QRgb brush = ToRgb(Brush.Color);
        const auto put = [&](QRgb* to, int row, int x0, int x1, const QRgb* from) {
            if (x1 <= x0) return;
            const auto same = [&](int x) { return to[x] == (from ? from[x] : brush); };
            if (from && std::memcmp(to + x0, from + x0, sizeof(QRgb) * std::size_t(x1 - x0)) == 0)
                return;
            while (x0 < x1 && same(x0)) ++x0;
            while (x1 > x0 && same(x1 - 1)) --x1;
            if (x0 == x1) return;
            if (from) {
                std::copy(from + x0, from + x1, to + x0);
            } else {
                FillPixels(to + x0, x1 - x0, brush);
            }
            changed.Add(row, x0, x1);
        };
        for (int row = box.top(); row <= box.bottom(); ++row) {
            auto* to = reinterpret_cast<QRgb*>(bits + std::ptrdiff_t(row) * stride);
            const int x0 = box.left(), x1 = box.right() + 1;
            if (row < renderedCell.top() || row > renderedCell.bottom()) {
                put(to, row, x0, x1, nullptr);
                continue;
            }
            const auto* from =
                reinterpret_cast<const QRgb*>(cell.constScanLine(row - cellCorner.y())) -
                cellCorner.x();
            const int c0 = std::clamp(renderedCell.left(), x0, x1);
            const int c1 = std::clamp(renderedCell.right() + 1, c0, x1);
            put(to, row, x0, c0, nullptr);
            put(to, row, c0, c1, from);
            put(to, row, c1, x1, nullptr);
        }
    } else {
        blend(rendered.inside);
    }
    blend(rendered.outside);
    if (!changed.Empty() && !surface_->Painting) surface_->Damaged(ToLogical(s, changed.Rect()));
}

}  // namespace platform
