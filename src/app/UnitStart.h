// The main window: the title screen with its green glow and the menu bar from which
// every lesson window is opened.
// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/Menus.h"

class TFormHaupt : public vcl::TForm {
  public:
    TFormHaupt();

    vcl::TPanel Panel1{*this};
    vcl::TLabel Label1{Panel1};
    vcl::TLabel Label2{Panel1};
    vcl::TStatusBar StatusBar1{*this};

    vcl::TMainMenu MainMenu1;
    vcl::TMenuItem Datei{QStringLiteral("&Programm beenden")};
    vcl::TMenuItem bersicht1{QStringLiteral("&Einleitung ")};
    vcl::TMenuItem Rntgenprfung1{QStringLiteral("&Röntgenprüfung")};
    vcl::TMenuItem Allgemeines1{QStringLiteral("Allgemeines")};
    vcl::TMenuItem Wellenlngenbereiche1{QStringLiteral("Wellenlängenbereiche")};
    vcl::TMenuItem Rntgenrhre1{QStringLiteral("Röntgenröhre")};
    vcl::TMenuItem Ultraschallprfung1{QStringLiteral("&Ultraschallprüfung")};
    vcl::TMenuItem Allgemeines2{QStringLiteral("Allgemeines")};
    vcl::TMenuItem FehlerfreiePrfung1{QStringLiteral("Fehlerfreier Prüfkörper")};
    vcl::TMenuItem FehlerbehaftetePrfung1{QStringLiteral("Fehlerbehafteter Prüfkörper")};
    vcl::TMenuItem AbfahreneinerPrfplatte1{QStringLiteral("Abfahren einer Prüfplatte")};
    vcl::TMenuItem Farbeindringverfahren1{QStringLiteral("&Farbeindringverfahren")};
    vcl::TMenuItem Allgemeines3{QStringLiteral("Allgemeines")};
    vcl::TMenuItem DurchfhrungdesFarbeindringvefahrens1{
        QStringLiteral("Durchführung des Farbeindringverfahrens")};
    vcl::TMenuItem Magnetpulverprfung1{QStringLiteral("&Magnetpulverprüfung")};
    vcl::TMenuItem Allgemeines4{QStringLiteral("Allgemeines")};
    vcl::TMenuItem DurchfhrungdesFarbeindringvefahrens2{
        QStringLiteral("Durchführung des Magnetpulververfahrens")};
    vcl::TMenuItem Information1{QStringLiteral("&Information")};
    vcl::TMenuItem ESC1{QStringLiteral("ESC")};

    void FormCreate(vcl::TObject* Sender);
    void FormPaint(vcl::TObject* Sender);
    void DateiClick(vcl::TObject* Sender);
    void ESC1Click(vcl::TObject* Sender);
    void bersicht1Click(vcl::TObject* Sender);
    void Allgemeines1Click(vcl::TObject* Sender);
    void Wellenlngenbereiche1Click(vcl::TObject* Sender);
    void Rntgenrhre1Click(vcl::TObject* Sender);
    void Allgemeines2Click(vcl::TObject* Sender);
    void FehlerfreiePrfung1Click(vcl::TObject* Sender);
    void FehlerbehaftetePrfung1Click(vcl::TObject* Sender);
    void AbfahreneinerPrfplatte1Click(vcl::TObject* Sender);
    void Allgemeines3Click(vcl::TObject* Sender);
    void DurchfhrungdesFarbeindringvefahrens1Click(vcl::TObject* Sender);
    void Allgemeines4Click(vcl::TObject* Sender);
    void DurchfhrungdesFarbeindringvefahrens2Click(vcl::TObject* Sender);
    void Information1Click(vcl::TObject* Sender);

    // The centre of the glow, set once from the screen size.
    int MitteX = 0;
    int MitteY = 0;

  private:
    void BuildMenu();
};

extern TFormHaupt* FormHaupt;
