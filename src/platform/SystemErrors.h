// What an error of the system means, in the program's own words.
// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace platform {

// The cause of a failed write or file operation (errno), as a short German phrase
// ("kein Platz auf dem Datenträger"); an error without a phrase of its own is named as
// the system names it.
QString SystemErrorText(int error);

}  // namespace platform
