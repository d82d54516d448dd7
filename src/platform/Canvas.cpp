#include "Canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "Fonts.h"
#include "Raster.h"

namespace vcl {

namespace {

using raster::Role;

// Copy mode: spans are written into the image as they come, the pen over the brush.
class CopySink : public raster::SpanSink {
  public:
    CopySink(QImage& image, const QRect& clip, QRgb pen, QRgb brush)
        : image_(image), clip_(clip), pen_(pen), brush_(brush) {
        rowLo = clip.top();
        rowHi = clip.bottom();
    }
    void Span(int y, int x0, int x1, Role role) override {
        if (y < clip_.top() || y > clip_.bottom()) return;
        x0 = std::max(x0, clip_.left());
        x1 = std::min(x1, clip_.right() + 1);
        if (x1 <= x0) return;
        auto* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
        std::fill(row + x0, row + x1, role == Role::Pen ? pen_ : brush_);
        damage_ |= QRect(x0, y, x1 - x0, 1);
    }
    QRect Damage() const { return damage_; }

  private:
    QImage& image_;
    QRect clip_;
    QRgb pen_, brush_;
    QRect damage_;
};

// Not-xor mode: the shape is first collected in a mask, so that every pixel it covers
// is inverted exactly once, with the pen colour on the outline and the brush inside.
class MaskSink : public raster::SpanSink {
  public:
    MaskSink(std::vector<std::uint8_t>& mask, const QRect& area) : mask_(mask), area_(area) {
        rowLo = area.top();
        rowHi = area.bottom();
        mask_.assign(std::size_t(area.width()) * std::size_t(area.height()), 0);
    }
    void Span(int y, int x0, int x1, Role role) override {
        if (y < area_.top() || y > area_.bottom()) return;
        x0 = std::max(x0, area_.left());
        x1 = std::min(x1, area_.right() + 1);
        auto* row = mask_.data() + std::size_t(y - area_.top()) * std::size_t(area_.width());
        for (int x = x0; x < x1; ++x) {
            auto& m = row[x - area_.left()];
            m = std::max(m, static_cast<std::uint8_t>(role));
        }
    }
    QRect Apply(QImage& image, QRgb pen, QRgb brush) const {
        int left = area_.right() + 1, right = area_.left() - 1;
        int top = area_.bottom() + 1, bottom = area_.top() - 1;
        for (int y = area_.top(); y <= area_.bottom(); ++y) {
            auto* dst = reinterpret_cast<QRgb*>(image.scanLine(y)) + area_.left();
            const auto* row =
                mask_.data() + std::size_t(y - area_.top()) * std::size_t(area_.width());
            for (int i = 0; i < area_.width(); ++i) {
                if (!row[i]) continue;
                const QRgb c = row[i] == std::uint8_t(Role::Pen) ? pen : brush;
                dst[i] = 0xFF000000u | (~(c ^ dst[i]) & 0x00FFFFFFu);
                left = std::min(left, area_.left() + i);
                right = std::max(right, area_.left() + i);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
        return right < left ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
    }

  private:
    std::vector<std::uint8_t>& mask_;
    QRect area_;
};

}  // namespace

void TCanvas::Bind(TSurface* surface, QPoint origin, QRect clip) {
    surface_ = surface;
    origin_ = origin;
    clip_ = clip;
}

QRect TCanvas::EffectiveClip() const {
    if (!surface_) return {};
    QRect r = clip_ & surface_->Image.rect();
    if (paintClip_.isValid()) r &= paintClip_;
    return r;
}

TColor TCanvas::Pixels(int x, int y) const {
    if (!surface_) return clBlack;
    const QPoint p = origin_ + QPoint(x, y);
    if (!surface_->Image.rect().contains(p)) return clBlack;
    return FromRgb(surface_->Image.pixel(p));
}

void TCanvas::Record(const char* op, std::initializer_list<int> args, const QString& text) {
    if (!Recorder) return;
    Recorder->push_back(TDrawCall{QString::fromLatin1(op), args, text, Pen, Brush, Font});
}

// Runs a rasterizer in client coordinates in the current pen mode and shows the result.
template <typename Draw>
void TCanvas::Fill(const QRect& bounds, Draw&& draw) {
    const QRect clip = EffectiveClip();
    if (clip.isEmpty()) return;
    QImage& image = surface_->Image;
    QRect damage;
    if (Pen.Mode == pmNotXor) {
        const QRect area = bounds.translated(origin_) & clip;
        if (area.isEmpty()) return;
        MaskSink sink(mask_, area);
        draw(static_cast<raster::SpanSink&>(sink));
        damage = sink.Apply(image, ToRgb(Pen.Color), ToRgb(Brush.Color));
    } else {
        CopySink sink(image, clip, ToRgb(Pen.Color), ToRgb(Brush.Color));
        draw(static_cast<raster::SpanSink&>(sink));
        damage = sink.Damage();
    }
    if (!damage.isEmpty() && !surface_->Painting) surface_->Damaged(damage);
}

void TCanvas::MoveTo(int x, int y) {
    Record("MoveTo", {x, y});
    PenPos = {x, y};
}

void TCanvas::LineTo(int x, int y) {
    Record("LineTo", {PenPos.x, PenPos.y, x, y});
    const TPoint from{PenPos.x + origin_.x(), PenPos.y + origin_.y()};
    const TPoint to{x + origin_.x(), y + origin_.y()};
    PenPos = {x, y};
    const int width = Pen.Width;
    const TPenStyle style = width <= 1 ? Pen.Style : psSolid;
    const bool gapsFilled = Brush.Style == bsSolid;
    // Bounds are relative to the canvas; Fill moves them to the client area.
    const QRect bounds = raster::LineBounds(from, to, width).translated(-origin_);
    Fill(bounds, [&](raster::SpanSink& sink) {
        if (width <= 1) {
            raster::ThinLine(sink, from, to, style, gapsFilled);
        } else {
            raster::WideLine(sink, from, to, width);
        }
    });
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    Record("Rectangle", {x1, y1, x2, y2});
    const QPoint o = origin_;
    const bool fill = Brush.Style == bsSolid;
    const int width = Pen.Width;
    Fill(raster::BoxBounds(x1, y1, x2, y2, width), [&](raster::SpanSink& sink) {
        raster::Rectangle(sink, x1 + o.x(), y1 + o.y(), x2 + o.x(), y2 + o.y(), width, fill);
    });
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    Record("Ellipse", {x1, y1, x2, y2});
    const QPoint o = origin_;
    const bool fill = Brush.Style == bsSolid;
    const int width = Pen.Width;
    Fill(raster::BoxBounds(x1, y1, x2, y2, width), [&](raster::SpanSink& sink) {
        raster::Ellipse(sink, x1 + o.x(), y1 + o.y(), x2 + o.x(), y2 + o.y(), width, fill);
    });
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
    std::vector<TPoint> moved(points.begin(), points.end());
    for (TPoint& p : moved) p = {p.x + origin_.x(), p.y + origin_.y()};
    const bool fill = Brush.Style == bsSolid;
    const int width = Pen.Width;
    Fill(raster::PointsBounds(points, width),
         [&](raster::SpanSink& sink) { raster::Polygon(sink, moved, width, fill); });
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
    return QFontMetrics(CurrentFont().font).horizontalAdvance(text);
}

int TCanvas::TextHeight(const QString&) {
    return CurrentFont().cellHeight;
}

void TCanvas::TextOut(int x, int y, const QString& text) {
    Record("TextOut", {x, y}, text);
    const TResolvedFont& font = CurrentFont();
    const int advance = QFontMetrics(font.font).horizontalAdvance(text);
    PenPos = {x + advance, y};
    const QRect clip = EffectiveClip();
    if (clip.isEmpty()) return;
    const QPoint at = origin_ + QPoint(x, y);
    const QRect cell(at, QSize(advance, font.cellHeight));
    QImage& image = surface_->Image;
    if (Brush.Style == bsSolid) {
        const QRect box = cell & clip;
        const QRgb brush = ToRgb(Brush.Color);
        for (int row = box.top(); row <= box.bottom(); ++row) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
            std::fill(line + box.left(), line + box.right() + 1, brush);
        }
    }
    {
        QPainter painter(&image);
        painter.setClipRect(clip);
        painter.setFont(font.font);
        painter.setPen(QColor::fromRgb(ToRgb(Font.Color)));
        painter.drawText(QPoint(at.x(), at.y() + font.ascent), text);
    }
    // Glyphs may overhang their cell by a pixel or two.
    const QRect damage = cell.adjusted(-3, 0, 3, 0) & clip;
    if (!damage.isEmpty() && !surface_->Painting) surface_->Damaged(damage);
}

}  // namespace vcl
