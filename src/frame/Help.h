// The help of a window (F1): what the window shows and which keys work in it. The key
// list is gathered from what the window has (its menu bar, its time controls, its own
// keys), so that it names the keys that work there and no others.
// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QKeyCombination>
#include <QString>
#include <vector>

#include "platform/Forms.h"
#include "platform/Menus.h"

// One line of the key list: the keys as the help names them ("Strg+S"), what they do,
// and the key presses they stand for (none for a menu item without an access letter).
struct THelpKey {
    QString keys;
    QString what;
    std::vector<QKeyCombination> presses;
};

struct THelp {
    QString title;  // the window's caption
    QString about;  // what the window shows
    std::vector<THelpKey> keys;
    QString more;  // further paragraphs (HTML)
};

class THelpTexts {
    Q_DECLARE_TR_FUNCTIONS(THelpTexts)

  public:
    // Alt+letter for each item of the menu bar (a submenu with its items' names), and Esc
    // where the bar's hidden "ESC" item has it; `escape` says what Esc does there.
    static std::vector<THelpKey> MenuKeys(const platform::TMainMenu& menu, const QString& escape);
    // Ctrl+S and Ctrl+C of a lesson's picture.
    static std::vector<THelpKey> PictureKeys();
    static THelpKey HelpKey();
    // The page the help window shows.
    static QString Html(const THelp& help);
    // Opens the help window over `owner` (modal, closed by Esc).
    static void Show(platform::TForm& owner, const THelp& help);
};

// A menu caption as the user reads it: without its access letter's "&".
QString PlainCaption(const QString& caption);
