// The information window: recommended screen settings and the program's credits.
// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "frame/LessonForm.h"

class TFormInfo : public TToolForm {
    Q_DECLARE_TR_FUNCTIONS(TFormInfo)

  public:
    TFormInfo();

    platform::TPanel PanelInfo{*this};
    platform::TLabel Label2{PanelInfo};
    platform::TLabel Label3{PanelInfo};
    platform::TLabel Label4{PanelInfo};
    platform::TLabel Label5{PanelInfo};

    void FormCreate(platform::TObject* Sender) override;

  protected:
    QString About() const override;
};

extern TFormInfo* FormInfo;
