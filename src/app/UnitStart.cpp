// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/UnitStart.h"

#include <array>

#include "app/LessonWindows.h"
#include "app/Version.h"
#include "platform/Language.h"

using namespace platform;

TFormHaupt* FormHaupt = nullptr;

namespace {

constexpr int kStatusBarHeight = 26;

}  // namespace

const TKeyRow<TFormHaupt> TFormHaupt::kKeys[] = {
    {kHelpKeyName, kHelpKeyWhat, {kHelpPress}, &TFormHaupt::ShowHelp, {}, kHelpKeyHint},
};

TFormHaupt::TFormHaupt() {
    Caption = tr("Zerstörungsfreie Werkstoffprüfung");
    BorderStyle = bsSingle;
    Color = clBlack;
    Font = TFont{QStringLiteral("MS Sans Serif"), -11, clWindowText, fsNormal};

    Panel1.SetColor(clLime);
    const TFont title{QStringLiteral("Arial"), -32, clBlack, fsBold};
    Label1.AutoSize = false;
    Label1.SetFont(title);
    Label1.SetAlignment(taCenter);
    Label1.SetCaption(tr("Zerstörungsfreie Werkstoffprüfung"));
    Label2.AutoSize = false;
    Label2.SetFont(TFont{QStringLiteral("Arial"), -31, clBlack, fsBold});
    Label2.SetAlignment(taCenter);
    //: Blanks at the ends and runs of blanks are layout (margin, indent, columns): keep them
    Label2.SetCaption(tr("Eine Auswahl von  Prüfverfahren "));

    StatusBar1.Height = kStatusBarHeight;
    StatusBar1.SetSimpleText(tr("ESC = Abbruch"));
    StatusBar1.SetSecondText(HintsNow(kKeys, *this).join(QStringLiteral(", ")));

    // A screen reader hears the title screen's texts, and how to go on from it.
    SetPictureRole(TPictureRole::Image, Caption);
    SetPictureDescription(Label1.Caption() + QStringLiteral(". ") + Label2.Caption().simplified() +
                          QStringLiteral(". ") +
                          tr("Die Lektionen öffnen sich über die Menüleiste, mit Alt und dem "
                             "unterstrichenen Buchstaben; F1 öffnet die Hilfe."));

    BuildMenu();
    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnPaint = [this](TObject* s) { FormPaint(s); };
    OnKeyDown = [this](TObject* s, int& key, TShiftState shift) { FormKeyDown(s, key, shift); };
}

// The menu bar: "&Programm beenden", the lessons in the order of their table (an item
// of the bar itself, or of its submenu, each submenu where its first lesson comes), and
// "&Information"; the hidden "ESC" last.
void TFormHaupt::BuildMenu() {
    const auto bind = [this](TMenuItem& item, void (TFormHaupt::*handler)(TObject*)) {
        item.OnClick = [this, handler](TObject* s) { (this->*handler)(s); };
    };
    bind(Datei, &TFormHaupt::DateiClick);
    bind(ESC1, &TFormHaupt::ESC1Click);
    ESC1.ShortCut = Qt::Key_Escape;
    ESC1.Visible = false;

    MainMenu1.Add(Datei);
    for (const TLessonWindow& lesson : LessonWindows()) {
        TMenuItem& item = this->*lesson.item;
        // Each lesson's command opens its window modally, and does nothing else.
        item.OnClick = [&lesson](TObject*) { lesson.window()->ShowModal(); };
        if (!lesson.submenu) {
            MainMenu1.Add(item);
            continue;
        }
        TMenuItem& submenu = this->*lesson.submenu;
        if (submenu.Items().empty()) MainMenu1.Add(submenu);
        submenu.Add(item);
    }
    MainMenu1.Add(ESC1);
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
    // In projector mode the status bar grows with the lessons.
    StatusBar1.Height = Round(kStatusBarHeight * Screen.RoomFactor());
    StatusBar1.ScaleText(Screen.RoomFactor());
}

// A flat elliptical glow: 255 outlines, each eight times as wide as high and 10 pixels
// thick, from bright green at the centre to nearly black at the outside, drawn last.
// They go to the canvas in one call: they nest, each over the one inside it, so the
// canvas writes each pixel of the screen once rather than once for every outline that
// covers it.
// The outlines are 10 pixels wide and fill nothing inside them; each brings its own colour.
constexpr TDrawStyle kGlow{.pen = {.width = Pixels(10)}, .brush = {.style = bsClear}};

void TFormHaupt::FormPaint(TObject*) {
    std::array<TEllipseOutline, 255> glow;
    for (int i = 1; i <= 255; ++i) {
        glow[std::size_t(i - 1)] = {MitteX - 8 * i, MitteY - i, MitteX + 8 * i, MitteY + i,
                                    TColor(0x10000 - 256 * i)};
    }
    Canvas.Use(kGlow);
    Canvas.EllipseOutlines(glow);
}

void TFormHaupt::FormKeyDown(TObject*, int& Key, TShiftState Shift) {
    if (RunKey(kKeys, *this, Key, Shift)) Key = 0;
}

void TFormHaupt::ShowHelp() {
    THelpTexts::Show(*this, Help());
}

// The lessons as the menu bar has them, each with the name that opens it at once.
THelp TFormHaupt::Help() const {
    QString lessons = QStringLiteral("<h4>%1</h4><table cellspacing=\"0\" cellpadding=\"3\">")
                          .arg(tr("Lektionen").toHtmlEscaped());
    for (const TLessonWindow& lesson : LessonWindows()) {
        lessons +=
            QStringLiteral(
                "<tr><td>%1</td><td style=\"white-space:nowrap\"><code>velm --lektion "
                "%2</code></td></tr>")
                .arg(Tr(lesson.description).toHtmlEscaped(), QString::fromUtf8(lesson.lesson));
    }
    lessons += QStringLiteral("</table>");
    const QString about =
        QStringLiteral("<p>%1</p><p>%2</p>")
            .arg(tr("Version %1. Freie Software unter der GNU General Public License, "
                    "Version 3 oder später; ohne jede Gewährleistung.")
                     .arg(QString::fromUtf8(kVersion))
                     .toHtmlEscaped(),
                 tr("Alle Optionen beim Start nennt „velm --help“.").toHtmlEscaped());
    std::vector<THelpKey> keys = THelpTexts::MenuKeys(MainMenu1, tr("beendet das Programm"));
    for (THelpKey& key : HelpKeysNow(kKeys, *this)) keys.push_back(std::move(key));
    return {Caption,
            tr("Das Hauptfenster: jede Lektion öffnet sich über die Menüleiste, mit der Maus "
               "oder mit Alt und dem unterstrichenen Buchstaben. In jeder Lektion öffnet F1 "
               "ihre eigene Hilfe."),
            std::move(keys), lessons + about};
}

void TFormHaupt::DateiClick(TObject*) {
    FormHaupt->Close();
}
void TFormHaupt::ESC1Click(TObject*) {
    FormHaupt->Close();
}
