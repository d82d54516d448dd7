// The main window: the title screen with its green glow and the menu bar from which
// every lesson window is opened.
// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/Menus.h"

class TFormHaupt : public platform::TForm {
  public:
    TFormHaupt();

    platform::TPanel Panel1{*this};
    platform::TLabel Label1{Panel1};
    platform::TLabel Label2{Panel1};
    platform::TStatusBar StatusBar1{*this};

    platform::TMainMenu MainMenu1;
    platform::TMenuItem Datei{QStringLiteral("&Programm beenden")};
    platform::TMenuItem bersicht1{QStringLiteral("&Einleitung ")};
    platform::TMenuItem Rntgenprfung1{QStringLiteral("&Röntgenprüfung")};
    platform::TMenuItem Allgemeines1{QStringLiteral("Allgemeines")};
    platform::TMenuItem Wellenlngenbereiche1{QStringLiteral("Wellenlängenbereiche")};
    platform::TMenuItem Rntgenrhre1{QStringLiteral("Röntgenröhre")};
    platform::TMenuItem Ultraschallprfung1{QStringLiteral("&Ultraschallprüfung")};
    platform::TMenuItem Allgemeines2{QStringLiteral("Allgemeines")};
    platform::TMenuItem FehlerfreiePrfung1{QStringLiteral("Fehlerfreier Prüfkörper")};
    platform::TMenuItem FehlerbehaftetePrfung1{QStringLiteral("Fehlerbehafteter Prüfkörper")};
    platform::TMenuItem AbfahreneinerPrfplatte1{QStringLiteral("Abfahren einer Prüfplatte")};
    platform::TMenuItem Farbeindringverfahren1{QStringLiteral("&Farbeindringverfahren")};
    platform::TMenuItem Allgemeines3{QStringLiteral("Allgemeines")};
    platform::TMenuItem DurchfhrungdesFarbeindringvefahrens1{
        QStringLiteral("Durchführung des Farbeindringverfahrens")};
    platform::TMenuItem Magnetpulverprfung1{QStringLiteral("&Magnetpulverprüfung")};
    platform::TMenuItem Allgemeines4{QStringLiteral("Allgemeines")};
    platform::TMenuItem DurchfhrungdesFarbeindringvefahrens2{
        QStringLiteral("Durchführung des Magnetpulververfahrens")};
    platform::TMenuItem Information1{QStringLiteral("&Information")};
    platform::TMenuItem ESC1{QStringLiteral("ESC")};

    void FormCreate(platform::TObject* Sender);
    void FormPaint(platform::TObject* Sender);
    void DateiClick(platform::TObject* Sender);
    void ESC1Click(platform::TObject* Sender);
    void bersicht1Click(platform::TObject* Sender);
    void Allgemeines1Click(platform::TObject* Sender);
    void Wellenlngenbereiche1Click(platform::TObject* Sender);
    void Rntgenrhre1Click(platform::TObject* Sender);
    void Allgemeines2Click(platform::TObject* Sender);
    void FehlerfreiePrfung1Click(platform::TObject* Sender);
    void FehlerbehaftetePrfung1Click(platform::TObject* Sender);
    void AbfahreneinerPrfplatte1Click(platform::TObject* Sender);
    void Allgemeines3Click(platform::TObject* Sender);
    void DurchfhrungdesFarbeindringvefahrens1Click(platform::TObject* Sender);
    void Allgemeines4Click(platform::TObject* Sender);
    void DurchfhrungdesFarbeindringvefahrens2Click(platform::TObject* Sender);
    void Information1Click(platform::TObject* Sender);

    // The centre of the glow, set once from the screen size.
    int MitteX = 0;
    int MitteY = 0;

  private:
    void BuildMenu();
    void OpenLesson(platform::TObject* Sender);
};

extern TFormHaupt* FormHaupt;
