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
#include "platform/Language.h"
#include "platform/Menus.h"

// One line of the key list: the keys as the help names them ("Strg+S"), what they do,
// and the key presses they stand for (none for a menu item without an access letter).
struct THelpKey {
    QString keys;
    QString what;
    std::vector<QKeyCombination> presses;
};

// F1 opens the help in every window: as the help names it and says what it does.
inline constexpr platform::TText kHelpKeyName = VELM_TEXT("THelpTexts", "F1");
inline constexpr platform::TText kHelpKeyWhat = VELM_TEXT(
    "THelpTexts", "öffnet die Hilfe des Fensters: was es zeigt und welche Tasten dort wirken");
inline constexpr QKeyCombination kHelpPress = Qt::Key_F1;
// The status bar's reminder of it, at the end of every window's key hints.
inline constexpr platform::TText kHelpKeyHint = VELM_TEXT("THelpTexts", "F1 = Hilfe");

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
    // Esc and F1, as every window has them (for `velm --help`).
    static std::vector<THelpKey> KeysOfEveryWindow();
    // The page the help window shows.
    static QString Html(const THelp& help);
    // Opens the help window over `owner` (modal, closed by Esc).
    static void Show(platform::TForm& owner, const THelp& help);
};

// A menu caption as the user reads it: without its access letter's "&".
QString PlainCaption(const QString& caption);
