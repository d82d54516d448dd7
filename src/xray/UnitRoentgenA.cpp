// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "xray/UnitRoentgenA.h"

#include <array>
#include <iterator>
#include <limits>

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

// Where the chart's parts lie: each place is the screen's centre line moved by the
// screen's width (x) or height (y) divided by a divisor, negative to the left and up.
// The chart rounds in three ways and each place keeps its own: the whole-number
// quotient (W div 3), the rounded quotient (Round(W / 4.5)), or the rounded place
// (Round(MitteY - H / 4.0)).
enum class TRounding { Quotient, RoundedQuotient, RoundedPlace };
struct TChartPlace {
    double divisor;
    TRounding rounding = TRounding::RoundedQuotient;

    int From(int centre, int size) const {
        switch (rounding) {
            case TRounding::Quotient:
                return centre + size / int(divisor);
            case TRounding::RoundedQuotient:
                return centre + Round(size / divisor);
            case TRounding::RoundedPlace:
                break;
        }
        return Round(centre + size / divisor);
    }
};
// No move at all: the place on the centre line.
constexpr double kOnCentre = std::numeric_limits<double>::infinity();

// The decades 10^-6 m ... 10^-12 m from left to right, 10^-9 m on the centre line.
constexpr TChartPlace kDecades[] = {{-3}, {-4.5}, {-9}, {kOnCentre}, {9}, {4.5}, {3}};
// The chart box. Its sides use W div 3 while the outer decades use Round(W / 3), so the
// decade 10^-6 m may lie a pixel left of the box.
constexpr TChartPlace kBoxLeft{-3, TRounding::Quotient}, kBoxRight{3, TRounding::Quotient};
constexpr TChartPlace kBoxTop{-8, TRounding::Quotient}, kBoxBottom{5, TRounding::Quotient};
// Under the box: "10" and "m" on one line, the exponent raised between them.
constexpr TChartPlace kDecadeLabelTop{4.5}, kExponentTop{4.8};
// Visible light: 51 columns from here, with its two lines of text above the box.
constexpr TChartPlace kSpectrumLeft{-3.1};
constexpr TChartPlace kLightTextTop{-4.0, TRounding::RoundedPlace};
constexpr TChartPlace kMicroscopyTextTop{-4.7, TRounding::RoundedPlace};
// The brackets of visible light and of the spectral analysis end here above the box.
constexpr TChartPlace kBracketTop{-6.0};
// The gamma rays' label and bar above the centre line, the X-rays' below it.
constexpr TChartPlace kGammaTextTop{-10.0, TRounding::RoundedPlace};
constexpr TChartPlace kGammaBarTop{-20.0}, kGammaBarBottom{-40.0};
constexpr TChartPlace kXrayTextTop{20.0, TRounding::RoundedPlace};
constexpr TChartPlace kXrayBarTop{8.0}, kXrayBarBottom{6.7};
// The spectral-analysis range: its label and its two brackets up from the box.
constexpr TChartPlace kAnalysisTextLeft{-20.0}, kAnalysisLeft{-15.0}, kAnalysisRight{4.5};
constexpr TChartPlace kAnalysisTextTop{-5.5, TRounding::RoundedPlace};
// The diffraction range, its label and brackets higher up.
constexpr TChartPlace kDiffractionLeft{25.0}, kDiffractionRight{4.5};
constexpr TChartPlace kDiffractionTextTop{-4.0, TRounding::RoundedPlace};
constexpr TChartPlace kDiffractionTop{-5, TRounding::Quotient}, kDiffractionBottom{-5.8};

// Raw pixels beside a decade: the parts of its label, the light's texts, the bars' ends.
constexpr int kTenLeft = -10, kExponentLeft = 10, kMetreLeft = 30, kLabelPartRoom = 20;
constexpr int kLightTextLeft = -20;
constexpr int kSpectrumColumns = int(kSpectrum.size());
constexpr int kGammaBarLeft = 33, kGammaBarRight = 60, kXrayBarRight = 50;
// The light-green panel, in design units in from the paint box's edges.
constexpr TDesignRect kPanelInset{10, 10, 10, 20};

// What each part of the chart is drawn with. The chart's labels are in raw pixels at
// every screen size; only the heading follows FaktorY.
constexpr TDrawStyle kPanel{.pen = {.color = kNearlyBlack}, .brush = {.color = kLightGreen}};
constexpr TDrawStyle kChart{.pen = {.color = kNearlyBlack}, .brush = {.color = clWhite}};
// The dots' gaps show the white of the box.
constexpr TDrawStyle kDecadeGrid{.pen = {.color = kNearlyBlack, .style = psDot},
                                 .brush = {.color = clWhite}};
constexpr TDrawStyle kDecadeLabel{.brush = {.style = bsClear},
                                  .font = {.height = Pixels(24), .color = clBlack}};
constexpr TDrawStyle kExponent{.brush = {.style = bsClear},
                               .font = {.height = Pixels(18), .color = clBlack}};
// One pixel column per colour; the pen takes each column's colour.
constexpr TDrawStyle kSpectrumColumn{};
constexpr TDrawStyle kLightRange{.pen = {.color = clBlack},
                                 .brush = {.style = bsClear},
                                 .font = {.height = Pixels(24), .color = clBlack}};
constexpr TDrawStyle kGammaLabel{.brush = {.style = bsClear},
                                 .font = {.height = Pixels(24), .color = clPurple}};
constexpr TDrawStyle kGammaBar{.pen = {.color = clBlack}, .brush = {.color = clPurple}};
constexpr TDrawStyle kXrayLabel{.brush = {.style = bsClear},
                                .font = {.height = Pixels(24), .color = clRed}};
constexpr TDrawStyle kXrayBar{.pen = {.color = clBlack}, .brush = {.color = clRed}};
// The two analysis ranges: red labels like the X-rays they use, black brackets.
constexpr TDrawStyle kAnalysisRange{.pen = {.color = clBlack},
                                    .brush = {.style = bsClear},
                                    .font = {.height = Pixels(24), .color = clRed}};
constexpr TDrawStyle kHeadingText{.brush = {.style = bsClear},
                                  .font = {.height = ScaledY(24), .color = kNearlyBlack}};

// The window's frame: the chart fills the whole screen at every size, and its form
// and status bar use a font one pixel taller than the other lessons'.
constexpr TLessonFrame kFrame{
    .caption =
        VELM_TEXT("TFormRoentgenA",
                  "Wellenlängenbereiche die in der Röntgenprüfung und Analyse genutzt werden"),
    .placement = TPlacement::FullScreen,
    .left = Pixels(5),
    .top = Pixels(5),
    .width = ScaledX(790),
    .height = ScaledY(560),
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

std::array<int, 7> TFormRoentgenA::DecadeX() const {
    static_assert(std::size(kDecades) == 7);
    std::array<int, 7> decade{};
    for (std::size_t k = 0; k < decade.size(); ++k)
        decade[k] = kDecades[k].From(MitteX, Screen.Width);
    return decade;
}

// The chart is laid out from the screen size, not from the window: the box and the
// decades stay centred on the screen's centre line.
void TFormRoentgenA::PaintBoxHauptPaint(TObject*) {
    auto& canvas = PaintBoxHaupt.Canvas;
    const int W = Screen.Width, H = Screen.Height;
    const auto X = [&](TChartPlace place) { return place.From(MitteX, W); };
    const auto Y = [&](TChartPlace place) { return place.From(MitteY, H); };
    const std::array<int, 7> decade = DecadeX();
    const int boxTop = Y(kBoxTop), boxBottom = Y(kBoxBottom);

    canvas.Use(kPanel);
    canvas.Rectangle(sx(kPanelInset.left), sy(kPanelInset.top),
                     PaintBoxHaupt.Width - sx(kPanelInset.right),
                     PaintBoxHaupt.Height - sy(kPanelInset.bottom));

    canvas.Use(kChart);
    canvas.Rectangle(X(kBoxLeft), boxTop, X(kBoxRight), boxBottom);

    // Dotted grid lines at the inner decades.
    canvas.Use(kDecadeGrid);
    for (std::size_t k = 1; k + 1 < decade.size(); ++k) {
        canvas.MoveTo(decade[k], boxTop);
        canvas.LineTo(decade[k], boxBottom);
    }

    // "10" and the exponent each have the 20 pixels up to the next part of the label.
    canvas.Use(kDecadeLabel);
    for (const int x : decade) {
        canvas.TextOut(x + kTenLeft, Y(kDecadeLabelTop), QStringLiteral("10"), kLabelPartRoom);
        canvas.TextOut(x + kMetreLeft, Y(kDecadeLabelTop), QStringLiteral("m"));
    }
    canvas.Use(kExponent);
    for (std::size_t k = 0; k < decade.size(); ++k) {
        canvas.TextOut(decade[k] + kExponentLeft, Y(kExponentTop),
                       QString::fromLatin1(kExponents[k]), kLabelPartRoom);
    }

    // Visible light: one column per colour over the full height of the box.
    const int spectrumLeft = X(kSpectrumLeft);
    const int spectrumRight = spectrumLeft + kSpectrumColumns - 1;
    canvas.Use(kSpectrumColumn);
    for (int j = 0; j < kSpectrumColumns; ++j) {
        canvas.Pen.Color = kSpectrum[std::size_t(j)];
        canvas.MoveTo(spectrumLeft + j, boxTop);
        canvas.LineTo(spectrumLeft + j, boxBottom);
    }

    canvas.Use(kLightRange);
    canvas.TextOut(decade[0] + kLightTextLeft, Y(kLightTextTop), tr("Sichtbares Licht"));
    canvas.TextOut(decade[0] + kLightTextLeft, Y(kMicroscopyTextTop), tr("Lichtmikroskopie"));
    for (const int x : {spectrumRight, spectrumLeft}) {
        canvas.MoveTo(x, boxTop);
        canvas.LineTo(x, Y(kBracketTop));
    }

    canvas.Use(kGammaLabel);
    canvas.TextOut(decade[3], Y(kGammaTextTop), tr("GAMMA-Strahlen"));
    canvas.Use(kGammaBar);
    canvas.Rectangle(decade[3] + kGammaBarLeft, Y(kGammaBarTop), decade[5] + kGammaBarRight,
                     Y(kGammaBarBottom));

    canvas.Use(kXrayLabel);
    canvas.TextOut(decade[3], Y(kXrayTextTop), tr("Röntgenstrahlen"));
    canvas.Use(kXrayBar);
    canvas.Rectangle(decade[2], Y(kXrayBarTop), decade[5] + kXrayBarRight, Y(kXrayBarBottom));

    // The spectral-analysis range; its label ends a pixel short of the right bracket.
    canvas.Use(kAnalysisRange);
    const int analysisText = X(kAnalysisTextLeft), analysisRight = X(kAnalysisRight);
    canvas.TextOut(analysisText, Y(kAnalysisTextTop), tr("Röntgenspektralanalyse"),
                   analysisRight - analysisText - 1);
    for (const int x : {X(kAnalysisLeft), analysisRight}) {
        canvas.MoveTo(x, boxTop);
        canvas.LineTo(x, Y(kBracketTop));
    }

    canvas.Use(kAnalysisRange);
    canvas.TextOut(X(kDiffractionLeft), Y(kDiffractionTextTop), tr("Röntgenbeugung"));
    for (const int x : {X(kDiffractionLeft), X(kDiffractionRight)}) {
        canvas.MoveTo(x, Y(kDiffractionTop));
        canvas.LineTo(x, Y(kDiffractionBottom));
    }

    canvas.Use(kHeadingText);
    Design().TextLines(20, kHeading);
}
