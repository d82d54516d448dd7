#include "LessonForm.h"

#include <algorithm>
#include <array>

namespace {

// A coordinate of the placement table: raw pixels, or a design value scaled by
// FaktorX or FaktorY.
struct TCoord {
    enum Unit { Pixels, ScaledX, ScaledY } unit;
    double value;
};
constexpr TCoord Px(double v) {
    return {TCoord::Pixels, v};
}
constexpr TCoord Sx(double v) {
    return {TCoord::ScaledX, v};
}
constexpr TCoord Sy(double v) {
    return {TCoord::ScaledY, v};
}

constexpr TColor kLightGreen = 0xC1FFC1;

struct TFrameRow {
    const char* caption;
    bool clientAligned;  // PaintBoxHaupt fills the client area above the status bar
    TCoord left, top, width, height;
    TColor boxColor;
};

// The lesson windows' captions and the place of their PaintBoxHaupt.
constexpr std::array<TFrameRow, 12> kFrames = {{
    {"Einleitung zur zerstörungsfreien Werkstoffprüfung", false, Px(20), Px(10), Sx(750), Sy(502),
     kLightGreen},
    {"Allgemeines zur Ultraschallprüfung", false, Sx(20), Sy(10), Sx(750), Sy(502), kLightGreen},
    {"Ultraschallprüfung: Impuls-Echo-Verfahren 1 (schematisch)", true, {}, {}, {}, {}, clWhite},
    {"Ultraschallprüfung: Impuls-Echo-Verfahren 2 (schematisch)", true, {}, {}, {}, {}, clWhite},
    {"Wellenlängenbereiche die in der Röntgenprüfung und Analyse genutzt werden", false, Px(5),
     Px(5), Sx(790), Sy(560), 0xFFB7BE},
    {"Durchstrahlung mit Röntgenstrahlen (schematisch)", false, Px(20), Px(10), Sx(580), Sy(515),
     0xFFAE5E},
    {"Allgemeines zur Röntgenprüfung", false, Px(20), Px(10), Sx(750), Sy(502), kLightGreen},
    {"Allgemeines zum Farbeindringverfahren", false, Sx(20), Sy(40), Sx(750), Sy(440), kLightGreen},
    {"Durchführung des Farbeindringverfahrens", false, Px(20), Px(10), Sx(750), Sy(502),
     kLightGreen},
    {"Allgemeines zum Magnetpulververfahren", false, Sx(20), Sy(40), Sx(750), Sy(400), kLightGreen},
    {"Durchführung des Magnetpulververfahrens", false, Px(20), Px(10), Sx(750), Sy(502),
     kLightGreen},
    {"Abfahren eines Werkstückes mit einem Ultraschallprüfkopf", false, Sx(20), Sy(10), Sx(750),
     Sy(502), kLightGreen},
}};

const TFrameRow& RowOf(TLesson lesson) {
    return kFrames[static_cast<std::size_t>(lesson)];
}

}  // namespace

int KeepCaptionOnScreen(int top) {
    return std::max(top, 0);
}

// --- TToolForm ---

TToolForm::TToolForm() {
    BorderStyle = bsToolWindow;
    ESC1.ShortCut = Qt::Key_Escape;
    ESC1.Visible = false;
    Ende1.OnClick = [this](TObject* s) { Ende1Click(s); };
    ESC1.OnClick = [this](TObject* s) { ESC1Click(s); };
    MainMenu1.Add(Ende1);
    MainMenu1.Add(ESC1);
    Menu = &MainMenu1;
    OnCreate = [this](TObject* s) { FormCreate(s); };
}

void TToolForm::Ende1Click(TObject*) {
    Close();
}

void TToolForm::ESC1Click(TObject*) {
    Close();
}

// --- TLessonForm ---

TLessonForm::TLessonForm(TLesson lesson) : lesson_(lesson) {
    const TFrameRow& row = RowOf(lesson);
    Caption = QString::fromUtf8(row.caption);
    Color = clLime;
    Font.Name = QStringLiteral("MS Sans Serif");
    Font.Height = lesson == TLesson::RoentgenA ? -11 : -10;
    Font.Color = clWindowText;
    StatusBar1.SetSimpleText(QStringLiteral("ESC = Abbruch"));
    StatusBar1.Height = 20;
    if (lesson == TLesson::RoentgenA) {
        StatusBar1.Height = 19;
        StatusBar1.SetFont(Font);
    }
    PaintBoxHaupt.Color = row.boxColor;
    if (row.clientAligned) PaintBoxHaupt.Align = alClient;
    OnPaint = [this](TObject* s) { FormPaint(s); };
}

void TLessonForm::FormCreate(TObject*) {
    ScaleAndPlace();
    PlacePaintBox();
}

void TLessonForm::ScaleAndPlace() {
    const int W = Screen.Width, H = Screen.Height;
    // The wavelength chart always fills the screen; the other windows keep the
    // 1024 x 768 scale in a centred window above 1024 pixels of width.
    if (lesson_ == TLesson::RoentgenA) {
        FaktorX = W / 800.0;
        FaktorY = H / 600.0;
        Width = W;
        Height = H;
        Left = (W - Width) / 2;
        Top = (H - Height) / 2;
        return;
    }
    if (W <= 1024) {
        FaktorX = W / 800.0;
        FaktorY = H / 600.0;
        Width = W;
        Height = H;
        Left = (W - Width) / 2;
        Top = (H - Height) / 2;
    }
    if (W > 1024) {
        FaktorX = 1.28;
        FaktorY = 1.28;
        Width = 1024;
        Height = 768;
        Left = (W - 1024) / 2;
        Top = KeepCaptionOnScreen((H - 768) / 2);
    }
}

void TLessonForm::PlacePaintBox() {
    const TFrameRow& row = RowOf(lesson_);
    if (row.clientAligned) return;  // the platform gives it the client area
    auto value = [this](TCoord c) {
        switch (c.unit) {
            case TCoord::ScaledX:
                return sx(c.value);
            case TCoord::ScaledY:
                return sy(c.value);
            case TCoord::Pixels:
                break;
        }
        return static_cast<int>(c.value);
    };
    PaintBoxHaupt.Width = value(row.width);
    PaintBoxHaupt.Height = value(row.height);
    PaintBoxHaupt.Left = value(row.left);
    PaintBoxHaupt.Top = value(row.top);
}

// 256 green lines, 5 pixels thick, one row apart: each covers the lower part of the
// one before, so the band runs from nearly black to pure green at row 255, where it
// meets the lime window colour.
void TLessonForm::FormPaint(TObject*) {
    for (int i = 0; i <= 255; ++i) {
        Canvas.Brush.Style = bsClear;
        Canvas.Pen.Width = 5;
        Canvas.Pen.Color = TColor(i * 256);
        Canvas.MoveTo(0, i);
        Canvas.LineTo(Screen.Width, i);
    }
}
