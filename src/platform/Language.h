// The language the program speaks: German, its own, or English. German for German
// locales and for the C and POSIX locales, English for every other; `--sprache de|en`
// chooses explicitly. The English texts are compiled into the program.
// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace platform {

enum class TLanguage { German, English };

// The locale's language as Qt reads it: the first entry of LANGUAGE, or else the first
// of LC_ALL, LC_MESSAGES and LANG that is set.
TLanguage LanguageOfLocale(const std::function<QString(const char*)>& environment);
// "de" or "en" (as `--sprache` takes it); nothing for another word.
std::optional<TLanguage> LanguageNamed(const QString& name);

// Loads the texts of `language` (the program's, and Qt's own where Qt ships them): the
// English translation, or for German the plural forms the German sources cannot hold.
// Texts are looked up through Tr at once, and through tr() once the application object
// exists and InstallTranslations has run.
void UseLanguage(TLanguage language);
void InstallTranslations();
TLanguage Language();

// A text of the program as it is written: German, and the context a translator finds it
// in (the window or area that shows it). Written with VELM_TEXT where it stands, so that
// lupdate files it under its context; a text with a count in it (%n) with VELM_TEXT_N.
struct TText {
    const char* context = "";
    const char* source = "";  // UTF-8
};
#define VELM_TEXT(context, source) \
    ::platform::TText {            \
        context, source            \
    }
#define VELM_TEXT_N(context, source) \
    ::platform::TText {              \
        context, source              \
    }

// The text in the program's language, also before the application object exists; with
// n, the plural form for n, with %n replaced by it.
QString Tr(const TText& text, int n = -1);

}  // namespace platform
