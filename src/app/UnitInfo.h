// The information window: recommended screen settings and the program's credits.
// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "frame/LessonForm.h"

class TFormInfo : public TToolForm {
  public:
    TFormInfo();

    vcl::TPanel PanelInfo{*this};
    vcl::TLabel Label2{PanelInfo};
    vcl::TLabel Label3{PanelInfo};
    vcl::TLabel Label4{PanelInfo};
    vcl::TLabel Label5{PanelInfo};

    void FormCreate(vcl::TObject* Sender) override;
};

extern TFormInfo* FormInfo;
