// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "xray/UnitRoentgenA.h"
#include "frame/Colours.h"

using namespace platform;

TFormRoentgenA* FormRoentgenA = nullptr;

namespace {

// The visible-light band, one colour per pixel column from red through yellow, green,
// cyan and blue to violet.
constexpr std::array<TColor, 51> kSpectrum = {
    0x000000FF, 0x000039FF, 0x00004DFF, 0x000086FF, 0x000093FF, 0x0001B3FE, 0x0000CCFF, 0x0000ECFF,
    0x0000FFFF, 0x0000FFDE, 0x0000FFC8, 0x0001FFB4, 0x0001FFA0, 0x0001FF8C, 0x0001FF6E, 0x0001FF5A,
    0x0001FF3C, 0x0001FF1E, 0x0000FF00, 0x0014FF00, 0x0032FF00, 0x0050FF00, 0x006EFF00, 0x008CFF00,
    0x00AAFF00, 0x00C8FF00, 0x00DCFF00, 0x00F0FF00, 0x00FFFF00, 0x00FFF000, 0x00FFDC00, 0x00FFC800,
    0x00FFB400, 0x00FFA000, 0x00FF8C00, 0x00FF7800, 0x00FF6400, 0x00FF5000, 0x00FF3C00, 0x00FF2800,
    0x00FF1400, 0x00FF0000, 0x00FF0014, 0x00FF0028, 0x00FF003C, 0x00FF0050, 0x00FF0064, 0x00FF0078,
    0x00FF008C, 0x00FF00A0, 0x00FF00B4,
};

constexpr std::array<const char*, 7> kExponents = {"-6", "-7", "-8", "-9", "-10", "-11", "-12"};

// One sentence over three lines above the chart.
constexpr TTextLine kHeading[] = {
    {20, VELM_TEXT("TFormRoentgenA",
                   "Wellenlängenbereiche für elektromagnetische Strahlung, die in der")},
    {45, VELM_TEXT("TFormRoentgenA", "Röntgenprüfung, Strukturanalyse (Röntgenbeugung) und")},
    {70, VELM_TEXT("TFormRoentgenA", "Elementanalyse (Spektralanalyse) genutzt werden.")},
};

// What each part of the chart is drawn with. The chart's labels are in raw pixels at
// every screen size; only the heading follows FaktorY.
constexpr TDrawStyle kPanel{.Pen = {.Color = kNearlyBlack}, .Brush = {.Color = kLightGreen}};
constexpr TDrawStyle kChart{.Pen = {.Color = kNearlyBlack}, .Brush = {.Color = clWhite}};
// The dots' gaps show the white of the box.
constexpr TDrawStyle kDecadeGrid{.Pen = {.Color = kNearlyBlack, .Style = psDot},
                                 .Brush = {.Color = clWhite}};
constexpr TDrawStyle kDecadeLabel{.Brush = {.Style = bsClear},
                                  .Font = {.Height = Pixels(24), .Color = clBlack}};
constexpr TDrawStyle kExponent{.Brush = {.Style = bsClear},
                               .Font = {.Height = Pixels(18), .Color = clBlack}};
// One pixel column per colour; the pen takes each column's colour.
constexpr TDrawStyle kSpectrumColumn{};
constexpr TDrawStyle kLightRange{.Pen = {.Color = clBlack},
                                 .Brush = {.Style = bsClear},
                                 .Font = {.Height = Pixels(24), .Color = clBlack}};
constexpr TDrawStyle kGammaLabel{.Brush = {.Style = bsClear},
                                 .Font = {.Height = Pixels(24), .Color = clPurple}};
constexpr TDrawStyle kGammaBar{.Pen = {.Color = clBlack}, .Brush = {.Color = clPurple}};
constexpr TDrawStyle kXrayLabel{.Brush = {.Style = bsClear},
                                .Font = {.Height = Pixels(24), .Color = clRed}};
constexpr TDrawStyle kXrayBar{.Pen = {.Color = clBlack}, .Brush = {.Color = clRed}};
// The two analysis ranges: red labels like the X-rays they use, black brackets.
constexpr TDrawStyle kAnalysisRange{.Pen = {.Color = clBlack},
                                    .Brush = {.Style = bsClear},
                                    .Font = {.Height = Pixels(24), .Color = clRed}};
constexpr TDrawStyle kHeadingText{.Brush = {.Style = bsClear},
                                  .Font = {.Height = ByFaktorY(24), .Color = kNearlyBlack}};

// The window's frame: the chart fills the whole screen at every size, and its form
// and status bar use a font one pixel taller than the other lessons'.
constexpr TLessonFrame kFrame{
    .caption =
        VELM_TEXT("TFormRoentgenA",
                  "Wellenlängenbereiche die in der Röntgenprüfung und Analyse genutzt werden"),
    .placement = TPlacement::FullScreen,
    .left = Pixels(5),
    .top = Pixels(5),
    .width = ByFaktorX(790),
    .height = ByFaktorY(560),
    .boxColor = kChartBox,
    .fontHeight = -11,
    .statusBarHeight = 19,
    .statusBarInFormFont = true,
    .pictureRole = TPictureRole::Chart,
    .pictureName = VELM_TEXT("TFormRoentgenA", "Diagramm der Wellenlängenbereiche"),
    .about = VELM_TEXT("TFormRoentgenA",
                       "Ein Diagramm mit logarithmischer Wellenlängenachse: die Bereiche der "
                       "Röntgenstrahlen, der Gammastrahlen und des sichtbaren Lichts.")};

}  // namespace

TFormRoentgenA::TFormRoentgenA() : TLessonForm(kFrame) {
    Ende.OnClick = [this](TObject* s) { EndeClick(s); };
    ESC.OnClick = [this](TObject* s) { ESCClick(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    PaintBoxHaupt.OnPaint = [this](TObject* s) { PaintBoxHauptPaint(s); };
}

void TFormRoentgenA::FormCreate(TObject* Sender) {
    TLessonForm::FormCreate(Sender);
    MitteX = Screen.Width / 2;
    MitteY = Screen.Height / 2 - 40;
}

// The ranges as the chart draws them, read off its decades.
QString TFormRoentgenA::PictureDescription() const {
    return tr(
        "Eine Skala der Wellenlänge von 10 hoch minus 6 Meter links bis 10 hoch minus 12 "
        "Meter rechts, jeder Teilstrich eine Zehnerpotenz. Ganz links das sichtbare Licht "
        "als schmales Farbband, genutzt in der Lichtmikroskopie. Der rote Balken der "
        "Röntgenstrahlen reicht von 10 hoch minus 8 bis unter 10 hoch minus 11 Meter, der "
        "violette Balken der Gamma-Strahlen von knapp unter 10 hoch minus 9 bis unter 10 hoch "
        "minus 11 Meter. Darüber die Klammern der Röntgenspektralanalyse, von zwischen 10 "
        "hoch minus 8 und 10 hoch minus 9 bis 10 hoch minus 11 Meter, und der "
        "Röntgenbeugung, von zwischen 10 hoch minus 9 und 10 hoch minus 10 bis 10 hoch minus "
        "11 Meter.");
}

void TFormRoentgenA::EndeClick(TObject*) {
    Close();
}

void TFormRoentgenA::ESCClick(TObject*) {
    Close();
}

void TFormRoentgenA::FormClose(TObject*, TCloseAction&) {}

// The chart is laid out from the screen size, not from the window: the box and the
// decades stay centred on the screen's centre line. The box edges use W div 3 while
// the outer decades use Round(W / 3), so x0 may lie a pixel left of the box.
void TFormRoentgenA::PaintBoxHauptPaint(TObject*) {
    auto& Canvas = PaintBoxHaupt.Canvas;
    const int W = Screen.Width, H = Screen.Height;

    L = sx(10);
    T = sy(10);
    R = PaintBoxHaupt.Width - sx(10);
    B = PaintBoxHaupt.Height - sy(20);
    Canvas.Use(kPanel);
    Canvas.Rectangle(L, T, R, B);

    // The chart box.
    const int yT = MitteY - H / 8;
    const int yB = MitteY + H / 5;
    Canvas.Use(kChart);
    Canvas.Rectangle(MitteX - W / 3, yT, MitteX + W / 3, yB);

    x = {MitteX - Round(W / 3.0), MitteX - Round(W / 4.5), MitteX - Round(W / 9.0), MitteX,
         MitteX + Round(W / 9.0), MitteX + Round(W / 4.5), MitteX + Round(W / 3.0)};

    // Dotted grid lines at the inner decades.
    Canvas.Use(kDecadeGrid);
    for (int k = 1; k <= 5; ++k) {
        Canvas.MoveTo(x[k], yT);
        Canvas.LineTo(x[k], yB);
    }

    // Decade labels "10" and "m" with the exponent raised between them.
    Canvas.Use(kDecadeLabel);
    // "10" and the exponent each have the 20 pixels up to the next part of the label.
    for (int k = 0; k <= 6; ++k) {
        Canvas.TextOut(x[k] - 10, MitteY + Round(H / 4.5), QStringLiteral("10"), 20);
        Canvas.TextOut(x[k] + 30, MitteY + Round(H / 4.5), QStringLiteral("m"));
    }
    Canvas.Use(kExponent);
    for (int k = 0; k <= 6; ++k) {
        Canvas.TextOut(x[k] + 10, MitteY + Round(H / 4.8), QString::fromLatin1(kExponents[k]), 20);
    }

    // Visible light: one column per colour over the full height of the box.
    Canvas.Use(kSpectrumColumn);
    const int xS = MitteX - Round(W / 3.1);
    for (int j = 0; j <= 50; ++j) {
        Canvas.Pen.Color = kSpectrum[j];
        Canvas.MoveTo(xS + j, yT);
        Canvas.LineTo(xS + j, yB);
    }

    Canvas.Use(kLightRange);
    Canvas.TextOut(x[0] - 20, Round(MitteY - H / 4.0), tr("Sichtbares Licht"));
    Canvas.TextOut(x[0] - 20, Round(MitteY - H / 4.7), tr("Lichtmikroskopie"));
    Canvas.MoveTo(xS + 50, yT);
    Canvas.LineTo(xS + 50, MitteY - Round(H / 6.0));
    Canvas.MoveTo(xS, yT);
    Canvas.LineTo(xS, MitteY - Round(H / 6.0));

    // Gamma rays.
    Canvas.Use(kGammaLabel);
    Canvas.TextOut(x[3], Round(MitteY - H / 10.0), tr("GAMMA-Strahlen"));
    Canvas.Use(kGammaBar);
    Canvas.Rectangle(x[3] + 33, MitteY - Round(H / 20.0), x[5] + 60, MitteY - Round(H / 40.0));

    // X-rays.
    Canvas.Use(kXrayLabel);
    Canvas.TextOut(x[3], Round(MitteY + H / 20.0), tr("Röntgenstrahlen"));
    Canvas.Use(kXrayBar);
    Canvas.Rectangle(x[2], MitteY + Round(H / 8.0), x[5] + 50, MitteY + Round(H / 6.7));

    // The spectral-analysis range, bracketed up from the box.
    // Its label ends a pixel short of the right bracket.
    Canvas.Use(kAnalysisRange);
    const int xLabel = MitteX - Round(W / 20.0), xBracket = MitteX + Round(W / 4.5);
    Canvas.TextOut(xLabel, Round(MitteY - H / 5.5), tr("Röntgenspektralanalyse"),
                   xBracket - xLabel - 1);
    for (const int xa : {MitteX - Round(W / 15.0), xBracket}) {
        Canvas.MoveTo(xa, yT);
        Canvas.LineTo(xa, MitteY - Round(H / 6.0));
    }

    // The diffraction range, bracketed higher up.
    Canvas.Use(kAnalysisRange);
    Canvas.TextOut(MitteX + Round(W / 25.0), Round(MitteY - H / 4.0), tr("Röntgenbeugung"));
    for (const int xb : {MitteX + Round(W / 25.0), MitteX + Round(W / 4.5)}) {
        Canvas.MoveTo(xb, MitteY - H / 5);
        Canvas.LineTo(xb, MitteY - Round(H / 5.8));
    }

    Canvas.Use(kHeadingText);
    Design().TextLines(20, kHeading);
}
