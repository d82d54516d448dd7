// The main window: the title screen with its green glow and the menu bar from which
// every lesson window is opened.
#pragma once

#include "Controls.h"
#include "Forms.h"
#include "Menus.h"

using namespace vcl;

class TFormHaupt : public TForm {
  public:
    TFormHaupt();

    TPanel Panel1{*this};
    TLabel Label1{Panel1};
    TLabel Label2{Panel1};
    TStatusBar StatusBar1{*this};

    TMainMenu MainMenu1;
    TMenuItem Datei{QStringLiteral("&Programm beenden")};
    TMenuItem bersicht1{QStringLiteral("&Einleitung ")};
    TMenuItem Rntgenprfung1{QStringLiteral("&Röntgenprüfung")};
    TMenuItem Allgemeines1{QStringLiteral("Allgemeines")};
    TMenuItem Wellenlngenbereiche1{QStringLiteral("Wellenlängenbereiche")};
    TMenuItem Rntgenrhre1{QStringLiteral("Röntgenröhre")};
    TMenuItem Ultraschallprfung1{QStringLiteral("&Ultraschallprüfung")};
    TMenuItem Allgemeines2{QStringLiteral("Allgemeines")};
    TMenuItem FehlerfreiePrfung1{QStringLiteral("Fehlerfreier Prüfkörper")};
    TMenuItem FehlerbehaftetePrfung1{QStringLiteral("Fehlerbehafteter Prüfkörper")};
    TMenuItem AbfahreneinerPrfplatte1{QStringLiteral("Abfahren einer Prüfplatte")};
    TMenuItem Farbeindringverfahren1{QStringLiteral("&Farbeindringverfahren")};
    TMenuItem Allgemeines3{QStringLiteral("Allgemeines")};
    TMenuItem DurchfhrungdesFarbeindringvefahrens1{
        QStringLiteral("Durchführung des Farbeindringverfahrens")};
    TMenuItem Magnetpulverprfung1{QStringLiteral("&Magnetpulverprüfung")};
    TMenuItem Allgemeines4{QStringLiteral("Allgemeines")};
    TMenuItem DurchfhrungdesFarbeindringvefahrens2{
        QStringLiteral("Durchführung des Magnetpulververfahrens")};
    TMenuItem Information1{QStringLiteral("&Information")};
    TMenuItem ESC1{QStringLiteral("ESC")};

    void FormCreate(TObject* Sender);
    void FormPaint(TObject* Sender);
    void DateiClick(TObject* Sender);
    void ESC1Click(TObject* Sender);
    void bersicht1Click(TObject* Sender);
    void Allgemeines1Click(TObject* Sender);
    void Wellenlngenbereiche1Click(TObject* Sender);
    void Rntgenrhre1Click(TObject* Sender);
    void Allgemeines2Click(TObject* Sender);
    void FehlerfreiePrfung1Click(TObject* Sender);
    void FehlerbehaftetePrfung1Click(TObject* Sender);
    void AbfahreneinerPrfplatte1Click(TObject* Sender);
    void Allgemeines3Click(TObject* Sender);
    void DurchfhrungdesFarbeindringvefahrens1Click(TObject* Sender);
    void Allgemeines4Click(TObject* Sender);
    void DurchfhrungdesFarbeindringvefahrens2Click(TObject* Sender);
    void Information1Click(TObject* Sender);

    // The centre of the glow, set once from the screen size.
    int MitteX = 0;
    int MitteY = 0;

  private:
    void BuildMenu();
};

extern TFormHaupt* FormHaupt;
