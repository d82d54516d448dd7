// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Forms.h"

#include "platform/Application.h"

#include <QAccessible>
#include <QApplication>
#include <QBackingStore>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/Accessibility.h"
#include "platform/Pictures.h"
#include "platform/TextCache.h"

namespace platform {

// One display frame.
constexpr qint64 kFrameMs = 16;
// Rows of a picture that the window's own thread copies to the screen at a time.
constexpr int kBandRows = 64;

TScreen Screen;

// The top-level widget: the menu bar above the client area.
class FormWindow : public QWidget {
  public:
    explicit FormWindow(TForm& form) : form_(form) {
        flushTimer.setSingleShot(true);
        QObject::connect(&flushTimer, &QTimer::timeout, [this] { form_.FlushDamage(); });
    }
    QTimer flushTimer;
    QElapsedTimer sinceFlush;
    // Made when the window is first shown: most windows of the program are never
    // opened in a session, and a menu bar is the costliest part of an empty window.
    QMenuBar* menuBar = nullptr;
    QMenuBar* MakeMenuBar() {
        if (!menuBar) {
            menuBar = new QMenuBar(this);
            menuBar->setNativeMenuBar(false);
        }
        return menuBar;
    }
    QWidget* client = nullptr;
    QMargins appliedMargins;

    // The window buffer whose memory is committed: each new one once, before the
    // first picture is copied into it.
    void CommitBuffer() {
        QBackingStore* store = backingStore();
        QPaintDevice* device = store ? store->paintDevice() : nullptr;
        if (!device || device->devType() != QInternal::Image) return;
        const auto* buffer = static_cast<const QImage*>(device);
        if (buffer->constBits() == committedBuffer_) return;
        committedBuffer_ = buffer->constBits();
        CommitPictureMemory(*buffer);
    }

    // Qt keeps the native window and its backing store (a full-size picture in shared
    // memory) while a window is only hidden; only destroying the native window lets
    // them go. Showing the window creates them anew. The window is often hidden by an
    // event it is still handling (Esc, the close box), so this waits until that event
    // is done.
    void ReleaseNativeWindowSoon() {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (isHidden() && testAttribute(Qt::WA_WState_Created)) {
                    destroy();
                    committedBuffer_ = nullptr;
                }
            },
            Qt::QueuedConnection);
    }

    int MenuHeight() const {
        return menuBar && menuBar->isVisibleTo(this) ? menuBar->heightForWidth(width()) : 0;
    }
    void LayoutChildren() {
        const int mh = std::min(MenuHeight(), height());
        if (mh > 0) menuBar->setGeometry(0, 0, width(), mh);
        client->setGeometry(0, mh, width(), height() - mh);
    }
    QMargins FrameMargins() const {
        const QRect outer = frameGeometry(), inner = geometry();
        return QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                        outer.right() - inner.right(), outer.bottom() - inner.bottom());
    }

  protected:
    void closeEvent(QCloseEvent* event) override {
        // The close box closes the window as "&Ende" and Esc do: through Close and OnClose.
        event->ignore();
        form_.Close();
    }
    void resizeEvent(QResizeEvent*) override { LayoutChildren(); }
    bool event(QEvent* event) override {
        const bool handled = QWidget::event(event);
        const auto type = event->type();
        if ((type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show) &&
            isVisible() && FrameMargins() != appliedMargins) {
            // The window manager has told us its frame only now.
            form_.ApplyGeometry();
        }
        return handled;
    }

  private:
    TForm& form_;
    const uchar* committedBuffer_ = nullptr;
};

// The client area shows the form's backing image. On a composited desktop an
// uncovered window shows that image again without a repaint.
class ClientArea : public QWidget {
  public:
    TForm& Form() const { return form_; }
    ClientArea(TForm& form, QWidget* parent) : QWidget(parent), form_(form) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_NoSystemBackground);
        setMouseTracking(true);
        setFocusPolicy(Qt::StrongFocus);
    }

  protected:
    void paintEvent(QPaintEvent* event) override {
        // A window moved to a screen of another pixel density is drawn anew for it.
        if (form_.DeviceScale() != form_.Scale) form_.ClientResized();
        form_.Update();
        static_cast<FormWindow*>(parentWidget())->CommitBuffer();
        QPainter painter(this);
        const QImage& image = form_.Image();
        // Pictures are in device pixels: at another scale than 1 they are copied 1 : 1
        // in device coordinates rather than through Qt's scaling, which would resample
        // them.
        const double scale = form_.Scale;
        if (scale != 1.0) painter.setWorldTransform(QTransform::fromScale(1 / scale, 1 / scale));
        const bool wholePicture = event->region() == QRegion(rect());
        for (const QRect& r : event->region()) {
            const QRect device = form_.DeviceRect(r);
            if (wholePicture) {
                painter.drawImage(QRectF(device), image, QRectF(device));
                continue;
            }
            // Qt hands a copy of more than 96 rows to its thread pool; waking the pool
            // costs more than copying what a frame of an animation changed.
            for (int top = device.top(); top <= device.bottom(); top += kBandRows) {
                const QRect band(device.left(), top, device.width(),
                                 std::min(kBandRows, device.bottom() + 1 - top));
                painter.drawImage(QRectF(band), image, QRectF(band));
            }
        }
        if (&form_ == Application.MainForm) Application.MainFormPainted();
    }
    void resizeEvent(QResizeEvent*) override { form_.ClientResized(); }
    void mouseMoveEvent(QMouseEvent* event) override {
        const QPoint p = event->position().toPoint();
        form_.MouseMove(p.x(), p.y());
    }
    // A touch screen's taps and drags arrive here too: Qt turns the touches that no
    // widget takes into these mouse events.
    void mousePressEvent(QMouseEvent* event) override {
        const QPoint p = event->position().toPoint();
        form_.MouseDown(ButtonOf(event), p.x(), p.y(), event->modifiers().toInt());
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        const QPoint p = event->position().toPoint();
        form_.MouseUp(ButtonOf(event), p.x(), p.y(), event->modifiers().toInt());
    }
    static TMouseButton ButtonOf(const QMouseEvent* event) {
        return event->button() == Qt::RightButton    ? mbRight
               : event->button() == Qt::MiddleButton ? mbMiddle
                                                     : mbLeft;
    }
    void keyPressEvent(QKeyEvent* event) override {
        if (form_.MenuActive() || !form_.KeyDown(event->key(), event->modifiers().toInt())) {
            QWidget::keyPressEvent(event);
        }
    }

  private:
    TForm& form_;
};

// --- TForm ---

TForm::TForm() {
    window_ = new FormWindow(*this);
    client_ = new ClientArea(*this, window_);
    window_->client = client_;
    Canvas.Bind(this, QPoint(0, 0), QRect());
}

TForm::~TForm() {
    delete window_.data();
}

void TForm::SetPictureRole(TPictureRole role, const QString& name) {
    access_.role = role;
    access_.name = name;
}

void TForm::SetPictureDescription(const QString& description, const QString& notice) {
    if (description == access_.description) return;
    access_.description = description;
    if (!client_ || !Visible()) return;
    access_.changedSinceOpening = true;
    QAccessibleEvent event(client_, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
    Announce(notice);
}

void TForm::Announce(const QString& text) {
    if (closing_ || !Visible() || statusBars_.empty()) return;
    statusBars_.front()->Announce(text);
}

void TForm::SetPictureText(const QString& text) {
    access_.text = text;
}

void TForm::SetPictureCaret(int offset) {
    access_.caret = std::clamp(offset, 0, int(access_.text.size()));
    if (!client_) return;
    QAccessibleTextCursorEvent event(client_, access_.caret);
    QAccessible::updateAccessibility(&event);
}

TForm* TForm::OfClientArea(const QObject* object) {
    const auto* area = dynamic_cast<const ClientArea*>(object);
    return area ? &area->Form() : nullptr;
}

QWidget* TForm::Window() const {
    return window_;
}
QWidget* TForm::ClientWidget() const {
    return client_;
}
QWidget* TForm::ChildHost() {
    return client_;
}
bool TForm::Visible() const {
    return window_ && window_->isVisible();
}
int TForm::ClientWidth() const {
    return client_->width();
}
int TForm::ClientHeight() const {
    return client_->height();
}

QRect TForm::DeviceRect(const QRect& r) const {
    if (Scale == 1.0) return r;
    const auto edge = [this](int v) { return static_cast<int>(std::floor(Scale * v)); };
    return QRect(QPoint(edge(r.left()), edge(r.top())),
                 QPoint(edge(r.right() + 1) - 1, edge(r.bottom() + 1) - 1));
}

TColor TForm::Pixel(int x, int y) const {
    const QImage& image = TSurface::Image;
    const QPoint p = DeviceRect(QRect(x, y, 1, 1)).topLeft();
    if (!image.rect().contains(p)) return clBlack;
    return FromRgb(image.pixel(p));
}

void TForm::DoCreate() {
    laidOutFor_ = QSize(Screen.Width, Screen.Height);
    if (OnCreate) OnCreate(this);
    if (Visible()) ApplyGeometry();
}

void TForm::ApplyWindowFlags() {
    if (flagsApplied_) return;
    flagsApplied_ = true;
    TForm* main = Application.MainForm;
    if (BorderStyle == bsToolWindow && main && main != this) {
        window_->setParent(main->Window(), Qt::Tool);
    } else {
        window_->setWindowFlags(Qt::Window);
    }
    window_->setWindowTitle(Caption);
    if (Menu && !menuBuilt_) {
        menuBuilt_ = true;
        QMenuBar* bar = static_cast<FormWindow*>(window_.data())->MakeMenuBar();
        new MenuFocus(bar, client_);
        Menu->Build(window_, bar);
        bar->show();
    }
}

void TForm::ApplyGeometry() {
    auto* window = static_cast<FormWindow*>(window_.data());
    const QMargins m = window->isVisible() ? window->FrameMargins() : QMargins();
    window->appliedMargins = m;
    const int inner_w = std::max(1, Width - m.left() - m.right());
    const int inner_h = std::max(1, Height - m.top() - m.bottom());
    window->setFixedSize(inner_w, inner_h);
    // Places are relative to the program's monitor.
    window->move(Left + Screen.Left, Top + Screen.Top);
    window->LayoutChildren();
}

void TForm::ShowWindow() {
    access_.changedSinceOpening = false;
    ApplyWindowFlags();
    ApplyGeometry();
    window_->show();
    ApplyGeometry();
    if (QGuiApplication::platformName() != u"offscreen") window_->raise();
    // Without activation a session without a window manager never gets keys.
    window_->activateWindow();
    client_->setFocus();
    ClientResized();
}

void TForm::HideWindow() {
    if (!window_) return;
    window_->hide();
    ReleaseBuffers();
}

namespace {

// The text lines a closed window rendered, and the memory its pictures took: glibc
// keeps freed memory for later allocations, but a closed window's pictures are
// megabytes that the rest of the desktop can use better. Both cost work afterwards
// (lines are rendered again, pages are faulted in again), so this waits until windows
// have stopped opening and closing for a moment.
constexpr int kReturnMemoryAfterMs = 500;

void ReturnMemory() {
    ForgetRenderedText();
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void ReturnMemorySoon() {
    static QPointer<QTimer> timer;
    if (!timer) {
        timer = new QTimer(qApp);
        timer->setSingleShot(true);
        QObject::connect(timer, &QTimer::timeout, ReturnMemory);
    }
    timer->start(kReturnMemoryAfterMs);
}

}  // namespace

// A hidden window is painted anew when it is shown again (ClientResized makes a new
// image and invalidates all of it), so none of its pictures outlive its visibility.
void TForm::ReleaseBuffers() {
    auto* window = static_cast<FormWindow*>(window_.data());
    TSurface::Image = QImage();
    invalid_ = QRegion();
    damageCount_ = 0;
    window->flushTimer.stop();
    window->ReleaseNativeWindowSoon();
    ReturnMemorySoon();
}

void TForm::Show() {
    ShowWindow();
}

void TForm::BeginModal() {
    if (laidOutFor_ != QSize(Screen.Width, Screen.Height)) DoCreate();
    ModalResult = mrNone;
    modal_ = true;
    previousActive_ = QApplication::activeWindow();
    ApplyWindowFlags();
    window_->setWindowModality(Qt::ApplicationModal);
    ShowWindow();
    // The window is now the program's active form, once per opening.
    if (OnActivate) OnActivate(this);
}

int TForm::ShowModal() {
    if (modal_) return mrNone;
    BeginModal();
    if (modal_ && RunModalLoops) {
        QEventLoop loop;
        loop_ = &loop;
        loop.exec(QEventLoop::DialogExec);
        loop_ = nullptr;
        if (modal_) EndModal();
    }
    return ModalResult;
}

void TForm::RunOnClose() {
    TCloseAction action = caHide;
    // What closing resets is not news to a screen reader.
    closing_ = true;
    if (OnClose) OnClose(this, action);
    closing_ = false;
}

void TForm::EndModal() {
    RunOnClose();
    modal_ = false;
    HideWindow();
    // The window that opened this one gets the keyboard back, as it had it before
    // desktop; without a window manager nobody else would give it.
    if (previousActive_ && previousActive_->isVisible()) previousActive_->activateWindow();
    previousActive_ = nullptr;
}

void TForm::Close() {
    if (modal_) {
        ModalResult = mrCancel;
        if (loop_) {
            loop_->exit();  // ShowModal finishes the closing once the handler returns
        } else {
            EndModal();
        }
        return;
    }
    RunOnClose();
    HideWindow();
    if (this == Application.MainForm) Application.Terminate();
}

void TForm::ClientResized() {
    const QSize size = client_->size();
    const double scale = DeviceScale();
    const QSize device(static_cast<int>(std::ceil(size.width() * scale)),
                       static_cast<int>(std::ceil(size.height() * scale)));
    QImage& image = TSurface::Image;
    if (image.size() != device || Scale != scale) {
        Scale = scale;
        image = NewPicture(size.isEmpty() ? QSize() : device);
        if (!image.isNull()) {
            image.setDevicePixelRatio(scale);
            image.fill(ToRgb(Color));
        }
    }
    Canvas.Bind(this, QPoint(0, 0), ClientRect());
    Realign();
    for (TGraphicControl* control : graphics_) control->Rebind();
    invalid_ = QRegion();
    Invalidate();
}

double TForm::DeviceScale() const {
    return DeviceScaleForTests > 0 ? DeviceScaleForTests : client_->devicePixelRatioF();
}

void TForm::Realign() {
    int bottom = ClientHeight();
    for (TStatusBar* bar : statusBars_) {
        if (!bar->Visible) continue;
        bottom -= bar->Height;
        bar->SetBounds(0, bottom, ClientWidth(), bar->Height);
    }
    for (TGraphicControl* control : graphics_) {
        if (control->Align == alClient)
            control->SetBounds(0, 0, ClientWidth(), std::max(0, bottom));
    }
}

void TForm::Invalidate(const QRect& clientRect) {
    const QRect r = clientRect & ClientRect();
    if (r.isEmpty()) return;
    invalid_ += r;
    client_->update(r);
}

void TForm::Invalidate() {
    Invalidate(ClientRect());
}

// Drawing outside the paint cycle is shown once the handler is done: the widget is
// told about all of it at once, not about every single drawing call. A few rectangles
// keep it close to what was drawn; nearby ones are merged.
// Several timers of one window tick at different moments of a display frame; what
// they draw reaches the screen once a frame, not once a tick.
void TForm::Damaged(const QRect& clientRect) {
    auto* window = static_cast<FormWindow*>(window_.data());
    if (damageCount_ == 0 && !window->flushTimer.isActive()) {
        const qint64 since = window->sinceFlush.isValid() ? window->sinceFlush.elapsed() : kFrameMs;
        window->flushTimer.start(int(std::max<qint64>(0, kFrameMs - since)));
    }
    const auto area = [](const QRect& r) { return qint64(r.width()) * r.height(); };
    for (int i = 0; i < damageCount_; ++i) {
        QRect& known = damage_[std::size_t(i)];
        const QRect united = known | clientRect;
        if (2 * area(united) <= 3 * (area(known) + area(clientRect))) {
            known = united;
            return;
        }
    }
    if (damageCount_ < int(damage_.size())) {
        damage_[std::size_t(damageCount_++)] = clientRect;
        return;
    }
    // All places taken (the X-ray tube moves some thirty dots in a frame): the rectangle
    // that grows least takes it in, so that what is sent stays close to what changed.
    QRect* best = &damage_[0];
    qint64 leastGrowth = std::numeric_limits<qint64>::max();
    for (QRect& known : damage_) {
        const qint64 growth = area(known | clientRect) - area(known);
        if (growth < leastGrowth) {
            leastGrowth = growth;
            best = &known;
        }
    }
    *best |= clientRect;
}

void TForm::FlushDamage() {
    for (int i = 0; i < damageCount_; ++i) client_->update(damage_[std::size_t(i)]);
    damageCount_ = 0;
    static_cast<FormWindow*>(window_.data())->sinceFlush.start();
}

void TForm::ControlMoved() {
    client_->update();
}

void TForm::Update() {
    for (TGraphicControl* control : graphics_) {
        if (!control->Moved()) continue;
        control->Settled();
        Invalidate(control->ShownAt());
        Invalidate(control->BoundsRect());
    }
    if (invalid_.isEmpty() || TSurface::Image.isNull()) return;
    const QRegion region = invalid_;
    invalid_ = QRegion();
    PaintCycle(region);
}

void TForm::Refresh() {
    Invalidate();
    Update();
}

// The paint cycle, rectangle by rectangle of the invalid area: the window
// colour, the form's OnPaint, then every graphic control in z-order, each clipped to
// its own rectangle and to the area being repainted.
void TForm::PaintCycle(const QRegion& invalid) {
    QImage& image = TSurface::Image;
    Painting = true;
    // Pieces that lie close together are painted as one rectangle: every piece costs
    // a run of all paint handlers.
    QRegion region = invalid;
    if (region.rectCount() > 1) {
        qint64 area = 0;
        for (const QRect& r : region) area += qint64(r.width()) * r.height();
        const QRect box = region.boundingRect();
        if (qint64(box.width()) * box.height() <= 2 * area) region = box;
    }
    for (const QRect& area : region) {
        const QRect r = area & ClientRect();
        if (r.isEmpty()) continue;
        const QRect device = DeviceRect(r) & image.rect();
        const QRgb color = ToRgb(Color);
        for (int y = device.top(); y <= device.bottom(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            FillPixels(line + device.left(), device.width(), color);
        }
        Canvas.SetPaintClip(r);
        if (OnPaint) OnPaint(this);
        Canvas.ClearPaintClip();
        for (TGraphicControl* control : std::vector<TGraphicControl*>(graphics_)) {
            if (!control->Visible) continue;
            const QRect part = control->BoundsRect() & r;
            if (!part.isEmpty()) control->PaintIn(part);
        }
    }
    Painting = false;
    client_->update(region);
}

void TForm::MouseMove(int x, int y) {
    // While a button is down the control that took the press has the mouse, as a
    // dragged pointer or finger leaves it.
    if (pressed_) {
        if (pressed_->OnMouseMove)
            pressed_->OnMouseMove(pressed_, 0, x - pressed_->Left, y - pressed_->Top);
        return;
    }
    for (auto it = graphics_.rbegin(); it != graphics_.rend(); ++it) {
        TGraphicControl* control = *it;
        if (!control->Visible || !control->BoundsRect().contains(x, y)) continue;
        if (control->OnMouseMove)
            control->OnMouseMove(control, 0, x - control->Left, y - control->Top);
        return;
    }
}

void TForm::MouseDown(TMouseButton button, int x, int y, TShiftState shift) {
    for (auto it = graphics_.rbegin(); it != graphics_.rend(); ++it) {
        TGraphicControl* control = *it;
        if (!control->Visible || !control->BoundsRect().contains(x, y)) continue;
        pressed_ = control;
        if (control->OnMouseDown)
            control->OnMouseDown(control, button, shift, x - control->Left, y - control->Top);
        return;
    }
}

void TForm::MouseUp(TMouseButton button, int x, int y, TShiftState shift) {
    TGraphicControl* control = std::exchange(pressed_, nullptr);
    if (control && control->OnMouseUp)
        control->OnMouseUp(control, button, shift, x - control->Left, y - control->Top);
}

bool TForm::KeyDown(int key, TShiftState shift) {
    if (!OnKeyDown) return false;
    OnKeyDown(this, key, shift);
    return key == 0;
}

bool TForm::MenuActive() const {
    if (QApplication::activePopupWidget()) return true;
    const auto* window = static_cast<const FormWindow*>(window_.data());
    return window && window->menuBar && window->menuBar->activeAction();
}

void TForm::AddGraphic(TGraphicControl* control) {
    graphics_.push_back(control);
    control->Canvas.DesignScale = designScale_;
}

void TForm::SetDesignScale(TDesignScale scale) {
    designScale_ = scale;
    Canvas.DesignScale = scale;
    for (TGraphicControl* control : graphics_) control->Canvas.DesignScale = scale;
}

void TForm::RemoveGraphic(TGraphicControl* control) {
    if (pressed_ == control) pressed_ = nullptr;
    graphics_.erase(std::remove(graphics_.begin(), graphics_.end(), control), graphics_.end());
}

void TForm::RaiseGraphic(TGraphicControl* control) {
    RemoveGraphic(control);
    graphics_.push_back(control);
}

}  // namespace platform
