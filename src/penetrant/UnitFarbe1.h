// The general page on dye penetrant testing.
// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "frame/TextPage.h"

class TFormFarbe1 : public TTextPageForm {
    Q_DECLARE_TR_FUNCTIONS(TFormFarbe1)

  public:
    TFormFarbe1();
};

extern TFormFarbe1* FormFarbe1;
