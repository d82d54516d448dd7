// The information window: recommended screen settings and the program's credits.
#pragma once

#include "LessonForm.h"

class TFormInfo : public TToolForm {
  public:
    TFormInfo();

    TPanel PanelInfo{*this};
    TLabel Label2{PanelInfo};
    TLabel Label3{PanelInfo};
    TLabel Label4{PanelInfo};
    TLabel Label5{PanelInfo};

    void FormCreate(TObject* Sender) override;
};

extern TFormInfo* FormInfo;
