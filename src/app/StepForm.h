// A lesson stepped through by menu commands: each step item shows the next stage of
// the picture at once, "&Neu Zeichnen" and closing go back to the first stage.
#pragma once

#include <initializer_list>
#include <span>
#include <vector>

#include "LessonForm.h"

class TStepForm : public TLessonForm {
  public:
    // One line of explanation at a design height.
    struct TTextLine {
        int y;
        const char* text;  // UTF-8
    };

    // The stage the picture shows, from 1.
    int Schritt = 1;
    TMenuItem NeuZeichnen1{QStringLiteral("&Neu Zeichnen")};

    void NeuZeichnen1Click(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);

    // The step items in the order they lead on: item i takes stage i + 1 to i + 2.
    const std::vector<TMenuItem*>& StepItems() const { return steps_; }

  protected:
    explicit TStepForm(TLesson lesson);

    // Puts the step items into the menu bar in this order, with "&Neu Zeichnen" after
    // them: step item i leads from stage i + 1 to stage i + 2.
    void AddSteps(std::initializer_list<TMenuItem*> steps);
    // Shows a stage: only the step item that leads on from it stays enabled, so the
    // user can go one stage forward or back to the first, never skip one.
    void ShowStage(int stage);

    // Lines first to last of a table (counted from 1) at design x, each in a cell of
    // the current brush.
    void TextLines(int x, std::span<const TTextLine> lines, int first, int last);

    // A list of design points in pixels of this screen.
    std::vector<TPoint> Scaled(std::span<const TPoint> points) const;

  private:
    void SetStage(int stage);
    std::vector<TMenuItem*> steps_;
};
