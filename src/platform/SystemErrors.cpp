// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SystemErrors.h"

#include <cerrno>
#include <cstring>

namespace platform {

QString SystemErrorText(int error) {
    switch (error) {
        case ENOSPC:
            return QStringLiteral("kein Platz auf dem Datenträger");
        case EDQUOT:
            return QStringLiteral("das Speicherkontingent ist erschöpft");
        case EACCES:
        case EPERM:
            return QStringLiteral("keine Schreibberechtigung");
        case EROFS:
            return QStringLiteral("der Datenträger ist schreibgeschützt");
        case ENOTDIR:
            return QStringLiteral("ein Teil des Pfades ist kein Ordner");
        case ENAMETOOLONG:
            return QStringLiteral("der Name ist zu lang");
        case EIO:
            return QStringLiteral("Ein-/Ausgabefehler des Datenträgers");
        case EPIPE:
            return QStringLiteral("der Empfänger der Ausgabe ist beendet");
        case EBADF:
            return QStringLiteral("die Ausgabe ist geschlossen");
        default:
            return QStringLiteral("das System meldet „%1“")
                .arg(QString::fromLocal8Bit(std::strerror(error)));
    }
}

}  // namespace platform
