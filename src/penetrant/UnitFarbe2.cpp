// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "penetrant/UnitFarbe2.h"

#include <algorithm>
#include <array>

#include "frame/Colours.h"

using namespace platform;

TFormFarbe2* FormFarbe2 = nullptr;

namespace {

// The explanation lines above the workpiece, one more group with each stage.
constexpr std::array<TTextLine, 6> kTextLines = {{
    //: Blanks at the ends and runs of blanks are layout (margin, indent, columns): keep them
    {50, VELM_TEXT("TFormFarbe2", " - Chemische Vorreinigung des Prüfkörpers. ")},
    //: Blanks at the ends and runs of blanks are layout (margin, indent, columns): keep them
    {80, VELM_TEXT("TFormFarbe2", " - Auftragung eines Eindringmittels geringer Viskosität ")},
    //: Blanks at the ends and runs of blanks are layout (margin, indent, columns): keep them
    {110, VELM_TEXT("TFormFarbe2",
                    "   Kapillarwirkung ermöglicht ein Vordringen in vorhandene Öffnungen ")},
    //: Blanks at the ends and runs of blanks are layout (margin, indent, columns): keep them
    {140, VELM_TEXT("TFormFarbe2", "   Eindringzeit ca. 10 bis 30 Minuten. ")},
    //: Blanks at the ends and runs of blanks are layout (margin, indent, columns): keep them
    {170, VELM_TEXT(
              "TFormFarbe2",
              " - Abwaschen der Eindringflüssigkeit und Auftragung des saugfähigen Entwicklers. ")},
    //: Blanks at the ends and runs of blanks are layout (margin, indent, columns): keep them
    {200, VELM_TEXT("TFormFarbe2", " - Nach dem Entwickeln sind die Fehlstellen gut sichtbar. ")},
}};

// The lines end inside the text panel's right outline at 750.
constexpr double kLineRoom = 739;

// Each crack runs from the left edge of its mouth on the top face down the left wall
// to the tip at depth 405, and back up the right wall.
using TCrack = std::array<TPoint, 21>;
constexpr std::array<TCrack, 3> kCracks = {{
    {{{200, 300}, {205, 302}, {210, 305}, {215, 310}, {220, 318}, {225, 328}, {230, 340},
      {235, 353}, {240, 368}, {245, 385}, {250, 405}, {251, 385}, {248, 368}, {245, 353},
      {240, 340}, {235, 328}, {230, 318}, {225, 310}, {222, 305}, {218, 302}, {217, 300}}},
    {{{324, 300}, {325, 302}, {327, 305}, {328, 310}, {330, 318}, {333, 328}, {334, 340},
      {335, 353}, {340, 368}, {345, 385}, {350, 405}, {351, 385}, {348, 368}, {347, 353},
      {346, 340}, {344, 328}, {343, 319}, {344, 310}, {346, 305}, {348, 302}, {349, 300}}},
    {{{414, 300}, {415, 302}, {417, 305}, {418, 310}, {422, 318}, {425, 328}, {430, 340},
      {435, 353}, {440, 368}, {445, 385}, {450, 405}, {451, 385}, {447, 368}, {446, 353},
      {442, 340}, {440, 328}, {439, 319}, {438, 310}, {437, 305}, {436, 302}, {435, 300}}},
}};

// What each part of the picture is drawn with: the workpiece and the texts, grey
// outlines and black text on the field's green.
constexpr TDrawStyle kWorkpiece{.pen = {.color = clGray},
                                .brush = {.color = kLightGreen},
                                .font = {.height = ScaledY(24), .color = clBlack}};
// The layers on the top face, each without a visible outline.
constexpr TDrawStyle kPenetrant{.pen = {.color = clRed}, .brush = {.color = clRed}};
constexpr TDrawStyle kDeveloper{.pen = {.color = clWhite}, .brush = {.color = clWhite}};
constexpr TDrawStyle kIndication{.pen = {.color = clRed}, .brush = {.color = clRed}};
// The text panel, outlined in the indications' red.
constexpr TDrawStyle kTextPanel{.pen = {.color = clRed},
                                .brush = {.color = kLightGreen},
                                .font = {.height = ScaledY(24), .color = clBlack}};
// The cracks in each stage: outlined in grey and empty in the bare workpiece, then
// filled with the penetrant and outlined in the colour of the layer last laid on the top
// face (the red penetrant, the white developer), and in red with the indications.
constexpr TDrawStyle kCrack[] = {
    {.pen = {.color = clGray}, .brush = {.color = kLightGreen}},
    {.pen = {.color = clRed}, .brush = {.color = clRed}},
    {.pen = {.color = clWhite}, .brush = {.color = clRed}},
    {.pen = {.color = clRed}, .brush = {.color = clRed}},
};

// The penetrant drawn out of each crack into the developer.
constexpr TDesignRect kIndications[] = {
    {200, 285, 220, 300}, {322, 285, 352, 300}, {413, 285, 438, 300}};

// What the picture shows at each stage, for a screen reader.
constexpr platform::TText kStages[] = {
    VELM_TEXT("TFormFarbe2",
              "Ein Werkstück im Schnitt mit drei feinen Rissen, die von der Oberfläche ins Innere "
              "reichen. Darüber der erste Schritt: die chemische Vorreinigung des Prüfkörpers."),
    VELM_TEXT("TFormFarbe2",
              "Auf die Oberfläche ist rotes Eindringmittel geringer Viskosität aufgetragen. Es ist "
              "durch Kapillarwirkung in die drei Risse eingedrungen; die Eindringzeit beträgt etwa "
              "10 bis 30 Minuten."),
    VELM_TEXT("TFormFarbe2",
              "Das Eindringmittel ist von der Oberfläche abgewaschen und eine weiße Schicht "
              "saugfähiger Entwickler aufgetragen. In den drei Rissen steckt noch das rote "
              "Eindringmittel."),
    VELM_TEXT("TFormFarbe2",
              "Nach dem Entwickeln hat der Entwickler über jedem Riss rotes Eindringmittel "
              "herausgezogen: die drei Risse zeigen sich als rote Flecken auf der weißen Schicht "
              "und sind gut sichtbar."),
};

// The window's frame: caption, place and colour of PaintBoxHaupt.
constexpr TLessonFrame kFrame{
    .caption = VELM_TEXT("TFormFarbe2", "Durchführung des Farbeindringverfahrens"),
    .left = Pixels(20),
    .top = Pixels(10),
    .width = ScaledX(750),
    .height = ScaledY(502),
    .boxColor = kLightGreen,
    .pictureName = VELM_TEXT("TFormFarbe2", "Farbeindringverfahren Schritt für Schritt"),
    .about = VELM_TEXT("TFormFarbe2",
                       "Das Verfahren Schritt für Schritt: die Befehle der Menüleiste "
                       "tragen nacheinander das Eindringmittel und den Entwickler auf und "
                       "zeigen die Anzeigen danach; „Neu Zeichnen“ beginnt von vorn.")};

}  // namespace

TFormFarbe2::TFormFarbe2() : TStepForm(kFrame, kStages) {
    AddSteps({&Eindringmittel1, &AuftragungdesEntwicklers1, &NachdemEntwickeln1});
    Eindringmittel1.OnClick = [this](TObject* s) { Eindringmittel1Click(s); };
    AuftragungdesEntwicklers1.OnClick = [this](TObject* s) { AuftragungdesEntwicklers1Click(s); };
    NachdemEntwickeln1.OnClick = [this](TObject* s) { NachdemEntwickeln1Click(s); };
    PaintBoxHaupt.OnPaint = [this](TObject* s) { PaintBoxHauptPaint(s); };
}

void TFormFarbe2::Eindringmittel1Click(TObject*) {
    ShowStage(2);
}

void TFormFarbe2::AuftragungdesEntwicklers1Click(TObject*) {
    ShowStage(3);
}

void TFormFarbe2::NachdemEntwickeln1Click(TObject*) {
    ShowStage(4);
}

// A layer on the top face of the workpiece: the red penetrant, the white developer.
void TFormFarbe2::TopLayer(const TDrawStyle& layer) {
    PaintBoxHaupt.Canvas.Use(layer);
    Design().Rectangle(50, 285, 600, 300);
}

void TFormFarbe2::PaintBoxHauptPaint(TObject*) {
    auto& canvas = PaintBoxHaupt.Canvas;
    canvas.Use(kWorkpiece);
    Design().Rectangle(50, 300, 600, 450);  // the workpiece
    //: Blanks at the ends and runs of blanks are layout (margin, indent, columns): keep them
    Design().TextOut(10, 0, tr(" Durchführung des Farbeindringverfahrens "));
    //: Blanks at the ends and runs of blanks are layout (margin, indent, columns): keep them
    Design().TextOut(55, 350, tr(" Werkstück "));
    Design().TextLines(10, kTextLines, 1, 1, kLineRoom);
    //: Blanks at the ends and runs of blanks are layout (margin, indent, columns): keep them
    Design().TextOut(333, 420, tr(" Risse "));

    switch (Schritt) {
        case 2:
            TopLayer(kPenetrant);
            canvas.Use(kWorkpiece);
            Design().TextLines(10, kTextLines, 2, 4, kLineRoom);
            break;
        case 3:
            TopLayer(kPenetrant);
            TopLayer(kDeveloper);
            canvas.Use(kWorkpiece);
            Design().TextLines(10, kTextLines, 2, 5, kLineRoom);
            break;
        case 4:
            TopLayer(kPenetrant);
            TopLayer(kDeveloper);
            canvas.Use(kIndication);
            for (const TDesignRect& indication : kIndications) Design().Rectangle(indication);
            canvas.Use(kTextPanel);
            Design().Rectangle(0, 40, 750, 240);
            Design().TextLines(10, kTextLines, 1, 6, kLineRoom);
            break;
    }

    canvas.Use(kCrack[std::clamp(Schritt, 1, 4) - 1]);
    for (const TCrack& crack : kCracks) Design().Polygon(crack);
}
