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

// Loads the texts of `language` (the program's, and Qt's own where Qt ships them).
// Texts are looked up through Tr at once, and through tr() once the application object
// exists and InstallTranslations has run.
void UseLanguage(TLanguage language);
void InstallTranslations();
TLanguage Language();

// A text of the program (marked with QT_TRANSLATE_NOOP("velm", …) where it is written)
// in the program's language, also before the application object exists.
QString Tr(const char* source);

}  // namespace platform
