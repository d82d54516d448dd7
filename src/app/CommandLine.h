// The program's command line: --help, --version, --lektion NAME, --projektor,
// --sprache de|en, --aufgabe [SEED] and --bildschirm N.
// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

#include "app/LessonWindows.h"
#include "frame/Help.h"
#include "platform/Language.h"

// What the command line asks for: run the program (with a lesson to open, or none),
// or print a text and end with an exit status without opening a window.
struct TStartOptions {
    bool run = true;
    int exitCode = 0;
    QString text;  // printed before the program ends
    bool textIsError = false;
    const TLessonWindow* lesson = nullptr;
    bool projector = false;  // every window as large as the screen allows
    // The monitor to open on, from 1 (--bildschirm); 0: the one that holds the pointer.
    int monitor = 0;
    // The plate scan opens in its exercise, on the plate of this seed (0: one at random).
    bool exercise = false;
    std::uint32_t exerciseSeed = 0;
};

// `arguments` without the program's name.
TStartOptions ParseCommandLine(const QStringList& arguments);

// The language `--sprache` chooses, or else the locale's (read before the rest of the
// command line, whose messages speak it).
platform::TLanguage ChosenLanguage(const QStringList& arguments);

// The keys of the windows in groups, as `velm --help` lists them: each group's heading and
// the keys of the windows that have them, from their key tables.
struct TKeyGroup {
    QString heading;
    std::vector<THelpKey> keys;
};
std::vector<TKeyGroup> KeyGroups();
