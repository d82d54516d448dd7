// Every lesson window of the program, written down once: how the program creates it,
// where the main menu opens it, its name on the command line and what --help says of
// it. The main menu, the program's start, the command line, the tests and the
// benchmarks all read this table.
// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <span>

#include "app/UnitStart.h"
#include "platform/Forms.h"
#include "platform/Language.h"

struct TLessonWindow {
    const char* form;  // the window's variable, "FormUS1"
    // Its place in the order in which the program creates its windows; the main window
    // is created first, as 1.
    int created;
    void (*create)();
    platform::TForm* (*window)();  // once created
    const char* lesson;            // its name for --lektion
    platform::TText description;   // what --help says of it
    // The main menu's submenu that holds its item, or none where the item is on the menu
    // bar itself; and the item, which opens the window.
    platform::TMenuItem TFormHaupt::*submenu;
    platform::TMenuItem TFormHaupt::*item;
};

// In the order of the main menu.
std::span<const TLessonWindow> LessonWindows();

// The window of a name for --lektion, or none.
const TLessonWindow* LessonNamed(const QString& name);
