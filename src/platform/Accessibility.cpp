// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <algorithm>

#include "platform/Forms.h"

namespace platform {

namespace {

// Without a meta-object of their own, Qt's findChild cannot tell these from other
// objects: they carry a name.
const QString kAnnouncerName = QStringLiteral("velm-announcer");
const QString kMenuFocusName = QStringLiteral("velm-menu-focus");

template <typename T>
T* FindNamed(const QObject* parent, const QString& name) {
    return parent ? dynamic_cast<T*>(parent->findChild<QObject*>(name)) : nullptr;
}

class StatusBarAccessible : public QAccessibleWidget {
  public:
    explicit StatusBarAccessible(StatusPanel* panel)
        : QAccessibleWidget(panel, QAccessible::StatusBar) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return static_cast<QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

class NoticeAccessible : public QAccessibleWidget {
  public:
    explicit NoticeAccessible(Announcer* announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification) {}
};

// What a screen reader finds of a window's picture: the client area as an image, a
// chart or a page of text, with the name and the description of what it shows now; a
// page of text also gives its lines as text.
class PictureAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    PictureAccessible(QWidget* area, TForm& form)
        : QAccessibleWidget(area, QAccessible::Graphic), form_(form) {}

    QAccessible::Role role() const override {
        switch (form_.PictureAccess().role) {
            case TPictureRole::Chart:
                return QAccessible::Chart;
            case TPictureRole::Text:
                // Text that a screen reader reads with a caret: a read-only text field.
                return QAccessible::EditableText;
            case TPictureRole::Image:
                break;
        }
        return QAccessible::Graphic;
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        if (form_.PictureAccess().role == TPictureRole::Text) {
            state.readOnly = true;
            state.multiLine = true;
            state.selectableText = true;
        }
        return state;
    }
    QString text(QAccessible::Text t) const override {
        const TPictureAccess& access = form_.PictureAccess();
        if (t == QAccessible::Name) return access.name;
        if (t == QAccessible::Description) return access.Spoken();
        if (t == QAccessible::Value && access.role == TPictureRole::Text) return access.text;
        return QAccessibleWidget::text(t);
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface && form_.PictureAccess().role == TPictureRole::Text)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // The text of a page: read only, no selection; the caret is where the reader reads,
    // and each character has the place on the screen where the page draws it.
    QString text(int start, int end) const override { return Page().mid(start, end - start); }
    int characterCount() const override { return int(Page().size()); }
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return form_.PictureAccess().caret; }
    void setCursorPosition(int position) override { form_.SetPictureCaret(position); }
    QRect characterRect(int offset) const override {
        const auto [line, column] = LineAndColumn(offset);
        if (line < 0) return {};
        const QRect r = form_.PictureAccess().lines[std::size_t(line)];
        const QString text = LineText(line);
        const QFontMetricsF metrics(LineFont(r));
        const double scale = ScaleOf(metrics, text, r);
        const double left = r.left() + scale * metrics.horizontalAdvance(text.left(column));
        const double width = scale * metrics.horizontalAdvance(text.mid(column, 1));
        const QRect local(int(left), r.top(), std::max(1, int(std::lround(width))), r.height());
        return QRect(widget()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        const QPoint p = widget()->mapFromGlobal(point);
        const auto& lines = form_.PictureAccess().lines;
        for (std::size_t line = 0; line < lines.size(); ++line) {
            const QRect& r = lines[line];
            if (p.y() < r.top() || p.y() > r.bottom()) continue;
            const QString text = LineText(int(line));
            const QFontMetricsF metrics(LineFont(r));
            const double scale = ScaleOf(metrics, text, r);
            for (int column = 0; column < text.size(); ++column) {
                if (r.left() + scale * metrics.horizontalAdvance(text.left(column + 1)) > p.x())
                    return LineStart(int(line)) + column;
            }
            return LineStart(int(line)) + int(text.size());
        }
        return -1;
    }
    // Lines end after their line break; the rest as Qt finds words and characters.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                         int* end) const override {
        if (boundary != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAtOffset(offset, boundary, start, end);
        const QString& page = Page();
        offset = std::clamp(offset, 0, int(page.size()));
        *start = offset == 0 ? 0 : int(page.lastIndexOf(u'\n', offset - 1)) + 1;
        const int lineBreak = int(page.indexOf(u'\n', offset));
        *end = lineBreak < 0 ? int(page.size()) : lineBreak + 1;
        return page.mid(*start, *end - *start);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                             int* end) const override {
        if (boundary != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textBeforeOffset(offset, boundary, start, end);
        int lineStart = 0, lineEnd = 0;
        textAtOffset(offset, boundary, &lineStart, &lineEnd);
        if (lineStart == 0) {
            *start = *end = 0;
            return {};
        }
        return textAtOffset(lineStart - 1, boundary, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                            int* end) const override {
        if (boundary != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAfterOffset(offset, boundary, start, end);
        int lineStart = 0, lineEnd = 0;
        textAtOffset(offset, boundary, &lineStart, &lineEnd);
        if (lineEnd >= Page().size()) {
            *start = *end = int(Page().size());
            return {};
        }
        return textAtOffset(lineEnd, boundary, start, end);
    }
    void scrollToSubstring(int, int) override {}
    // One run of the same (no) attributes over the whole page: a reader that reads a
    // line run by run gets it whole.
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

  private:
    const QString& Page() const { return form_.PictureAccess().text; }
    QString LineText(int line) const { return Page().section(u'\n', line, line); }
    int LineStart(int line) const {
        int start = 0;
        for (int i = 0; i < line; ++i) start = int(Page().indexOf(u'\n', start)) + 1;
        return start;
    }
    // The line and column of a character of the page, or line -1 where the page has no
    // place for it.
    std::pair<int, int> LineAndColumn(int offset) const {
        if (offset < 0 || offset > Page().size()) return {-1, 0};
        const int line = int(Page().left(offset).count(u'\n'));
        if (std::size_t(line) >= form_.PictureAccess().lines.size()) return {-1, 0};
        return {line, offset - LineStart(line)};
    }
    QFont LineFont(const QRect& line) const {
        QFont font = widget()->font();
        font.setPixelSize(std::max(1, line.height()));
        return font;
    }
    // A line drawn narrower or wider than the font's own advance (condensed to its room).
    static double ScaleOf(const QFontMetricsF& metrics, const QString& text, const QRect& line) {
        const double natural = metrics.horizontalAdvance(text);
        return natural > 0 ? line.width() / natural : 1.0;
    }
    TForm& form_;
};

}  // namespace

Announcer::Announcer(QWidget* statusBar) : QWidget(statusBar) {
    setObjectName(kAnnouncerName);
    setGeometry(0, 0, 0, 0);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

// Showing the notice is what the screen reader hears; it hides again at once, so that
// the next notice can show itself and the window's next opening says nothing old.
void Announcer::Say(const QString& text) {
    if (text.isEmpty() || held_) return;
    ++count_;
    setAccessibleName(text);
    if (!window()->isVisible()) return;
    hide();
    show();
    hide();
}

// --- MenuFocus ---

MenuFocus::MenuFocus(QMenuBar* bar, QWidget* picture) : QObject(bar), bar_(bar), picture_(picture) {
    setObjectName(kMenuFocusName);
    // Qt gives a highlighted item of the bar, and of its open menus, the accessible focus.
    connect(bar, &QMenuBar::hovered, this, [this] { inMenu_ = true; });
    bar->installEventFilter(this);
    picture->installEventFilter(this);
}

bool MenuFocus::eventFilter(QObject* watched, QEvent* event) {
    if (watched == picture_) {
        // Qt tells the screen reader of a focus that comes back to the picture itself; a
        // click on it makes the screen reader look at it too.
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::MouseButtonPress)
            inMenu_ = false;
        return false;
    }
    if (event->type() != QEvent::KeyPress || !bar_ || !picture_) return false;
    if (ShowsItem() || QApplication::activePopupWidget()) return false;
    // The bar has the keyboard but shows nothing: the key is the picture's.
    auto* key = static_cast<QKeyEvent*>(event);
    QKeyEvent copy(key->type(), key->key(), key->modifiers(), key->nativeScanCode(),
                   key->nativeVirtualKey(), key->nativeModifiers(), key->text(),
                   key->isAutoRepeat(), key->count());
    picture_->setFocus(Qt::MenuBarFocusReason);
    QCoreApplication::sendEvent(picture_, &copy);
    return true;
}

Announcer* MenuFocus::Notices() const {
    return picture_ ? FindNamed<Announcer>(picture_->window(), kAnnouncerName) : nullptr;
}

// A command chosen in a menu that showed itself: the screen reader hears its outcome
// when the picture gets the focus back and is presented with what it shows now.
void MenuFocus::BeginCommand() {
    if (commands_++ == 0 && inMenu_) {
        if (Announcer* notices = Notices()) notices->Hold(true);
    }
}

void MenuFocus::EndCommand() {
    if (--commands_ > 0) return;
    if (Announcer* notices = Notices()) notices->Hold(false);
    // After the menu has closed.
    QTimer::singleShot(0, this, [this] { Closed(); });
}

// A greyed item that is the bar's current one is not shown as current.
bool MenuFocus::ShowsItem() const {
    const QAction* current = bar_->activeAction();
    return current && current->isEnabled();
}

void MenuFocus::Closed() {
    if (!inMenu_ || !bar_ || !picture_) return;
    if (ShowsItem() || QApplication::activePopupWidget()) return;
    FocusPicture();
}

void MenuFocus::FocusPicture() {
    inMenu_ = false;
    if (!picture_->window()->isVisible()) return;
    picture_->setFocus(Qt::MenuBarFocusReason);
    QAccessibleEvent focus(picture_, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

MenuCommand::MenuCommand(QWidget* window) : focus_(FindNamed<MenuFocus>(window, kMenuFocusName)) {
    if (focus_) focus_->BeginCommand();
}

MenuCommand::~MenuCommand() {
    if (focus_) focus_->EndCommand();
}

MenuFocus* MenuFocus::Of(const QWidget* window) {
    return FindNamed<MenuFocus>(window, kMenuFocusName);
}

void InstallAccessibleObjects() {
    QAccessible::installFactory([](const QString&, QObject* object) -> QAccessibleInterface* {
        if (TForm* form = TForm::OfClientArea(object))
            return new PictureAccessible(static_cast<QWidget*>(object), *form);
        if (auto* panel = dynamic_cast<StatusPanel*>(object)) return new StatusBarAccessible(panel);
        if (auto* announcer = dynamic_cast<Announcer*>(object))
            return new NoticeAccessible(announcer);
        return nullptr;
    });
}

}  // namespace platform
