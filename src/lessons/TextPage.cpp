#include "TextPage.h"

namespace {

constexpr TColor kFieldColor = 0xC1FFC1;  // light green
constexpr int kFontHeight = 24;

}  // namespace

TTextPageForm::TTextPageForm(TLesson lesson, const TTextPage& page)
    : TLessonForm(lesson), page_(page) {
    PaintBoxHaupt.OnPaint = [this](TObject* s) { PaintBoxHauptPaint(s); };
}

int TTextPageForm::PageFontHeight() const {
    return page_.fontScale == TFontScale::FaktorX ? sx(kFontHeight) : sy(kFontHeight);
}

// The pen is never changed here, so the frame is the canvas's black one-pixel pen.
// Each text cell is filled with the field's own green; a line wider than the box is
// clipped at its right edge.
void TTextPageForm::PaintBoxHauptPaint(TObject*) {
    auto& Canvas = PaintBoxHaupt.Canvas;
    Canvas.Brush.Color = kFieldColor;
    Canvas.Rectangle(0, 0, PaintBoxHaupt.Width, PaintBoxHaupt.Height);
    Canvas.Font.Color = clBlack;
    Canvas.Font.Height = PageFontHeight();
    for (const TTextLine& line : page_.lines) {
        Canvas.TextOut(sx(page_.x), sy(line.y), QString::fromUtf8(line.text));
    }
}
