// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/UnitInfo.h"

#include "platform/Language.h"

using namespace platform;

TFormInfo* FormInfo = nullptr;

namespace {

struct TInfoLine {
    int left;
    int top;
    platform::TText text;
};

constexpr TInfoLine kLines[] = {
    {9, 16, VELM_TEXT("TFormInfo", "Empfohlene Bildschirmeinstellungen:")},
    {9, 45, VELM_TEXT("TFormInfo", "800x600 oder 1024x768")},
    {319, 190, VELM_TEXT("TFormInfo", "Lernprogramm Werkstoffprüfung")},
    {319, 224, VELM_TEXT("TFormInfo", "Deutschland, Dezember 2026")},
};

}  // namespace

TFormInfo::TFormInfo() {
    Caption = tr("Information");
    Color = clBlack;
    Font = TFont{QStringLiteral("MS Sans Serif"), -10, clWindowText, fsNormal};
    PanelInfo.SetColor(clLime);
    TLabel* labels[] = {&Label2, &Label3, &Label4, &Label5};
    for (int i = 0; i < 4; ++i) labels[i]->SetCaption(platform::Tr(kLines[i].text));
    // A screen reader hears the texts on the panel, as sentences.
    SetPictureRole(TPictureRole::Image, Caption);
    SetPictureDescription(Tr(kLines[0].text) + u' ' + Tr(kLines[1].text) + QStringLiteral(". ") +
                          Tr(kLines[2].text) + QStringLiteral(", ") + Tr(kLines[3].text) + u'.');
}

// A fixed size, centred on the screen but 5 pixels to the right and 6 pixels up.
void TFormInfo::FormCreate(TObject*) {
    // In projector mode as many times larger as the lessons have grown.
    const double room = Screen.RoomFactor();
    const auto scaled = [room](int pixels) { return Round(pixels * room); };
    Width = scaled(720);
    Height = scaled(410);
    Left = (Screen.Width + 10 - Width) / 2;
    Top = KeepCaptionOnScreen((Screen.Height - 12 - Height) / 2);
    PanelInfo.Width = scaled(670);
    PanelInfo.Height = scaled(320);
    PanelInfo.Left = scaled(20);
    PanelInfo.Top = scaled(10);
    TLabel* labels[] = {&Label2, &Label3, &Label4, &Label5};
    for (int i = 0; i < 4; ++i) {
        labels[i]->SetFont(
            TFont{QStringLiteral("MS Sans Serif"), -scaled(19), clWindowText, fsNormal});
        labels[i]->Left = scaled(kLines[i].left);
        labels[i]->Top = scaled(kLines[i].top);
    }
}

QString TFormInfo::About() const {
    return tr("Die empfohlenen Bildschirmeinstellungen und wer das Programm gemacht hat.");
}
