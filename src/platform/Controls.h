// Controls of a form: paint boxes and shapes drawn on the form's canvas, and panels,
// labels and status bars that are widgets of their own in front of it.
// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <functional>

#include "platform/Canvas.h"
#include "platform/Graphics.h"
#include "platform/Property.h"

class QLabel;
class QTimer;
class QFrame;
class QWidget;

namespace platform {

class Announcer;

class TForm;

using TNotifyEvent = std::function<void(TObject* Sender)>;
using TShiftState = int;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
enum TMouseButton { mbLeft, mbRight, mbMiddle };
using TMouseEvent =
    std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;

enum TAlign { alNone, alClient, alBottom };
enum TAlignment { taLeftJustify, taCenter };

class TControl : public TObject {
  public:
    TProperty<int> Left;
    TProperty<int> Top;
    TProperty<int> Width;
    TProperty<int> Height;
    TProperty<bool> Visible{true};
    TAlign Align = alNone;

    QRect BoundsRect() const { return QRect(Left, Top, Width, Height); }
    void SetBounds(int left, int top, int width, int height);

  protected:
    TControl();
    virtual void BoundsChanged(const QRect& old) = 0;
    virtual void VisibleChanged() = 0;

  private:
    QRect lastBounds_;
    bool settingBounds_ = false;
};

// A control without a window: it paints itself onto its form's canvas, in z-order,
// whenever the part of the form beneath it is repainted.
class TGraphicControl : public TControl {
  public:
    ~TGraphicControl() override;
    TCanvas Canvas;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;

    // Repaints this control's rectangle now: window colour, the form's OnPaint, then
    // the controls over it in z-order.
    void Refresh();
    // Moves the control to the top of its form's z-order.
    void BringToFront();

    // --- platform side ---
    virtual void PaintIn(const QRect& area) = 0;
    void Rebind();
    // Where the control was when it was last shown, while it has moved since.
    QRect ShownAt() const { return shownAt_; }
    bool Moved() const { return moved_; }
    void Settled() { moved_ = false; }

  protected:
    explicit TGraphicControl(TForm& owner);
    void BoundsChanged(const QRect& old) override;
    void VisibleChanged() override;
    TForm& owner_;

  private:
    QRect shownAt_;
    bool moved_ = false;
};

class TPaintBox : public TGraphicControl {
  public:
    explicit TPaintBox(TForm& owner) : TGraphicControl(owner) {}
    TColor Color = clBtnFace;
    // A paint box uses its form's font unless ParentFont is switched off.
    bool ParentFont = true;
    TFont Font;
    TNotifyEvent OnPaint;

    const TFont& EffectiveFont() const;
    void PaintIn(const QRect& area) override;
};

enum TShapeType { stRectangle, stCircle };

class TShape : public TGraphicControl {
  public:
    explicit TShape(TForm& owner) : TGraphicControl(owner) {
        Width = 65;
        Height = 65;
    }
    TShapeType Shape = stRectangle;
    TPen Pen;
    TBrush Brush;
    void PaintIn(const QRect& area) override;
};

// Parent of windowed controls: a form's client area or a panel.
class TWidgetParent {
  public:
    virtual ~TWidgetParent() = default;
    virtual QWidget* ChildHost() = 0;
    virtual TColor ChildBackground() const = 0;
};

class TWinControl : public TControl {
  public:
    ~TWinControl() override;
    QWidget* Widget() const { return widget_; }

  protected:
    void Attach(QWidget* widget);
    void BoundsChanged(const QRect& old) override;
    void VisibleChanged() override;
    QWidget* widget_ = nullptr;
};

// A panel with a one-pixel raised bevel and no caption.
class TPanel : public TWinControl, public TWidgetParent {
  public:
    explicit TPanel(TWidgetParent& parent);
    void SetColor(TColor color);
    TColor Color() const { return color_; }
    QWidget* ChildHost() override { return widget_; }
    TColor ChildBackground() const override { return color_; }

  private:
    QFrame* frame_;
    TColor color_ = 0xC0C0C0;
};

// One line of text on its parent's colour; it sizes itself to its text when AutoSize
// is on and the caption or font is set.
class TLabel : public TWinControl {
  public:
    explicit TLabel(TWidgetParent& parent);
    void SetCaption(const QString& caption);
    void SetFont(const TFont& font);
    void SetAlignment(TAlignment alignment);
    bool AutoSize = true;
    QString Caption() const { return caption_; }

  private:
    void Resize();
    TWidgetParent& parent_;
    QLabel* label_;
    QString caption_;
    bool sizePending_ = false;
};

// A status bar with one simple panel, along the bottom of its form's client area.
class TStatusBar : public TWinControl {
  public:
    explicit TStatusBar(TForm& owner);
    void SetSimpleText(const QString& text);
    QString SimpleText() const { return text_; }
    // The status bar uses the desktop's status bar font unless a font is given.
    void SetFont(const TFont& font);
    // Its text `factor` times as large as its font says, and the second panel as many
    // times farther right (projector mode: the bar grows with the lesson).
    void ScaleText(double factor);
    // A second panel right of the first, from SecondPanelLeft to the bar's right end;
    // it appears with its first text.
    void SetSecondText(const QString& text);
    QString SecondText() const { return secondText_; }
    int SecondPanelLeft = 150;
    // A message across the whole bar, in front of the panels, for `ms` milliseconds;
    // then the panels show again. A message too long for the bar is shortened in its
    // middle, where a path is least needed; the whole of it is the bar's tool tip. A
    // screen reader speaks it.
    void ShowMessage(const QString& text, int ms);
    // The message shown now, or nothing.
    QString Message() const;
    // Says a short notice through a screen reader (nothing on the screen).
    void Announce(const QString& text);
    const Announcer& Notices() const { return *announcer_; }

  protected:
    void BoundsChanged(const QRect& old) override;

  private:
    void PlaceSecondPanel();
    QLabel* NewPanel(QWidget* parent) const;
    void ApplyFont();
    QFont font_;
    double textFactor_ = 1;
    int secondPanelLeft_ = -1;  // SecondPanelLeft before scaling
    QLabel* label_ = nullptr;
    QLabel* second_ = nullptr;
    QLabel* message_ = nullptr;
    Announcer* announcer_ = nullptr;
    QTimer* messageTimer_ = nullptr;
    QString text_;
    QString secondText_;
    QString messageText_;
};

}  // namespace platform
