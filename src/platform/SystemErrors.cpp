// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SystemErrors.h"

#include "platform/Language.h"

#include <cerrno>
#include <cstring>

namespace platform {

QString SystemErrorText(int error) {
    switch (error) {
        case ENOSPC:
            return Tr(QT_TRANSLATE_NOOP("velm", "kein Platz auf dem Datenträger"));
        case EDQUOT:
            return Tr(QT_TRANSLATE_NOOP("velm", "das Speicherkontingent ist erschöpft"));
        case EACCES:
        case EPERM:
            return Tr(QT_TRANSLATE_NOOP("velm", "keine Schreibberechtigung"));
        case EROFS:
            return Tr(QT_TRANSLATE_NOOP("velm", "der Datenträger ist schreibgeschützt"));
        case ENOTDIR:
            return Tr(QT_TRANSLATE_NOOP("velm", "ein Teil des Pfades ist kein Ordner"));
        case ENAMETOOLONG:
            return Tr(QT_TRANSLATE_NOOP("velm", "der Name ist zu lang"));
        case EIO:
            return Tr(QT_TRANSLATE_NOOP("velm", "Ein-/Ausgabefehler des Datenträgers"));
        case EPIPE:
            return Tr(QT_TRANSLATE_NOOP("velm", "der Empfänger der Ausgabe ist beendet"));
        case EBADF:
            return Tr(QT_TRANSLATE_NOOP("velm", "die Ausgabe ist geschlossen"));
        default:
            return Tr(QT_TRANSLATE_NOOP("velm", "das System meldet „%1“"))
                .arg(QString::fromLocal8Bit(std::strerror(error)));
    }
}

}  // namespace platform
