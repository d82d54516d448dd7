// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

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
    if (bar_->activeAction() || QApplication::activePopupWidget()) return false;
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

void MenuFocus::Closed() {
    if (!inMenu_ || !bar_ || !picture_) return;
    if (bar_->activeAction() || QApplication::activePopupWidget()) return;
    FocusPicture();
}

void MenuFocus::FocusPicture() {
    inMenu_ = false;
    if (!picture_->window()->isVisible()) return;
    picture_->setFocus(Qt::MenuBarFocusReason);
    QAccessibleEvent focus(picture_, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

MenuCommand::MenuCommand(QWidget* window)
    : focus_(FindNamed<MenuFocus>(window, kMenuFocusName)) {
    if (focus_) focus_->BeginCommand();
}

MenuCommand::~MenuCommand() {
    if (focus_) focus_->EndCommand();
}

MenuFocus* MenuFocus::Of(const QWidget* window) {
    return FindNamed<MenuFocus>(window, kMenuFocusName);
}

QAccessibleInterface* AccessibleFor(QObject* object) {
    if (auto* panel = dynamic_cast<StatusPanel*>(object)) return new StatusBarAccessible(panel);
    if (auto* announcer = dynamic_cast<Announcer*>(object)) return new NoticeAccessible(announcer);
    return nullptr;
}

}  // namespace platform
