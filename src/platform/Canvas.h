// The immediate-mode canvas: draws straight into its form's backing image.
// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <initializer_list>
#include <optional>
#include <span>
#include <vector>

#include "platform/Graphics.h"
#include "platform/Raster.h"

namespace platform {

struct TResolvedFont;
class TCanvas;

// The image a form shows as its client area: what is drawn into it is on screen.
class TSurface {
  public:
    virtual ~TSurface() = default;
    // RGB32 in device pixels: on a high-density screen each logical pixel of the client
    // area covers Scale x Scale device pixels, and pictures are drawn at that density.
    QImage Image;
    double Scale = 1.0;
    // Something was drawn outside the paint cycle; the widget must show it.
    virtual void Damaged(const QRect& clientRect) = 0;
    // True while the paint cycle runs (its whole area is shown afterwards anyway).
    bool Painting = false;
};

// One outline of TCanvas::EllipseOutlines: the box as Ellipse takes it, and its colour.
struct TEllipseOutline {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    TColor color = clBlack;
};

// One drawing call as the canvas received it, for tests that check what is drawn.
struct TDrawCall {
    QString op;
    std::vector<int> args;
    QString text;
    TPen pen;
    TBrush brush;
    TFont font;
    // Texts: the width the text was given (-1: none but its canvas), the width it
    // takes as drawn, and the right edge of its canvas, all in canvas pixels.
    int room = -1;
    int width = 0;
    int right = 0;
    int height = 0;  // the text's character cell
};

// The factors a canvas scales the design lengths of a TDrawStyle by.
struct TDesignScale {
    double x = 1.0;
    double y = 1.0;
};

class TCanvas {
  public:
    TPen Pen;
    TBrush Brush;
    TFont Font;
    TPoint PenPos;
    // Set by the form for all of its canvases (TForm::SetDesignScale).
    TDesignScale DesignScale;

    // Takes pen, brush and font whole from a drawing style.
    void Use(const TDrawStyle& style);

    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void Rectangle(int x1, int y1, int x2, int y2);
    // The pixels x1 <= x < x2, y1 <= y < y2 in the brush colour, without an outline:
    // areas that share an edge meet without a gap or an overlap at every scale.
    void FillRect(int x1, int y1, int x2, int y2);
    void Ellipse(int x1, int y1, int x2, int y2);
    // Ellipse outlines in the pen's width and mode, each in its own colour and drawn over
    // the ones before it: the picture Ellipse draws for each in turn with a clear brush.
    // Wide outlines in copy mode around one centre, each at least as large as the one
    // before and without a gap to it, are worked out together, so that a pixel that
    // later outlines cover is written once, not once for each of them.
    void EllipseOutlines(std::span<const TEllipseOutline> outlines);
    void Polygon(std::span<const TPoint> points);
    void Polygon(std::initializer_list<TPoint> points) {
        Polygon(std::span<const TPoint>(points.begin(), points.size()));
    }
    void TextOut(int x, int y, const QString& text);
    // A text that may take `room` pixels from x: one that would be wider is drawn
    // condensed just enough to fit, in the same font, height, place and colour.
    void TextOut(int x, int y, const QString& text, int room);
    int TextWidth(const QString& text);
    int TextHeight(const QString& text);

    // --- platform side ---
    // Where the canvas draws: its owner's top-left corner in the client area and the
    // rectangle (client coordinates) that clips every output.
    void Bind(TSurface* surface, QPoint origin, QRect clip);
    QPoint Origin() const { return origin_; }
    // During the paint cycle output is clipped to the area being repainted as well.
    void SetPaintClip(const QRect& clientRect);
    void ClearPaintClip();
    // Colour of one pixel, in canvas coordinates (clBlack outside the image).
    TColor Pixels(int x, int y) const;

    // When set, every drawing call is appended here before it is drawn.
    std::vector<TDrawCall>* Recorder = nullptr;

  private:
    QRect EffectiveClip() const {
        if (clipKnown_ && surface_ && clipImageSize_ == surface_->Image.size()) return clipCache_;
        return ComputeClip();
    }
    QRect ComputeClip() const;
    // The normalised box of a rectangle or ellipse, or nothing when it is empty or
    // cannot show.
    std::optional<QRect> VisibleBox(int x1, int y1, int x2, int y2) const;
    // True when nothing within [l, r] x [t, b] (canvas coordinates) and `reach` pixels
    // around it can show: such a shape is not worked out at all.
    bool Outside(int l, int t, int r, int b, int reach) const {
        const QRect clip = EffectiveClip();
        const int ox = origin_.x(), oy = origin_.y();
        return clip.isEmpty() || r + ox + reach < clip.left() || l + ox - reach > clip.right() ||
               b + oy + reach < clip.top() || t + oy - reach > clip.bottom();
    }
    void Record(const char* op, std::initializer_list<int> args, const QString& text = {}) {
        if (Recorder) RecordCall(op, args, text);
    }
    void RecordCall(const char* op, std::initializer_list<int> args, const QString& text);
    // Runs `draw` on a sink in device pixels, for a shape within `bounds` (canvas
    // coordinates), in the current pen mode.
    // Shapes whose spans may overlap (a polygon's fill and outline, the joints of
    // its edges) are collected first in not-xor mode, so that each pixel is inverted
    // once.
    template <typename Draw>
    void Fill(const QRect& bounds, Draw&& draw, bool spansOverlap = true);
    // Draws a whole-pixel shape given in client coordinates, each pixel covering its
    // block of device pixels.
    template <typename Draw>
    void FillThin(const QRect& bounds, Draw&& draw);
    const TResolvedFont& CurrentFont();
    // The current font, condensed where the text would be wider than its room.
    const TResolvedFont& FittingFont(const QString& text, int room);
    void DrawText(int x, int y, const QString& text, const TResolvedFont& font, int room);
    // EllipseOutlines for outlines that nest: false, having drawn nothing, where they
    // cannot be worked out together.
    bool NestedOutlines(std::span<const TEllipseOutline> outlines);
    // The right edge of what the canvas may draw on, in canvas coordinates.
    int RightEdge() const;
    // The centre of a canvas pixel in device pixel-centre coordinates.
    raster::PointF Centre(double x, double y) const;

    TSurface* surface_ = nullptr;
    QPoint origin_;
    QRect clip_;
    QRect paintClip_;
    // The clip worked out for the image it was worked out for.
    mutable QRect clipCache_;
    mutable QSize clipImageSize_;
    mutable bool clipKnown_ = false;
    std::vector<std::uint8_t> mask_;  // scratch for not-xor shapes
    const TResolvedFont* font_ = nullptr;
    TFont fontKey_;
};

}  // namespace platform
