// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Menus.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <algorithm>

#include "platform/Accessibility.h"

namespace platform {

TMenuItem::TMenuItem(QString caption) : Caption(std::move(caption)) {
    Enabled.OnChange([this] { Sync(); });
    Visible.OnChange([this] { Sync(); });
}

TMenuItem::~TMenuItem() = default;

void TMenuItem::Add(TMenuItem& child) {
    items_.push_back(&child);
}

void TMenuItem::Click() {
    if (!Enabled || !OnClick) return;
    const MenuCommand command(window_);
    OnClick(this);
}

void TMenuItem::Sync() {
    if (!action_ && Visible && (bar_ || parent_)) AddAction();
    if (action_) {
        action_->setEnabled(Enabled);
        action_->setVisible(Visible);
    }
}

void TMenuItem::AddAction() {
    action_ = bar_ ? bar_->addAction(Caption) : parent_->addAction(Caption);
    QObject::connect(action_, &QAction::triggered, [this] { Click(); });
}

void TMenuItem::Build(QWidget* window, QMenuBar* bar, QMenu* parent) {
    window_ = window;
    if (!items_.empty()) {
        menu_ = bar ? bar->addMenu(Caption) : parent->addMenu(Caption);
        action_ = menu_->menuAction();
        for (TMenuItem* child : items_) child->Build(window, nullptr, menu_);
    } else {
        bar_ = bar;
        parent_ = parent;
        // A hidden item that is there for its shortcut (Esc) is no entry of the menu:
        // assistive technology would present it as one. It gets its entry if it is
        // ever shown.
        if (Visible || !ShortCut) AddAction();
    }
    // The shortcut lives on an action of the window itself, so that it works while
    // the item is hidden: a hidden action in a menu never fires its shortcut.
    if (ShortCut) {
        shortcut_ = new QAction(window);
        shortcut_->setShortcut(QKeySequence(ShortCut));
        shortcut_->setShortcutContext(Qt::WindowShortcut);
        QObject::connect(shortcut_, &QAction::triggered, [this] { Click(); });
        window->addAction(shortcut_);
    }
    Sync();
}

void TMainMenu::Build(QWidget* window, QMenuBar* bar) {
    for (TMenuItem* item : Items) item->Build(window, bar, nullptr);
}

QChar AccessLetter(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&') continue;
        if (caption[i + 1] != u'&') return caption[i + 1].toUpper();
        ++i;  // "&&" is a literal ampersand
    }
    return QChar();
}

namespace {

QChar LetterOf(const QKeyEvent* event) {
    const int key = event->key();
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return QChar(u'A' + (key - Qt::Key_A));
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return QChar(u'0' + (key - Qt::Key_0));
    const QString text = event->text();
    if (text.size() == 1 && text[0].isLetterOrNumber()) return text[0].toUpper();
    return QChar();
}

bool IsAltLetter(const QKeyEvent* event) {
    const auto mods = event->modifiers() & ~Qt::KeypadModifier;
    return mods == Qt::AltModifier && !LetterOf(event).isNull();
}

// The menu bar's keyboard behaviour on top of QMenuBar: access letters that cycle
// through the items sharing them, and shortcuts of hidden items.
class MenuKeys : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::ShortcutOverride:
                return Override(static_cast<QKeyEvent*>(event));
            case QEvent::KeyPress:
                return KeyPress(static_cast<QKeyEvent*>(event));
            case QEvent::MouseButtonPress:
            case QEvent::WindowDeactivate:
                if (highlighted_ && watched->isWidgetType()) Unhighlight();
                return false;
            default:
                return false;
        }
    }

  private:
    static QMenuBar* ActiveMenuBar() {
        QWidget* window = QApplication::activeWindow();
        if (!window) return nullptr;
        if (QApplication::activePopupWidget()) return nullptr;  // a submenu is open
        return window->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
    }

    static std::vector<QAction*> Candidates(QMenuBar* bar, QChar letter) {
        std::vector<QAction*> found;
        for (QAction* action : bar->actions()) {
            if (!action->isVisible() || !action->isEnabled()) continue;
            if (AccessLetter(action->text()) == letter) found.push_back(action);
        }
        return found;
    }

    // Keys the menu bar will take must not reach Qt's own shortcuts.
    bool Override(QKeyEvent* event) {
        if (highlighted_ && (event->key() == Qt::Key_Escape || !LetterOf(event).isNull() ||
                             event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
            event->accept();
            return true;
        }
        if (!IsAltLetter(event)) return false;
        QMenuBar* bar = ActiveMenuBar();
        if (!bar || !HasLetter(bar, LetterOf(event))) return false;
        event->accept();
        return true;
    }

    // A visible item of the bar, greyed or not, has the letter. Qt's own mnemonic of a
    // greyed item would give the bar the keyboard with that item current but not shown,
    // and keep every key from the window: the letter does nothing instead.
    static bool HasLetter(QMenuBar* bar, QChar letter) {
        const auto actions = bar->actions();
        return std::any_of(actions.begin(), actions.end(), [letter](const QAction* action) {
            return action->isVisible() && AccessLetter(action->text()) == letter;
        });
    }

    bool KeyPress(QKeyEvent* event) {
        if (highlighted_) return WhileHighlighted(event);
        if (!IsAltLetter(event)) return false;
        QMenuBar* bar = ActiveMenuBar();
        if (!bar) return false;
        const bool tookAltAlone = LeaveAltMode(bar);
        const auto found = Candidates(bar, LetterOf(event));
        if (found.empty()) return tookAltAlone || HasLetter(bar, LetterOf(event));
        if (found.size() == 1) {
            Run(bar, found.front());
        } else {
            bar_ = bar;
            letter_ = LetterOf(event);
            highlighted_ = found.front();
            bar->setActiveAction(highlighted_);
        }
        return true;
    }

    bool WhileHighlighted(QKeyEvent* event) {
        QPointer<QMenuBar> bar = bar_;
        if (!bar || !bar->isVisible()) {
            Unhighlight();
            return false;
        }
        const auto mods = event->modifiers() & ~(Qt::KeypadModifier | Qt::AltModifier);
        const QChar letter = LetterOf(event);
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            QPointer<QAction> action = highlighted_;
            Unhighlight();
            if (action && action->isEnabled()) Run(bar, action);
            return true;
        }
        if (event->key() == Qt::Key_Escape) {
            Unhighlight();
            if (MenuFocus* focus = MenuFocus::Of(bar)) focus->Closed();
            return true;
        }
        if (!letter.isNull() && mods == Qt::NoModifier) {
            const auto found = Candidates(bar, letter);
            if (found.empty()) return true;
            auto it = std::find(found.begin(), found.end(), highlighted_.data());
            highlighted_ = (letter != letter_ || it == found.end() || ++it == found.end())
                               ? found.front()
                               : *it;
            letter_ = letter;
            if (found.size() == 1) {
                QPointer<QAction> action = highlighted_;
                Unhighlight();
                Run(bar, action);
            } else {
                bar->setActiveAction(highlighted_);
            }
            return true;
        }
        if (event->key() == Qt::Key_Alt || event->key() == Qt::Key_Shift ||
            event->key() == Qt::Key_Control) {
            return false;
        }
        Unhighlight();
        return false;
    }

    // An Alt+letter that reaches a menu bar in the keyboard mode that Alt alone starts
    // was pressed together with that Alt: the letter came after Alt's release (a
    // screen reader that holds key events back can deliver them so). The bar leaves the
    // mode, which it would otherwise keep with its first item highlighted, so that
    // Space would choose it ("&Ende"). True when it was in the mode.
    static bool LeaveAltMode(QMenuBar* bar) {
        if (!bar->hasFocus() || !bar->activeAction()) return false;
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(bar, &escape);
        return true;
    }

    void Unhighlight() {
        if (bar_ && bar_->activeAction() == highlighted_) bar_->setActiveAction(nullptr);
        highlighted_ = nullptr;
        bar_ = nullptr;
    }

    static void Run(QMenuBar* bar, QAction* action) {
        if (!action) return;
        if (action->menu()) {
            bar->setActiveAction(action);  // opens the submenu
        } else {
            action->trigger();
        }
    }

    QPointer<QMenuBar> bar_;
    QPointer<QAction> highlighted_;
    QChar letter_;
};

}  // namespace

void InstallMenuKeys() {
    static MenuKeys* keys = nullptr;
    if (keys) return;
    keys = new MenuKeys;
    keys->setParent(qApp);
    qApp->installEventFilter(keys);
}

}  // namespace platform
