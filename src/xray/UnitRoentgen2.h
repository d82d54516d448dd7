// The general page on X-ray testing.
// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "frame/TextPage.h"

class TFormRoentgen2 : public TTextPageForm {
    Q_DECLARE_TR_FUNCTIONS(TFormRoentgen2)

  public:
    TFormRoentgen2();
};

extern TFormRoentgen2* FormRoentgen2;
