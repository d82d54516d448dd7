#include "StepForm.h"

TStepForm::TStepForm(TLesson lesson) : TLessonForm(lesson) {
    NeuZeichnen1.OnClick = [this](TObject* s) { NeuZeichnen1Click(s); };
    OnClose = [this](TObject* s, TCloseAction& action) { FormClose(s, action); };
}

void TStepForm::AddSteps(std::initializer_list<TMenuItem*> steps) {
    steps_.assign(steps);
    for (TMenuItem* item : steps_) MainMenu1.Add(*item);
    MainMenu1.Add(NeuZeichnen1);
    SetStage(Schritt);
}

void TStepForm::SetStage(int stage) {
    Schritt = stage;
    for (std::size_t i = 0; i < steps_.size(); ++i) {
        steps_[i]->Enabled = static_cast<int>(i) + 1 == stage;
    }
}

void TStepForm::ShowStage(int stage) {
    SetStage(stage);
    Refresh();  // the picture of the stage before must not survive
}

void TStepForm::NeuZeichnen1Click(TObject*) {
    ShowStage(1);
}

// The window is only hidden; the next opening begins at the first stage again.
void TStepForm::FormClose(TObject*, TCloseAction&) {
    SetStage(1);
}

void TStepForm::TextLines(int x, std::span<const TTextLine> lines, int first, int last) {
    auto& Canvas = PaintBoxHaupt.Canvas;
    for (int line = first; line <= last; ++line) {
        const TTextLine& text = lines[line - 1];
        Canvas.TextOut(sx(x), sy(text.y), QString::fromUtf8(text.text));
    }
}

std::vector<TPoint> TStepForm::Scaled(std::span<const TPoint> points) const {
    std::vector<TPoint> pixels;
    pixels.reserve(points.size());
    for (const TPoint& p : points) pixels.push_back({sx(p.x), sy(p.y)});
    return pixels;
}
