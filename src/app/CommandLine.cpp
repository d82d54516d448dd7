// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

#include <QRegularExpression>

#include <QCommandLineParser>
#include <algorithm>
#include <array>
#include <optional>

#include "app/LessonWindows.h"
#include "app/Version.h"
#include "frame/LessonForm.h"
#include "frame/TimeControls.h"
#include "platform/Language.h"
#include "ultrasonic/PulseEchoForm.h"
#include "ultrasonic/ScanExercise.h"
#include "ultrasonic/UnitUS3.h"

using platform::Tr;

namespace {

QString HelpHint() {
    return Tr(VELM_TEXT("CommandLine", "Hilfe: velm --help"));
}

// The program's options, written once: the parser knows them from here, and --help lists
// them in this order, each text beside its option (a line break in a text continues it in
// the same column).
struct TOption {
    const char* names;             // "h,help": the short name first, where there is one
    platform::TText value = {};    // the value's name in --help, if it takes one
    bool valueOptional = false;    // "--aufgabe [NUMMER]": the value may be left out
    bool startsTheProgram = true;  // in the usage line; --help and --version only print
    platform::TText help = {};
};

// clang-format off
constexpr TOption kOptions[] = {
    {.names = "h,help", .startsTheProgram = false,
     .help = VELM_TEXT("CommandLine", "zeigt diese Hilfe")},
    {.names = "v,version", .startsTheProgram = false,
     .help = VELM_TEXT("CommandLine", "zeigt die Version")},
    {.names = "lektion", .value = VELM_TEXT("CommandLine", "NAME"),
     .help = VELM_TEXT("CommandLine", "öffnet beim Start diese Lektion")},
    {.names = "aufgabe", .value = VELM_TEXT("CommandLine", "NUMMER"), .valueOptional = true,
     //: Each line break continues the text in its column of --help: keep lines short
     .help = VELM_TEXT("CommandLine",
                       "öffnet das Abfahren der Prüfplatte als Aufgabe:\n"
                       "die Fehler verborgen, selbst zu finden; dieselbe\n"
                       "Nummer (1 bis 99999) gibt dieselbe Platte")},
    {.names = "projektor",
     //: Each line break continues the text in its column of --help: keep lines short
     .help = VELM_TEXT("CommandLine",
                       "zeichnet jedes Fenster so groß, wie der\n"
                       "Bildschirm es zulässt (für Beamer und große\n"
                       "Bildschirme)")},
    {.names = "bildschirm", .value = VELM_TEXT("CommandLine", "N"),
     //: Each line break continues the text in its column of --help: keep lines short
     .help = VELM_TEXT("CommandLine",
                       "öffnet das Programm auf Bildschirm N (1 ist\n"
                       "der Hauptbildschirm); ohne die Option auf dem\n"
                       "Bildschirm mit dem Mauszeiger")},
    {.names = "sprache", .value = VELM_TEXT("CommandLine", "de|en"),
     //: Each line break continues the text in its column of --help: keep lines short
     .help = VELM_TEXT("CommandLine",
                       "spricht Deutsch oder Englisch (ohne die\n"
                       "Option Deutsch unter deutscher Sprache und\n"
                       "unter C oder POSIX, sonst Englisch)")},
};
// clang-format on

// The columns of --help: option names and lesson names from column 3, their texts from 31.
constexpr qsizetype kNameColumnWidth = 28;
const QString kTextIndent(2 + kNameColumnWidth, u' ');

QStringList NamesOf(const TOption& option) {
    return QString::fromLatin1(option.names).split(u',');
}

// "--lektion NAME", "--aufgabe [NUMMER]", "-h, --help"
QString Synopsis(const TOption& option) {
    QStringList dashed;
    for (const QString& name : NamesOf(option))
        dashed << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
    QString synopsis = dashed.join(QStringLiteral(", "));
    if (*option.value.source) {
        const QString value = Tr(option.value);
        synopsis += u' ' + (option.valueOptional ? u'[' + value + u']' : value);
    }
    return synopsis;
}

// "Aufruf: velm [--lektion NAME] …", broken before a bracket that would pass column 70.
QString UsageLines() {
    QString usage = Tr(VELM_TEXT("CommandLine", "Aufruf:")) + QStringLiteral(" velm");
    const QString indent(usage.size(), u' ');
    qsizetype lineStart = 0;
    for (const TOption& option : kOptions) {
        if (!option.startsTheProgram) continue;
        const QString part = QStringLiteral(" [%1]").arg(Synopsis(option));
        if (usage.size() - lineStart + part.size() > 70) {
            usage += u'\n' + indent;
            lineStart = usage.size() - indent.size();
        }
        usage += part;
    }
    return usage + u'\n';
}

QString LessonList() {
    QString list;
    for (const TLessonWindow& lesson : LessonWindows()) {
        list += QStringLiteral("  ") +
                QString::fromUtf8(lesson.lesson).leftJustified(kNameColumnWidth) +
                Tr(lesson.description) + u'\n';
    }
    return list;
}

QString OptionList() {
    QString list;
    for (const TOption& option : kOptions) {
        list += QStringLiteral("  ") + Synopsis(option).leftJustified(kNameColumnWidth) +
                Tr(option.help).replace(u'\n', u'\n' + kTextIndent) + u'\n';
    }
    return list;
}

// The keys of the windows, grouped by the windows that have them; each group's keys come
// from those windows' key table.
struct TKeyGroupSource {
    platform::TText heading;
    std::vector<THelpKey> (*keys)();
};

// clang-format off
const TKeyGroupSource kKeyGroups[] = {
    {VELM_TEXT("CommandLine", "Tasten in jedem Fenster:"),
     &THelpTexts::KeysOfEveryWindow},
    {VELM_TEXT("CommandLine", "Tasten in jedem Lektionsfenster:"),
     &TLessonForm::PictureKeys},
    {VELM_TEXT("CommandLine", "Tasten in den Lektionen mit Animationen:"),
     &TTimeControls::HelpKeys},
    {VELM_TEXT("CommandLine", "Tasten in den beiden Impuls-Echo-Lektionen:"),
     &TPulseEchoForm::EveryKey},
    {VELM_TEXT("CommandLine", "Tasten beim Abfahren der Prüfplatte (pruefplatte):"),
     &TFormUS3::EveryKey},
};
// clang-format on

// The text broken into lines of at most `width` characters, between words.
QStringList WrappedLines(const QString& text, qsizetype width) {
    QStringList lines;
    QString line;
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
        if (!line.isEmpty() && line.size() + 1 + word.size() > width) {
            lines << line;
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    if (!line.isEmpty()) lines << line;
    return lines;
}

// Each group's heading, then its keys with what they do, the texts in the options' column
// and broken before column 80.
QString KeyList() {
    constexpr qsizetype kLineWidth = 79;
    QString list;
    for (const TKeyGroup& group : KeyGroups()) {
        list += u'\n' + group.heading + u'\n';
        for (const THelpKey& key : group.keys) {
            const QStringList lines = WrappedLines(key.what, kLineWidth - kTextIndent.size());
            list += QStringLiteral("  ") + key.keys.leftJustified(kNameColumnWidth) +
                    lines.join(u'\n' + kTextIndent) + u'\n';
        }
    }
    return list;
}

QString HelpText() {
    return UsageLines() +
           Tr(VELM_TEXT("CommandLine", "Zerstörungsfreie Werkstoffprüfung: ein Lernprogramm.")) +
           QStringLiteral("\n\n") + Tr(VELM_TEXT("CommandLine", "Optionen:")) + u'\n' +
           OptionList() + u'\n' + Tr(VELM_TEXT("CommandLine", "Lektionen:")) + u'\n' +
           LessonList() + KeyList() + u'\n' +
           Tr(VELM_TEXT(
               "CommandLine",
               "Mit einem Bildschirmleser (Orca) wird jede Änderung eines Bildes gesprochen.\n"));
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

constexpr int kMostMonitors = 99;

// A value the user typed, as a message quotes it: a long one shortened, so that a
// mistaken paste does not fill the terminal.
QString Quoted(const QString& value) {
    constexpr qsizetype kLongest = 60;
    return value.size() <= kLongest ? value : value.left(kLongest) + QStringLiteral("…");
}

TStartOptions Stop(int exitCode, const QString& text) {
    return {.run = false, .exitCode = exitCode, .text = text, .textIsError = exitCode != 0};
}

TStartOptions UsageError(const QString& what) {
    return Stop(2, QStringLiteral("velm: %1\n%2\n").arg(what, HelpHint()));
}

// --aufgabe takes a number if one follows; QCommandLineParser knows no optional values,
// so the number is taken out first. Returns the number as typed, or nothing.
std::optional<QString> TakeExerciseNumber(QStringList& arguments) {
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        QString name = arguments[i];
        while (name.startsWith(u'-')) name.remove(0, 1);
        if (!arguments[i].startsWith(u'-')) continue;
        if (name.startsWith(u"aufgabe=")) {
            arguments[i] = QStringLiteral("--aufgabe");
            return name.section(u'=', 1);
        }
        // A negative number is a wrong number, not an option.
        static const QRegularExpression negative(QStringLiteral("^-[0-9]"));
        if (name == u"aufgabe" && i + 1 < arguments.size() &&
            (!arguments[i + 1].startsWith(u'-') || negative.match(arguments[i + 1]).hasMatch()))
            return arguments.takeAt(i + 1);
    }
    return std::nullopt;
}

// QCommandLineParser with every option of the table. "-xyz" is one option of that name,
// as Qt's own options are, not -x -y -z. --aufgabe's number is taken out before (see
// TakeExerciseNumber): the parser knows no values that may be left out.
struct TParser : QCommandLineParser {
    TParser() {
        setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        for (const TOption& option : kOptions) {
            const bool takesValue = *option.value.source && !option.valueOptional;
            addOption(QCommandLineOption(NamesOf(option), QString(),
                                         takesValue ? QStringLiteral("value") : QString()));
        }
    }
    bool Parse(const QStringList& arguments) {
        return parse(QStringList{QStringLiteral("velm")} + arguments);
    }
};

}  // namespace

TStartOptions ParseCommandLine(const QStringList& allArguments) {
    QStringList arguments = WithoutQtOptions(allArguments);
    const std::optional<QString> exerciseNumber = TakeExerciseNumber(arguments);
    TParser parser;
    const QString help = QStringLiteral("help"), version = QStringLiteral("version"),
                  lesson = QStringLiteral("lektion"), projector = QStringLiteral("projektor"),
                  language = QStringLiteral("sprache"), exercise = QStringLiteral("aufgabe"),
                  monitor = QStringLiteral("bildschirm");
    if (!parser.Parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty()) {
            return UsageError(Tr(VELM_TEXT("CommandLine", "unbekannte Option „%1“"))
                                  .arg(Quoted(AsTyped(arguments, unknown.front()))));
        }
        return UsageError(Tr(VELM_TEXT("CommandLine",
                                       "nach --lektion fehlt der Name einer Lektion, nach "
                                       "--sprache die Sprache, nach --bildschirm die Nummer")));
    }
    if (parser.isSet(help)) return Stop(0, HelpText());
    if (parser.isSet(version)) return Stop(0, QStringLiteral("velm %1\n").arg(kVersion));
    if (!parser.positionalArguments().isEmpty()) {
        return UsageError(Tr(VELM_TEXT("CommandLine", "unerwartetes Argument „%1“"))
                              .arg(Quoted(parser.positionalArguments().front())));
    }
    TStartOptions options;
    options.projector = parser.isSet(projector);
    if (parser.isSet(language) && !platform::LanguageNamed(parser.value(language))) {
        return UsageError(Tr(VELM_TEXT("CommandLine", "unbekannte Sprache „%1“ (de oder en)"))
                              .arg(Quoted(parser.value(language))));
    }
    if (parser.isSet(monitor)) {
        bool isNumber = false;
        options.monitor = parser.value(monitor).toInt(&isNumber);
        if (!isNumber || options.monitor < 1 || options.monitor > kMostMonitors) {
            return UsageError(Tr(VELM_TEXT("CommandLine",
                                           "die Nummer eines Bildschirms ist eine ganze Zahl von 1 "
                                           "bis 99, nicht „%1“"))
                                  .arg(Quoted(parser.value(monitor))));
        }
    }
    if (parser.isSet(exercise)) {
        options.exercise = true;
        if (exerciseNumber) {
            bool isNumber = false;
            const uint seed = exerciseNumber->toUInt(&isNumber);
            if (!isNumber || seed < 1 || seed > kLargestExercise) {
                return UsageError(
                    Tr(VELM_TEXT("CommandLine",
                                 "die Nummer einer Aufgabe ist eine ganze Zahl von 1 bis "
                                 "99999, nicht „%1“"))
                        .arg(Quoted(*exerciseNumber)));
            }
            options.exerciseSeed = seed;
        }
    }
    const QString name = parser.isSet(lesson) ? parser.value(lesson)
                         : options.exercise   ? QStringLiteral("pruefplatte")
                                              : QString();
    if (name.isEmpty()) return options;
    const TLessonWindow* found = LessonNamed(name);
    if (!found) {
        return Stop(2, Tr(VELM_TEXT("CommandLine",
                                    "velm: unbekannte Lektion „%1“. Es gibt diese Lektionen:\n"))
                               .arg(Quoted(name)) +
                           LessonList());
    }
    if (options.exercise && found != LessonNamed(QStringLiteral("pruefplatte"))) {
        return UsageError(Tr(VELM_TEXT(
            "CommandLine",
            "--aufgabe gibt es nur beim Abfahren der Prüfplatte (--lektion pruefplatte)")));
    }
    options.lesson = found;
    return options;
}

platform::TLanguage ChosenLanguage(const QStringList& arguments) {
    QStringList rest = WithoutQtOptions(arguments);
    TakeExerciseNumber(rest);
    TParser parser;
    parser.Parse(rest);  // a mistake elsewhere is told later, in the language chosen here
    if (const auto chosen = platform::LanguageNamed(parser.value(QStringLiteral("sprache"))))
        return *chosen;
    return platform::LanguageOfLocale(
        [](const char* variable) { return QString::fromLocal8Bit(qgetenv(variable)); });
}

std::vector<TKeyGroup> KeyGroups() {
    std::vector<TKeyGroup> groups;
    for (const TKeyGroupSource& group : kKeyGroups)
        groups.push_back({Tr(group.heading), group.keys()});
    return groups;
}
