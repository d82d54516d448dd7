// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Controls.h"

#include <QApplication>
#include <QEvent>
#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "platform/Accessibility.h"
#include "platform/Fonts.h"
#include "platform/Forms.h"

namespace platform {

namespace {

// Works on a copy of the widget's current palette, so colours set earlier, such as a label's text
// colour, are kept. A child widget leaves its background to its parent unless autoFillBackground
// is on.
void SetBackground(QWidget* widget, TColor color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(ToRgb(color)));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// Calls back when its widget is about to be shown.
class ShowWatcher : public QObject {
  public:
    ShowWatcher(QObject* parent, std::function<void()> shown)
        : QObject(parent), shown_(std::move(shown)) {}
    bool eventFilter(QObject*, QEvent* event) override {
        // One showing can bring both events, and later showings bring Show again, so the callback
        // must stand being called repeatedly. Returning false lets the widget handle the event as
        // usual.
        if (event->type() == QEvent::Show || event->type() == QEvent::Polish) shown_();
        return false;
    }

  private:
    std::function<void()> shown_;
};

}  // namespace

// --- TControl ---

TControl::TControl() {
    auto bounds = [this] {
        // SetBounds changes the properties one by one and reports the result itself, so the
        // handler stays silent meanwhile. Otherwise BoundsChanged would see half-set rectangles.
        if (settingBounds_) return;
        const QRect old = lastBounds_;
        lastBounds_ = BoundsRect();
        BoundsChanged(old);
    };
    Left.OnChange(bounds);
    Top.OnChange(bounds);
    Width.OnChange(bounds);
    Height.OnChange(bounds);
    Visible.OnChange([this] { VisibleChanged(); });
}

void TControl::SetBounds(int left, int top, int width, int height) {
    settingBounds_ = true;
    Left = left;
    Top = top;
    Width = width;
    Height = height;
    settingBounds_ = false;
    const QRect old = lastBounds_;
    lastBounds_ = BoundsRect();
    if (old != lastBounds_) BoundsChanged(old);
}

// --- TGraphicControl ---

TGraphicControl::TGraphicControl(TForm& owner) : owner_(owner) {
    owner_.AddGraphic(this);
}

TGraphicControl::~TGraphicControl() {
    owner_.RemoveGraphic(this);
}

void TGraphicControl::Rebind() {
    // The origin makes the control draw in its own coordinates: with the control at (40, 30),
    // canvas point (0, 0) lands on client point (40, 30). The second rectangle clips output to the
    // control.
    Canvas.Bind(&static_cast<TSurface&>(owner_), BoundsRect().topLeft(), BoundsRect());
}

// A control that moves is repainted where it was and where it is once the handler
// that moved it is done: setting Left and then Top repaints two places, not three.
void TGraphicControl::BoundsChanged(const QRect& old) {
    // Done for hidden controls too, so that the canvas already has the right place when the
    // control is shown again.
    Rebind();
    if (!Visible) return;
    // Only the first move since Settled() records the old place. From (10, 10), setting Left to 50
    // and then Top to 80 keeps (10, 10) in shownAt_; the step at (50, 10) was not shown.
    if (!moved_) {
        moved_ = true;
        shownAt_ = old;
    }
    owner_.ControlMoved();
}

void TGraphicControl::VisibleChanged() {
    // Needed in both directions: a control that hides must have what lies beneath it painted over
    // its rectangle.
    owner_.Invalidate(BoundsRect());
}

void TGraphicControl::Refresh() {
    owner_.Invalidate(BoundsRect());
    owner_.Update();
}

void TGraphicControl::BringToFront() {
    owner_.RaiseGraphic(this);
    owner_.Invalidate(BoundsRect());
}

// --- TPaintBox ---

const TFont& TPaintBox::EffectiveFont() const {
    return ParentFont ? owner_.Font : Font;
}

void TPaintBox::PaintIn(const QRect& area) {
    // Before each OnPaint the canvas takes the box's font and colour; the pen stays.
    Canvas.Font = EffectiveFont();
    Canvas.Brush.Color = Color;
    Canvas.SetPaintClip(area);
    if (OnPaint) OnPaint(this);
    // Ends the limit to the repainted area, so that drawing on the canvas outside the paint cycle
    // reaches the whole box again.
    Canvas.ClearPaintClip();
}

// --- TShape ---

void TShape::PaintIn(const QRect& area) {
    Canvas.Pen = Pen;
    Canvas.Brush = Brush;
    Canvas.SetPaintClip(area);
    const int w = Width, h = Height;
    if (Shape == stCircle) {
        // The largest circle that fits, centred: for 65 x 41, d is 41, x is 12 and y is 0, so the
        // ellipse runs from (12, 0) to (53, 41).
        const int d = std::min(w, h);
        const int x = (w - d) / 2, y = (h - d) / 2;
        Canvas.Ellipse(x, y, x + d, y + d);
    } else {
        Canvas.Rectangle(0, 0, w, h);
    }
    Canvas.ClearPaintClip();
}

// --- TWinControl ---

TWinControl::~TWinControl() {
    // The widget belongs to its parent widget, which may already be gone.
}

void TWinControl::Attach(QWidget* widget) {
    widget_ = widget;
    // Bounds and visibility set before this call exist only in the properties, because the change
    // handlers skip a null widget_. Here the widget catches up with them.
    widget_->setGeometry(BoundsRect());
    widget_->setVisible(Visible);
}

void TWinControl::BoundsChanged(const QRect&) {
    if (widget_) widget_->setGeometry(BoundsRect());
}

void TWinControl::VisibleChanged() {
    if (widget_) widget_->setVisible(Visible);
}

// --- TPanel ---

TPanel::TPanel(TWidgetParent& parent) {
    frame_ = new QFrame(parent.ChildHost());
    frame_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame_->setLineWidth(1);
    Width = 185;
    Height = 41;
    Attach(frame_);
    SetColor(color_);
}

void TPanel::SetColor(TColor color) {
    // Also what ChildBackground() returns. A label on the panel reads it when it is made and in
    // SetFont, so existing labels keep their old background until then.
    color_ = color;
    // A palette made from one colour gives the bevel its lighter and darker edges.
    frame_->setPalette(QPalette(QColor::fromRgb(ToRgb(color))));
    frame_->setAutoFillBackground(true);
}

// --- TLabel ---

TLabel::TLabel(TWidgetParent& parent) : parent_(parent) {
    label_ = new QLabel(parent.ChildHost());
    label_->setTextFormat(Qt::PlainText);
    label_->setMargin(0);
    label_->setIndent(0);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetBackground(label_, parent.ChildBackground());
    Attach(label_);
}

void TLabel::SetCaption(const QString& caption) {
    caption_ = caption;
    label_->setText(caption);
    Resize();
}

void TLabel::SetFont(const TFont& font) {
    label_->setFont(WidgetFont(font));
    QPalette palette = label_->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgb(ToRgb(font.Color)));
    label_->setPalette(palette);
    SetBackground(label_, parent_.ChildBackground());
    Resize();
}

void TLabel::SetAlignment(TAlignment alignment) {
    label_->setAlignment((alignment == taCenter ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
}

// Measuring a text loads its font: a label of a window that is not shown yet is
// measured when the window first shows, which keeps the program's start quick.
void TLabel::Resize() {
    if (!AutoSize) return;
    if (!label_->window()->isVisible()) {
        if (!sizePending_) {
            sizePending_ = true;
            label_->installEventFilter(new ShowWatcher(label_, [this] {
                if (!sizePending_) return;
                // Cleared before Resize, so that a window still hidden at a Polish event can make
                // the measurement pending again. Once the label is measured, the flag makes
                // further events return at once.
                sizePending_ = false;
                Resize();
            }));
        }
        return;
    }
    sizePending_ = false;
    const QSize size = label_->sizeHint();
    Width = size.width();
    Height = size.height();
}

// --- TStatusBar ---

// Status texts are plain text: a folder named "<b>fett</b>" is shown as it is named.
QLabel* TStatusBar::NewPanel(QWidget* parent) const {
    // The constructor calls this while label_ is still null, so the bar itself becomes a
    // StatusPanel; panels made later on label_ are plain labels.
    auto* panel = parent == label_ ? new QLabel(parent) : new StatusPanel(parent);
    panel->setTextFormat(Qt::PlainText);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setIndent(3);
    panel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    panel->setAutoFillBackground(true);
    if (parent != label_ && label_) panel->setFont(label_->font());
    return panel;
}

TStatusBar::TStatusBar(TForm& owner) {
    label_ = NewPanel(owner.ChildHost());
    font_ = QApplication::font("QStatusBar");
    label_->setFont(font_);
    announcer_ = new Announcer(label_);
    Align = alBottom;
    Height = 19;
    Attach(label_);
    owner.AddStatusBar(this);
}

void TStatusBar::SetSimpleText(const QString& text) {
    text_ = text;
    label_->setText(text);
}

void TStatusBar::SetFont(const TFont& font) {
    font_ = WidgetFont(font);
    ApplyFont();
}

void TStatusBar::ScaleText(double factor) {
    // Kept from the first call, so factors do not build up: 150 becomes 225 at 1.5, then 300 at 2,
    // and 150 again at 1.
    if (secondPanelLeft_ < 0) secondPanelLeft_ = SecondPanelLeft;
    textFactor_ = factor;
    SecondPanelLeft = int(std::lround(secondPanelLeft_ * factor));
    ApplyFont();
    PlaceSecondPanel();
}

void TStatusBar::ApplyFont() {
    QFont font = font_;
    // font_ stays unscaled and each factor starts from it: 12 pixels at 1.5 give 18. QFontInfo
    // supplies the pixel size because a font given in points reports -1 for its own.
    if (textFactor_ != 1)
        font.setPixelSize(int(std::lround(QFontInfo(font_).pixelSize() * textFactor_)));
    label_->setFont(font);
    if (second_) second_->setFont(font);
    if (message_) message_->setFont(font);
}

void TStatusBar::SetSecondText(const QString& text) {
    secondText_ = text;
    if (!second_) {
        second_ = NewPanel(label_);
        PlaceSecondPanel();
        second_->show();
        // A new child widget is stacked in front of its siblings and would cover a message being
        // shown.
        if (message_) message_->raise();
    }
    second_->setText(text);
}

void TStatusBar::ShowMessage(const QString& text, int ms) {
    if (!message_) {
        message_ = NewPanel(label_);
        messageTimer_ = new QTimer(message_);
        messageTimer_->setSingleShot(true);
        QObject::connect(messageTimer_, &QTimer::timeout, message_, [this] {
            messageText_.clear();
            message_->hide();
            label_->setToolTip(QString());
        });
    }
    messageText_ = text;
    message_->setGeometry(0, 0, Width, Height);
    // Leaves out the frame and the indent on both sides and 4 spare pixels: a width of 200 with
    // frame 1 and indent 3 gives 188. A bar too narrow for any text gives 0, not a negative width.
    const int room = std::max(0, Width - 2 * message_->frameWidth() - 2 * message_->indent() - 4);
    message_->setText(message_->fontMetrics().elidedText(text, Qt::ElideMiddle, room));
    label_->setToolTip(text);
    message_->show();
    message_->raise();
    // Starting a running timer restarts it, so a message that replaces another gets its full time.
    messageTimer_->start(ms);
    announcer_->Say(text);
}

void TStatusBar::Announce(const QString& text) {
    announcer_->Say(text);
}

QString TStatusBar::Message() const {
    return messageText_;
}

void TStatusBar::BoundsChanged(const QRect& old) {
    TWinControl::BoundsChanged(old);
    PlaceSecondPanel();
    if (message_) message_->setGeometry(0, 0, Width, Height);
}

void TStatusBar::PlaceSecondPanel() {
    // SecondPanelLeft is a plain field: a new value takes effect when this next runs, on a change
    // of bounds, in ScaleText or with the first second text. At 150 in a bar 400 wide, the panel
    // is 250 wide.
    if (second_) second_->setGeometry(SecondPanelLeft, 0, Width - SecondPanelLeft, Height);
}

}  // namespace platform
