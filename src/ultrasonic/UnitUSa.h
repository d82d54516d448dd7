// The general page on ultrasonic testing.
// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "frame/TextPage.h"

class TFormUSa : public TTextPageForm {
    Q_DECLARE_TR_FUNCTIONS(TFormUSa)

  public:
    TFormUSa();
};

extern TFormUSa* FormUSa;
