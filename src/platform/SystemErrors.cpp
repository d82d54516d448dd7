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
            return Tr(VELM_TEXT("SystemErrors", "kein Platz auf dem Datenträger"));
        case EDQUOT:
            return Tr(VELM_TEXT("SystemErrors", "das Speicherkontingent ist erschöpft"));
        case EACCES:
        case EPERM:
            return Tr(VELM_TEXT("SystemErrors", "keine Schreibberechtigung"));
        case EROFS:
            return Tr(VELM_TEXT("SystemErrors", "der Datenträger ist schreibgeschützt"));
        case ENOTDIR:
            return Tr(VELM_TEXT("SystemErrors", "ein Teil des Pfades ist kein Ordner"));
        case ENAMETOOLONG:
            return Tr(VELM_TEXT("SystemErrors", "der Name ist zu lang"));
        case EIO:
            return Tr(VELM_TEXT("SystemErrors", "Ein-/Ausgabefehler des Datenträgers"));
        case EPIPE:
            return Tr(VELM_TEXT("SystemErrors", "der Empfänger der Ausgabe ist beendet"));
        case EBADF:
            return Tr(VELM_TEXT("SystemErrors", "die Ausgabe ist geschlossen"));
        default:
            return Tr(VELM_TEXT("SystemErrors", "das System meldet „%1“"))
                .arg(QString::fromLocal8Bit(std::strerror(error)));
    }
}

}  // namespace platform
