// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <algorithm>
#include <array>

#include "app/LessonWindows.h"
#include "app/Version.h"

namespace {

const QString kHelpHint = QStringLiteral("Hilfe: velm --help");

QString LessonList() {
    QString list;
    for (const TLessonWindow& lesson : LessonWindows()) {
        list += QStringLiteral("  %1%2\n")
                    .arg(QString::fromUtf8(lesson.lesson).leftJustified(28))
                    .arg(QString::fromUtf8(lesson.description));
    }
    return list;
}

QString HelpText() {
    return QStringLiteral(
               "Aufruf: velm [--projektor] [--lektion NAME]\n"
               "Zerstörungsfreie Werkstoffprüfung: ein Lernprogramm.\n"
               "\n"
               "Optionen:\n"
               "  -h, --help                  zeigt diese Hilfe\n"
               "  -v, --version               zeigt die Version\n"
               "  --lektion NAME              öffnet beim Start diese Lektion\n"
               "  --projektor                 zeichnet jedes Fenster so groß, wie der\n"
               "                              Bildschirm es zulässt (für Beamer und große\n"
               "                              Bildschirme)\n"
               "\n"
               "Lektionen:\n") +
           LessonList() +
           QStringLiteral(
               "\n"
               "Tasten in jeder Lektion: Strg+S speichert das Bild im Bilder-Ordner.\n"
               "In den Animationen: Leertaste hält an und setzt fort, → geht angehalten\n"
               "einen Schritt weiter, − und + stellen die Zeitlupe (½, ¼) ein.\n");
}

// Qt's own options, which the QApplication takes from the command line: those that take
// the next argument as their value, and those that stand alone. Qt reads them with one
// dash or two; -style and -stylesheet also as -style=VALUE.
const QStringList kQtOptionsWithValue = {
    QStringLiteral("platform"),        QStringLiteral("platformpluginpath"),
    QStringLiteral("platformtheme"),   QStringLiteral("plugin"),
    QStringLiteral("qwindowgeometry"), QStringLiteral("qwindowicon"),
    QStringLiteral("qwindowtitle"),    QStringLiteral("session"),
    QStringLiteral("display"),         QStringLiteral("geometry"),
    QStringLiteral("style"),           QStringLiteral("stylesheet"),
};
const QStringList kQtFlags = {QStringLiteral("reverse"), QStringLiteral("widgetcount"),
                              QStringLiteral("nograb"), QStringLiteral("dograb"),
                              QStringLiteral("sync")};
const QStringList kQtOptionsWithEquals = {QStringLiteral("style"), QStringLiteral("stylesheet"),
                                          QStringLiteral("qmljsdebugger")};

// The arguments without Qt's options and their values.
QStringList WithoutQtOptions(const QStringList& arguments) {
    QStringList rest;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        QString name = argument;
        if (name.startsWith(u"--")) name.remove(0, 1);
        if (!name.startsWith(u'-') || name.size() < 2) {
            rest << argument;
            continue;
        }
        name.remove(0, 1);
        const QString beforeEquals = name.section(u'=', 0, 0);
        if (kQtOptionsWithValue.contains(name) && i + 1 < arguments.size()) {
            ++i;  // the value
        } else if (!kQtFlags.contains(name) &&
                   !(name.contains(u'=') && kQtOptionsWithEquals.contains(beforeEquals))) {
            rest << argument;
        }
    }
    return rest;
}

// The argument as the user typed it that gave the parser an unknown option's name.
QString AsTyped(const QStringList& arguments, const QString& name) {
    for (const QString& argument : arguments) {
        if (!argument.startsWith(u'-')) continue;
        QString bare = argument.section(u'=', 0, 0);
        while (bare.startsWith(u'-')) bare.remove(0, 1);
        if (bare == name) return argument.section(u'=', 0, 0);
    }
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

TStartOptions Stop(int exitCode, const QString& text) {
    return {.run = false, .exitCode = exitCode, .text = text, .textIsError = exitCode != 0};
}

TStartOptions UsageError(const QString& what) {
    return Stop(2, QStringLiteral("velm: %1\n%2\n").arg(what, kHelpHint));
}

}  // namespace

TStartOptions ParseCommandLine(const QStringList& allArguments) {
    const QStringList arguments = WithoutQtOptions(allArguments);
    QCommandLineParser parser;
    // "-xyz" is one option of that name, as Qt's own options are, not -x -y -z.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QString());
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, QString());
    const QCommandLineOption lesson(QStringLiteral("lektion"), QString(), QStringLiteral("NAME"));
    const QCommandLineOption projector(QStringLiteral("projektor"), QString());
    parser.addOptions({help, version, lesson, projector});
    if (!parser.parse(QStringList{QStringLiteral("velm")} + arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty()) {
            return UsageError(
                QStringLiteral("unbekannte Option „%1“").arg(AsTyped(arguments, unknown.front())));
        }
        return UsageError(QStringLiteral("nach --lektion fehlt der Name einer Lektion"));
    }
    if (parser.isSet(help)) return Stop(0, HelpText());
    if (parser.isSet(version)) return Stop(0, QStringLiteral("velm %1\n").arg(kVersion));
    if (!parser.positionalArguments().isEmpty()) {
        return UsageError(
            QStringLiteral("unerwartetes Argument „%1“").arg(parser.positionalArguments().front()));
    }
    TStartOptions options;
    options.projector = parser.isSet(projector);
    if (!parser.isSet(lesson)) return options;
    const QString name = parser.value(lesson);
    const TLessonWindow* found = LessonNamed(name);
    if (!found) {
        return Stop(
            2,
            QStringLiteral("velm: unbekannte Lektion „%1“. Es gibt diese Lektionen:\n").arg(name) +
                LessonList());
    }
    options.lesson = found;
    return options;
}
