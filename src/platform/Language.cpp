// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Language.h"

#include <QLibraryInfo>
#include <QTranslator>

namespace platform {

namespace {

TLanguage language = TLanguage::German;

// The compiled texts of a language: English, or the German plural forms.
QString TextsOf(TLanguage of) {
    return of == TLanguage::English ? QStringLiteral(":/i18n/velm_en.qm")
                                    : QStringLiteral(":/i18n/velm_de.qm");
}

// The program's texts in the chosen language (German until one is chosen), and Qt's own.
QTranslator& ProgramTexts() {
    static QTranslator translator;
    static const bool german = translator.load(TextsOf(TLanguage::German));
    Q_UNUSED(german);
    return translator;
}
QTranslator& QtTexts() {
    static QTranslator translator;
    return translator;
}

}  // namespace

TLanguage LanguageOfLocale(const std::function<QString(const char*)>& environment) {
    QString name = environment("LANGUAGE").section(u':', 0, 0);
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (!name.isEmpty()) break;
        name = environment(variable);
    }
    // "C", "POSIX" and "C.UTF-8" are the system's own default: the program's own language.
    const QString base = name.section(u'.', 0, 0).section(u'@', 0, 0);
    if (base.isEmpty() || base == u"C" || base == u"POSIX" || base.startsWith(u"de")) {
        return TLanguage::German;
    }
    return TLanguage::English;
}

std::optional<TLanguage> LanguageNamed(const QString& name) {
    if (name == u"de") return TLanguage::German;
    if (name == u"en") return TLanguage::English;
    return std::nullopt;
}

void UseLanguage(TLanguage chosen) {
    language = chosen;
    const QString code = chosen == TLanguage::English ? QStringLiteral("en") : QStringLiteral("de");
    [[maybe_unused]] const bool loaded = ProgramTexts().load(TextsOf(chosen));
    Q_ASSERT(loaded);
    // Qt's own texts (the menus' context menus, its messages), where they are installed.
    [[maybe_unused]] const bool qt = QtTexts().load(
        QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    InstallTranslations();
}

void InstallTranslations() {
    if (!QCoreApplication::instance()) return;
    QCoreApplication::removeTranslator(&ProgramTexts());
    QCoreApplication::removeTranslator(&QtTexts());
    if (!QtTexts().isEmpty()) QCoreApplication::installTranslator(&QtTexts());
    if (!ProgramTexts().isEmpty()) QCoreApplication::installTranslator(&ProgramTexts());
}

TLanguage Language() {
    return language;
}

QString Tr(const TText& text, int n) {
    QString translated = ProgramTexts().translate(text.context, text.source, nullptr, n);
    if (translated.isEmpty()) translated = QString::fromUtf8(text.source);
    if (n >= 0) translated.replace(QStringLiteral("%n"), QString::number(n));
    return translated;
}

}  // namespace platform
