// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/UnitStart.h"

#include "app/UnitInfo.h"
#include "introduction/UnitVelm.h"
#include "magnetic/UnitMagnet1.h"
#include "magnetic/UnitMagnet2.h"
#include "penetrant/UnitFarbe1.h"
#include "penetrant/UnitFarbe2.h"
#include "ultrasonic/UnitUS1.h"
#include "ultrasonic/UnitUS2.h"
#include "ultrasonic/UnitUS3.h"
#include "ultrasonic/UnitUSa.h"
#include "xray/UnitRoentgen1.h"
#include "xray/UnitRoentgen2.h"
#include "xray/UnitRoentgenA.h"

using namespace vcl;

TFormHaupt* FormHaupt = nullptr;

TFormHaupt::TFormHaupt() {
    Caption = QStringLiteral("Zerstörungsfreie Werkstoffprüfung");
    BorderStyle = bsSingle;
    Color = clBlack;
    Font = TFont{QStringLiteral("MS Sans Serif"), -11, clWindowText, fsNormal};

    Panel1.SetColor(clLime);
    const TFont title{QStringLiteral("Arial"), -32, clBlack, fsBold};
    Label1.AutoSize = false;
    Label1.SetFont(title);
    Label1.SetAlignment(taCenter);
    Label1.SetCaption(QStringLiteral("Zerstörungsfreie Werkstoffprüfung"));
    Label2.AutoSize = false;
    Label2.SetFont(TFont{QStringLiteral("Arial"), -31, clBlack, fsBold});
    Label2.SetAlignment(taCenter);
    Label2.SetCaption(QStringLiteral("Eine Auswahl von  Prüfverfahren "));

    StatusBar1.Height = 26;
    StatusBar1.SetSimpleText(QStringLiteral("ESC = Abbruch"));

    BuildMenu();
    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnPaint = [this](TObject* s) { FormPaint(s); };
}

void TFormHaupt::BuildMenu() {
    auto bind = [this](TMenuItem& item, void (TFormHaupt::*handler)(TObject*)) {
        item.OnClick = [this, handler](TObject* s) { (this->*handler)(s); };
    };
    bind(Datei, &TFormHaupt::DateiClick);
    bind(bersicht1, &TFormHaupt::bersicht1Click);
    bind(Allgemeines1, &TFormHaupt::Allgemeines1Click);
    bind(Wellenlngenbereiche1, &TFormHaupt::Wellenlngenbereiche1Click);
    bind(Rntgenrhre1, &TFormHaupt::Rntgenrhre1Click);
    bind(Allgemeines2, &TFormHaupt::Allgemeines2Click);
    bind(FehlerfreiePrfung1, &TFormHaupt::FehlerfreiePrfung1Click);
    bind(FehlerbehaftetePrfung1, &TFormHaupt::FehlerbehaftetePrfung1Click);
    bind(AbfahreneinerPrfplatte1, &TFormHaupt::AbfahreneinerPrfplatte1Click);
    bind(Allgemeines3, &TFormHaupt::Allgemeines3Click);
    bind(DurchfhrungdesFarbeindringvefahrens1,
         &TFormHaupt::DurchfhrungdesFarbeindringvefahrens1Click);
    bind(Allgemeines4, &TFormHaupt::Allgemeines4Click);
    bind(DurchfhrungdesFarbeindringvefahrens2,
         &TFormHaupt::DurchfhrungdesFarbeindringvefahrens2Click);
    bind(Information1, &TFormHaupt::Information1Click);
    bind(ESC1, &TFormHaupt::ESC1Click);
    ESC1.ShortCut = Qt::Key_Escape;
    ESC1.Visible = false;

    Rntgenprfung1.Add(Allgemeines1);
    Rntgenprfung1.Add(Wellenlngenbereiche1);
    Rntgenprfung1.Add(Rntgenrhre1);
    Ultraschallprfung1.Add(Allgemeines2);
    Ultraschallprfung1.Add(FehlerfreiePrfung1);
    Ultraschallprfung1.Add(FehlerbehaftetePrfung1);
    Ultraschallprfung1.Add(AbfahreneinerPrfplatte1);
    Farbeindringverfahren1.Add(Allgemeines3);
    Farbeindringverfahren1.Add(DurchfhrungdesFarbeindringvefahrens1);
    Magnetpulverprfung1.Add(Allgemeines4);
    Magnetpulverprfung1.Add(DurchfhrungdesFarbeindringvefahrens2);

    for (TMenuItem* item : {&Datei, &bersicht1, &Rntgenprfung1, &Ultraschallprfung1,
                            &Farbeindringverfahren1, &Magnetpulverprfung1, &Information1, &ESC1}) {
        MainMenu1.Add(*item);
    }
    Menu = &MainMenu1;
}

void TFormHaupt::FormCreate(TObject*) {
    MitteX = Screen.Width / 2;
    MitteY = Screen.Height / 2 - 40;
    Width = Screen.Width;
    Height = Screen.Height;
    Left = (Screen.Width - Width) / 2;
    Top = (Screen.Height - Height) / 2;
    Panel1.Width = 700;
    Panel1.Height = 350;
    Panel1.Left = (Screen.Width - 700) / 2;
    Panel1.Top = (Screen.Height - 350 - 100) / 2;
    Label1.Width = 630;
    Label1.Height = 67;
    Label1.Left = (700 - 630) / 2;
    Label1.Top = 90;
    Label2.Width = 600;
    Label2.Height = 67;
    Label2.Left = (700 - 600) / 2;
    Label2.Top = 180;
}

// A flat elliptical glow: 255 outlines, each eight times as wide as high and 10 pixels
// thick, from bright green at the centre to nearly black at the outside, drawn last.
void TFormHaupt::FormPaint(TObject*) {
    for (int i = 1; i <= 255; ++i) {
        Canvas.Brush.Style = bsClear;
        Canvas.Pen.Width = 10;
        Canvas.Pen.Color = TColor(0x10000 - 256 * i);
        Canvas.Ellipse(MitteX - 8 * i, MitteY - i, MitteX + 8 * i, MitteY + i);
    }
}

void TFormHaupt::DateiClick(TObject*) {
    FormHaupt->Close();
}
void TFormHaupt::ESC1Click(TObject*) {
    FormHaupt->Close();
}
void TFormHaupt::bersicht1Click(TObject*) {
    FormVelm->ShowModal();
}
void TFormHaupt::Allgemeines1Click(TObject*) {
    FormRoentgen2->ShowModal();
}
void TFormHaupt::Wellenlngenbereiche1Click(TObject*) {
    FormRoentgenA->ShowModal();
}
void TFormHaupt::Rntgenrhre1Click(TObject*) {
    FormRoentgen1->ShowModal();
}
void TFormHaupt::Allgemeines2Click(TObject*) {
    FormUSa->ShowModal();
}
void TFormHaupt::FehlerfreiePrfung1Click(TObject*) {
    FormUS1->ShowModal();
}
void TFormHaupt::FehlerbehaftetePrfung1Click(TObject*) {
    FormUS2->ShowModal();
}
void TFormHaupt::AbfahreneinerPrfplatte1Click(TObject*) {
    FormUS3->ShowModal();
}
void TFormHaupt::Allgemeines3Click(TObject*) {
    FormFarbe1->ShowModal();
}
void TFormHaupt::DurchfhrungdesFarbeindringvefahrens1Click(TObject*) {
    FormFarbe2->ShowModal();
}
void TFormHaupt::Allgemeines4Click(TObject*) {
    FormMagnet1->ShowModal();
}
void TFormHaupt::DurchfhrungdesFarbeindringvefahrens2Click(TObject*) {
    FormMagnet2->ShowModal();
}
void TFormHaupt::Information1Click(TObject*) {
    FormInfo->ShowModal();
}
