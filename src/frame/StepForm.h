// A lesson stepped through by menu commands: each step item shows the next stage of
// the picture at once, "&Neu Zeichnen" and closing go back to the first stage.
// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <initializer_list>
#include <span>
#include <vector>

#include "frame/LessonForm.h"

class TStepForm : public TLessonForm {
    Q_DECLARE_TR_FUNCTIONS(TStepForm)

  public:
    // The stage the picture shows, from 1.
    int Schritt = 1;
    TMenuItem NeuZeichnen1{tr("&Neu Zeichnen")};

    void NeuZeichnen1Click(platform::TObject* Sender);
    void FormClose(platform::TObject* Sender, platform::TCloseAction& Action);

    // The step items in the order they lead on: item i takes stage i + 1 to i + 2.
    const std::vector<platform::TMenuItem*>& StepItems() const { return steps_; }

  protected:
    // `stages` says what the picture shows at each stage, from the first.
    TStepForm(const TLessonFrame& frame, std::span<const platform::TText> stages);
    QString PictureDescription() const override;

    // Puts the step items into the menu bar in this order, with "&Neu Zeichnen" after
    // them: step item i leads from stage i + 1 to stage i + 2.
    void AddSteps(std::initializer_list<platform::TMenuItem*> steps);
    // Shows a stage: only the step item that leads on from it stays enabled, so the
    // user can go one stage forward or back to the first, never skip one.
    void ShowStage(int stage);

  private:
    void SetStage(int stage);
    std::vector<platform::TMenuItem*> steps_;
    std::span<const platform::TText> stages_;
};
