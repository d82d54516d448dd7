// The pulse-echo test on a defect-free specimen.
// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ultrasonic/PulseEchoForm.h"

class TFormUS1 : public TPulseEchoForm {
    Q_DECLARE_TR_FUNCTIONS(TFormUS1)

  public:
    TFormUS1();
};

extern TFormUS1* FormUS1;
