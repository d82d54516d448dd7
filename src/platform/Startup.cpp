// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Startup.h"

#include <QMessageLogContext>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <langinfo.h>
#include <strings.h>
#include <unistd.h>

namespace vcl {

namespace {

bool CharacterSetIsUtf8() {
    const char* codeset = nl_langinfo(CODESET);
    return codeset && (strcasecmp(codeset, "UTF-8") == 0 || strcasecmp(codeset, "utf8") == 0);
}

// The locale categories a user may set one by one.
constexpr const char* kCategories[] = {
    "LC_CTYPE", "LC_NUMERIC", "LC_TIME",    "LC_COLLATE",   "LC_MONETARY",    "LC_MESSAGES",
    "LC_PAPER", "LC_NAME",    "LC_ADDRESS", "LC_TELEPHONE", "LC_MEASUREMENT", "LC_IDENTIFICATION",
};

bool IsSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

QString Env(const char* name) {
    return QString::fromLocal8Bit(std::getenv(name));
}

// A message Qt wrote while the platform was starting, held back until it has started.
struct THeldMessage {
    QtMsgType type;
    std::string category;
    QString text;
};
std::vector<THeldMessage> heldMessages;

// The one line says what is wrong and what to do; Qt's first word on it follows in
// brackets, for whoever has to look further.
[[noreturn]] void EndWithPlatformFailure() {
    QString line = PlatformFailureMessage();
    if (!heldMessages.empty()) line += QStringLiteral(" [Qt: %1]").arg(heldMessages.front().text);
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
    _exit(1);
}

void HoldBackStartupMessage(QtMsgType type, const QMessageLogContext& context,
                            const QString& text) {
    if (type == QtFatalMsg) EndWithPlatformFailure();
    heldMessages.push_back({type, context.category ? context.category : "", text});
}

}  // namespace

void OpenStandardStreams() {
    for (int fd = 0; fd <= 2; ++fd) {
        if (fcntl(fd, F_GETFD) != -1) continue;
        // open() takes the lowest free number: this one.
        const int opened = open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
        if (opened >= 0 && opened != fd) {
            dup2(opened, fd);
            close(opened);
        }
    }
}

void UseUtf8CharacterSet() {
    if (!std::setlocale(LC_ALL, "") || CharacterSetIsUtf8()) return;
    // LC_ALL outranks LC_CTYPE: hand its value on to LANG, which every category then
    // follows as before, and give LC_CTYPE alone the UTF-8 set.
    if (const char* all = std::getenv("LC_ALL"); all && *all) {
        const std::string value = all;
        for (const char* category : kCategories) unsetenv(category);
        setenv("LANG", value.c_str(), 1);
        unsetenv("LC_ALL");
    }
    const char* ctype = std::getenv("LC_CTYPE");
    const std::string previous = ctype ? ctype : "";
    setenv("LC_CTYPE", "C.UTF-8", 1);
    if (std::setlocale(LC_ALL, "") && CharacterSetIsUtf8()) return;
    // No C.UTF-8 on this system: the user's character set stays.
    if (ctype) {
        setenv("LC_CTYPE", previous.c_str(), 1);
    } else {
        unsetenv("LC_CTYPE");
    }
    std::setlocale(LC_ALL, "");
}

void PreferX11OnWayland() {
    if (!IsSet("QT_QPA_PLATFORM") && IsSet("WAYLAND_DISPLAY") && IsSet("DISPLAY")) {
        setenv("QT_QPA_PLATFORM", "xcb", 1);
    }
}

QString MissingDisplayMessage() {
    if (IsSet("QT_QPA_PLATFORM") || IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY")) return {};
    return QStringLiteral(
        "velm: Keine grafische Anzeige gefunden (weder DISPLAY noch WAYLAND_DISPLAY ist "
        "gesetzt). Bitte das Programm in einer grafischen Sitzung starten.");
}

QString PlatformFailureMessage() {
    const QString requested = Env("QT_QPA_PLATFORM");
    const QString platform =
        requested.isEmpty() ? QStringLiteral("xcb") : requested.section(u':', 0, 0);
    if (platform == u"xcb") {
        return QStringLiteral(
                   "velm: Die Anzeige „%1“ ist nicht erreichbar. Bitte in einer grafischen "
                   "Sitzung starten oder DISPLAY auf eine laufende Anzeige setzen.")
            .arg(Env("DISPLAY"));
    }
    if (platform == u"wayland") {
        return QStringLiteral(
            "velm: Die Wayland-Anzeige lässt sich nicht öffnen (keine Wayland-Sitzung oder "
            "Qt-Wayland fehlt). Bitte QT_QPA_PLATFORM entfernen oder auf xcb setzen.");
    }
    return QStringLiteral(
               "velm: Die Qt-Plattform „%1“ lässt sich nicht starten. Bitte QT_QPA_PLATFORM "
               "entfernen oder auf xcb setzen.")
        .arg(requested);
}

TStartupGuard::TStartupGuard() : previous_(qInstallMessageHandler(HoldBackStartupMessage)) {
    active_ = true;
}

TStartupGuard::~TStartupGuard() {
    End();
}

void TStartupGuard::End() {
    if (!active_) return;
    active_ = false;
    qInstallMessageHandler(previous_);
    for (const THeldMessage& message : heldMessages) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
        if (previous_) {
            previous_(message.type, context, message.text);
        } else {
            std::fprintf(stderr, "%s\n", message.text.toLocal8Bit().constData());
        }
    }
    heldMessages.clear();
}

}  // namespace vcl
