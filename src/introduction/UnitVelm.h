// The introduction page.
// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "frame/TextPage.h"

class TFormVelm : public TTextPageForm {
    Q_DECLARE_TR_FUNCTIONS(TFormVelm)

  public:
    TFormVelm();
};

extern TFormVelm* FormVelm;
