// Main menus and menu items, with their keyboard behaviour: access letters,
// Alt+letter, and the shortcut of an item that is never shown.
// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <vector>

#include "platform/Controls.h"
#include "platform/Property.h"

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace platform {

class TMenuItem : public TObject {
  public:
    explicit TMenuItem(QString caption = {});
    ~TMenuItem() override;

    QString Caption;
    TProperty<bool> Enabled{true};
    TProperty<bool> Visible{true};
    int ShortCut = 0;  // a Qt key code, 0 for none
    TNotifyEvent OnClick;

    void Add(TMenuItem& child);
    const std::vector<TMenuItem*>& Items() const { return items_; }
    // Chooses the item: runs OnClick unless the item is disabled.
    void Click();

    // --- platform side ---
    QAction* Action() const { return action_; }
    QMenu* Menu() const { return menu_; }
    void Build(QWidget* window, QMenuBar* bar, QMenu* parent);

  private:
    void Sync();
    void AddAction();
    std::vector<TMenuItem*> items_;
    QMenuBar* bar_ = nullptr;
    QMenu* parent_ = nullptr;
    QAction* action_ = nullptr;
    QAction* shortcut_ = nullptr;
    QMenu* menu_ = nullptr;
    QPointer<QWidget> window_;
};

class TMainMenu : public TObject {
  public:
    void Add(TMenuItem& item) { Items.push_back(&item); }
    std::vector<TMenuItem*> Items;

    // --- platform side ---
    void Build(QWidget* window, QMenuBar* bar);
};

// The access letter of a caption ("&Start" -> 'S'), or a null character.
QChar AccessLetter(const QString& caption);

// Installs the application-wide handling of Alt+letter for menu bars: a letter that
// one item has runs it (or opens its submenu); a letter that several items share
// highlights the first, each further press moves on, and Enter runs the highlighted
// item. Disabled and hidden items are skipped.
void InstallMenuKeys();

}  // namespace platform
