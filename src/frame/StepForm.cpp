// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/StepForm.h"

#include "platform/Language.h"

using namespace platform;

TStepForm::TStepForm(const TLessonFrame& frame, std::span<const platform::TText> stages)
    : TLessonForm(frame), stages_(stages) {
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
    Describe();
}

QString TStepForm::PictureDescription() const {
    const auto stage = static_cast<std::size_t>(Schritt - 1);
    return stage < stages_.size() ? Tr(stages_[stage]) : QString();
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
