// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "magnetic/UnitMagnet2.h"

#include <array>
#include "frame/Colours.h"

using namespace platform;

TFormMagnet2* FormMagnet2 = nullptr;

namespace {

// The explanation: line 1 comes with the magnetisation, lines 2 to 6 with the powder.
// The lines end inside the text panel's right outline at 650.
constexpr double kLineRoom = 589;
constexpr std::array<TTextLine, 6> kTextLines = {{
    //: Blanks at the ends and runs of blanks are layout (margin, indent, columns): keep them
    {80, VELM_TEXT("TFormMagnet2", " - Die Magnetisierung erfolgt z.B. mit einem Jochmagneten. ")},
    //: Blanks at the ends and runs of blanks are layout (margin, indent, columns): keep them
    {110, VELM_TEXT("TFormMagnet2", " - Ein feines Eisenoxidpulver, meistens als Suspension ")},
    //: Blanks at the ends and runs of blanks are layout (margin, indent, columns): keep them
    {140, VELM_TEXT("TFormMagnet2", "   in Öl, wird auf die Werkstückoberfläche aufgetragen. ")},
    //: Blanks at the ends and runs of blanks are layout (margin, indent, columns): keep them
    {170, VELM_TEXT("TFormMagnet2", "   Dadurch werden die austretenden Kraftlinien sichtbar. ")},
    //: Blanks at the ends and runs of blanks are layout (margin, indent, columns): keep them
    {200, VELM_TEXT("TFormMagnet2", "   An Fehlstellen, wo das Magnetfeld gestört ist, ")},
    //: Blanks at the ends and runs of blanks are layout (margin, indent, columns): keep them
    {230, VELM_TEXT("TFormMagnet2", "   sammelt sich Magnetpulver an. ")},
}};

// Defect A just below the top face, crack B open to it, defect C deeper inside.
constexpr TPoint kDefectA[] = {{235, 305}, {233, 320}, {230, 330}, {233, 350}, {235, 370},
                               {243, 350}, {245, 330}, {243, 320}, {237, 305}};
constexpr TPoint kDefectB[] = {{324, 300}, {326, 302}, {328, 305}, {330, 310}, {333, 318},
                               {336, 328}, {338, 340}, {340, 340}, {342, 328}, {343, 319},
                               {344, 310}, {346, 305}, {348, 302}, {349, 300}};
constexpr TPoint kDefectC[] = {{435, 353}, {433, 363}, {432, 390}, {440, 400},
                               {442, 390}, {443, 380}, {437, 353}};

// The field lines across the workpiece, top line first. The line at 310 rises above
// the top face over A and B; those at 340 and 360 end their bend one unit off their
// base and step back to it.
constexpr TPoint kLine310[] = {
    {50, 310},  {215, 310}, {220, 307}, {225, 303}, {231, 298}, {236, 295}, {240, 298}, {245, 303},
    {250, 307}, {255, 310}, {305, 310}, {310, 308}, {315, 303}, {320, 298}, {325, 294}, {330, 291},
    {335, 290}, {340, 291}, {345, 294}, {350, 298}, {355, 303}, {360, 308}, {365, 310}, {650, 310}};
constexpr TPoint kLine320[] = {{50, 320},  {222, 320}, {227, 316}, {234, 307}, {238, 305},
                               {245, 316}, {249, 320}, {315, 320}, {320, 317}, {325, 310},
                               {330, 303}, {335, 300}, {340, 303}, {345, 310}, {350, 317},
                               {355, 320}, {650, 320}};
constexpr TPoint kLine330[] = {{50, 330},  {220, 330}, {225, 327}, {230, 324}, {235, 322},
                               {244, 324}, {250, 329}, {258, 330}, {650, 330}};
constexpr TPoint kLine340[] = {{50, 340},  {325, 340}, {330, 341}, {335, 343},
                               {340, 344}, {345, 343}, {350, 341}, {352, 341}};
constexpr TPoint kLine340End[] = {{352, 340}, {650, 340}};
constexpr TPoint kLine350[] = {{50, 350},  {220, 350}, {225, 351}, {230, 353}, {235, 354},
                               {240, 353}, {245, 351}, {250, 350}, {325, 350}, {330, 351},
                               {340, 352}, {350, 351}, {360, 350}, {420, 350}, {430, 347},
                               {440, 347}, {450, 350}, {650, 350}};
constexpr TPoint kLine360[] = {{50, 360},  {220, 360}, {225, 361}, {230, 362},
                               {235, 363}, {240, 362}, {245, 361}, {250, 360},
                               {420, 360}, {425, 359}, {435, 357}, {445, 359}};
constexpr TPoint kLine360End[] = {{445, 360}, {650, 360}};
constexpr TPoint kLine370[] = {{50, 370},  {220, 370}, {225, 371}, {230, 372}, {235, 373},
                               {240, 372}, {245, 371}, {250, 370}, {425, 370}, {430, 369},
                               {435, 368}, {440, 368}, {445, 369}, {450, 370}, {650, 370}};
constexpr TPoint kLine380[] = {{50, 380}, {650, 380}};
constexpr TPoint kLine390[] = {{50, 390},  {428, 390}, {431, 391}, {438, 393},
                               {445, 391}, {448, 390}, {650, 390}};
constexpr TPoint kLine400[] = {{50, 400},  {430, 400}, {435, 401}, {440, 403},
                               {445, 401}, {450, 400}, {650, 400}};
constexpr TPoint kLine410[] = {{50, 410}, {650, 410}};
constexpr TPoint kLine420[] = {{50, 420}, {650, 420}};
constexpr TPoint kLine430[] = {{50, 430}, {650, 430}};
constexpr TPoint kLine440[] = {{50, 440}, {650, 440}};

// Each an open polyline, drawn in this order.
constexpr std::span<const TPoint> kFieldLines[] = {
    kLine310, kLine320, kLine330, kLine340, kLine340End, kLine350, kLine360, kLine360End,
    kLine370, kLine380, kLine390, kLine400, kLine410,    kLine420, kLine430, kLine440,
};

// What the picture shows at each stage, for a screen reader.
constexpr platform::TText kStages[] = {
    VELM_TEXT("TFormMagnet2",
              "Ein Werkstück im Schnitt mit drei Fehlstellen: links eine dicht unter der "
              "Oberfläche, in der Mitte ein Riss, der zur Oberfläche offen ist, rechts eine tiefer "
              "im Inneren."),
    VELM_TEXT("TFormMagnet2",
              "Das Werkstück ist magnetisiert, zum Beispiel mit einem Jochmagneten: links steht "
              "der Nordpol N, rechts der Südpol S."),
    VELM_TEXT("TFormMagnet2",
              "Magnetpulver ist aufgetragen und macht die Feldlinien sichtbar: sie laufen von N "
              "nach S durch das Werkstück und weichen den drei Fehlstellen aus. Wo das Magnetfeld "
              "an einer Fehlstelle gestört ist, sammelt sich das Pulver an und zeigt sie an."),
};

// What each part of the picture is drawn with: the workpiece, the text panel and the
// texts, grey outlines and black text on the field's green.
constexpr TDrawStyle kWorkpiece{.pen = {.color = clGray},
                                .brush = {.color = kLightGreen},
                                .font = {.height = ScaledY(24), .color = clBlack}};
constexpr TDrawStyle kDefectsText{.brush = {.color = kLightGreen},
                                  .font = {.height = ScaledY(18), .color = clBlack}};
constexpr TDrawStyle kPoleLetter{.brush = {.color = kLightGreen},
                                 .font = {.height = ScaledY(48), .color = clBlack}};
// Defects A and C grey, crack B lime, all outlined in grey.
constexpr TDrawStyle kDefect{.pen = {.color = clGray}, .brush = {.color = clGray}};
constexpr TDrawStyle kCrack{.pen = {.color = clGray}, .brush = {.color = clLime}};
// The lines of force the powder makes visible, 2 pixels wide at every scale.
constexpr TDrawStyle kFieldLine{.pen = {.color = clRed, .width = Pixels(2)}};

// The window's frame: caption, place and colour of PaintBoxHaupt.
constexpr TLessonFrame kFrame{
    .caption = VELM_TEXT("TFormMagnet2", "Durchführung des Magnetpulververfahrens"),
    .left = Pixels(20),
    .top = Pixels(10),
    .width = ScaledX(750),
    .height = ScaledY(502),
    .boxColor = kLightGreen,
    .pictureName = VELM_TEXT("TFormMagnet2", "Magnetpulververfahren Schritt für Schritt"),
    .about = VELM_TEXT(
        "TFormMagnet2",
        "Das Verfahren Schritt für Schritt: die Befehle der Menüleiste magnetisieren das Werkstück "
        "und tragen das Magnetpulver auf; zuletzt zeigen die Feldlinien, wie sie um die Fehler "
        "herumlaufen. „Neu Zeichnen“ beginnt von vorn.")};

}  // namespace

TFormMagnet2::TFormMagnet2() : TStepForm(kFrame, kStages) {
    AddSteps({&Magnet, &AufMagpulver});
    Magnet.OnClick = [this](TObject* s) { MagnetClick(s); };
    AufMagpulver.OnClick = [this](TObject* s) { AufMagpulverClick(s); };
    PaintBoxHaupt.OnPaint = [this](TObject* s) { PaintBoxHauptPaint(s); };
}

void TFormMagnet2::MagnetClick(TObject*) {
    ShowStage(2);
}

void TFormMagnet2::AufMagpulverClick(TObject*) {
    ShowStage(3);
}

// The two letters stand for the poles of the magnet, which itself is not drawn.
void TFormMagnet2::Poles() {
    PaintBoxHaupt.Canvas.Use(kPoleLetter);
    Design().TextOut(10, 350, QStringLiteral("N"));
    Design().TextOut(660, 350, QStringLiteral("S"));
}

void TFormMagnet2::FieldLines() {
    PaintBoxHaupt.Canvas.Use(kFieldLine);
    for (std::span<const TPoint> line : kFieldLines) Design().Polyline(line);
}

void TFormMagnet2::DefectsLabel() {
    PaintBoxHaupt.Canvas.Use(kDefectsText);
    //: Blanks at the ends and runs of blanks are layout (margin, indent, columns): keep them
    Design().TextOut(300, 400, tr(" Fehlstellen "));
}

void TFormMagnet2::PaintBoxHauptPaint(TObject*) {
    auto& canvas = PaintBoxHaupt.Canvas;
    canvas.Use(kWorkpiece);
    Design().Rectangle(50, 300, 650, 450);  // the workpiece
    //: Blanks at the ends and runs of blanks are layout (margin, indent, columns): keep them
    Design().TextOut(10, 0, tr(" Durchführung des Magnetpulververfahrens "));
    DefectsLabel();
    canvas.Use(kDefect);
    Design().Polygon(kDefectA);
    canvas.Use(kCrack);
    Design().Polygon(kDefectB);
    canvas.Use(kDefect);
    Design().Polygon(kDefectC);

    switch (Schritt) {
        case 2:
            canvas.Use(kWorkpiece);
            Design().TextLines(60, kTextLines, 1, 1, kLineRoom);
            Poles();
            break;
        case 3:
            FieldLines();
            canvas.Use(kWorkpiece);
            Design().Rectangle(50, 75, 650, 260);  // the text panel
            DefectsLabel();                        // again, readable over the field lines
            canvas.Use(kWorkpiece);
            Design().TextLines(60, kTextLines, 1, 6, kLineRoom);
            Poles();
            break;
    }
}
