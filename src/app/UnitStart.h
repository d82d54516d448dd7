// The main window: the title screen with its green glow and the menu bar from which
// every lesson window is opened.
// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>

#include "frame/Help.h"
#include "frame/KeyTable.h"
#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/Menus.h"

class TFormHaupt : public platform::TForm {
    Q_DECLARE_TR_FUNCTIONS(TFormHaupt)

  public:
    // Unqualified in the declarations below, where Qt's text extractor reads them.
    using TMenuItem = platform::TMenuItem;
    TFormHaupt();

    platform::TPanel Panel1{*this};
    platform::TLabel Label1{Panel1};
    platform::TLabel Label2{Panel1};
    platform::TStatusBar StatusBar1{*this};

    platform::TMainMenu MainMenu1;
    TMenuItem Datei{tr("&Programm beenden")};
    //: Blanks at the ends and runs of blanks are layout (margin, indent, columns): keep them
    TMenuItem bersicht1{tr("&Einleitung ")};
    TMenuItem Rntgenprfung1{tr("&Röntgenprüfung")};
    TMenuItem Allgemeines1{tr("Allgemeines")};
    TMenuItem Wellenlngenbereiche1{tr("Wellenlängenbereiche")};
    TMenuItem Rntgenrhre1{tr("Röntgenröhre")};
    TMenuItem Ultraschallprfung1{tr("&Ultraschallprüfung")};
    TMenuItem Allgemeines2{tr("Allgemeines")};
    TMenuItem FehlerfreiePrfung1{tr("Fehlerfreier Prüfkörper")};
    TMenuItem FehlerbehaftetePrfung1{tr("Fehlerbehafteter Prüfkörper")};
    TMenuItem AbfahreneinerPrfplatte1{tr("Abfahren einer Prüfplatte")};
    TMenuItem Farbeindringverfahren1{tr("&Farbeindringverfahren")};
    TMenuItem Allgemeines3{tr("Allgemeines")};
    TMenuItem DurchfhrungdesFarbeindringvefahrens1{tr("Durchführung des Farbeindringverfahrens")};
    TMenuItem Magnetpulverprfung1{tr("&Magnetpulverprüfung")};
    TMenuItem Allgemeines4{tr("Allgemeines")};
    TMenuItem DurchfhrungdesFarbeindringvefahrens2{tr("Durchführung des Magnetpulververfahrens")};
    TMenuItem Information1{tr("&Information")};
    platform::TMenuItem ESC1{QStringLiteral("ESC")};

    void FormCreate(platform::TObject* Sender);
    void FormPaint(platform::TObject* Sender);
    // F1 opens the help: the lessons with their names for --lektion, the version and
    // the licence.
    void FormKeyDown(platform::TObject* Sender, int& Key, platform::TShiftState Shift);
    THelp Help() const;
    void DateiClick(platform::TObject* Sender);
    void ESC1Click(platform::TObject* Sender);

    // The centre of the glow, set once from the screen size.
    int MitteX = 0;
    int MitteY = 0;

  private:
    static const TKeyRow<TFormHaupt> kKeys[];
    void ShowHelp();
    void BuildMenu();
};

extern TFormHaupt* FormHaupt;
