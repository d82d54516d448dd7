// The general page on magnetic particle testing.
// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "frame/TextPage.h"

class TFormMagnet1 : public TTextPageForm {
    Q_DECLARE_TR_FUNCTIONS(TFormMagnet1)

  public:
    TFormMagnet1();
};

extern TFormMagnet1* FormMagnet1;
