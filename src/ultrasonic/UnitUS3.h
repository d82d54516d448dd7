// Scanning a plate with a probe that follows the mouse.
// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>

#include "frame/LessonForm.h"
#include "ultrasonic/ScanExercise.h"

class TFormUS3 : public TLessonForm {
    Q_DECLARE_TR_FUNCTIONS(velm)

  public:
    TFormUS3();
    // Bottom to top: the scene, the probe circle, then PaintBoxHaupt (brought to the
    // front), which draws nothing and catches the mouse also over the probe.
    platform::TPaintBox PaintBoxProbe{*this};
    platform::TShape Shape1{*this};
    TMenuItem Start1{tr("&Start")};
    TMenuItem Beenden1{tr("&Stopp")};

    // The scan is running: mouse moves over the plate move the probe.
    bool PruefkopfAktiv = false;
    // Where the probe stands, in pixels of PaintBoxHaupt, once the mouse or a key
    // has put it on the plate; whichever moved last decides.
    bool ProbePlaced = false;
    int ProbeX = 0, ProbeY = 0;

    void FormCreate(platform::TObject* Sender) override;
    void FormClose(platform::TObject* Sender, platform::TCloseAction& Action);
    void PaintBoxProbePaint(platform::TObject* Sender);
    void PaintBoxHauptMouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X,
                                int Y);
    void Start1Click(platform::TObject* Sender);
    void Beenden1Click(platform::TObject* Sender);

    // The arrow keys move the probe a few design units, with Shift one pixel.
    void MoveProbeBy(int dx, int dy);

    // The exercise (key A): the plate's defects hidden, the scan recorded on the plate,
    // the learner's marks (a click, or Enter at the probe), resolved by L, a new plate
    // by N. Without it the window is the lesson as it always was.
    std::optional<TScanExercise> Exercise;
    // A seed of 0 chooses one at random.
    void StartExercise(std::uint32_t seed = 0);
    void EndExercise();
    void NewExercise();
    void ResolveExercise();
    // Sets a mark at a point of PaintBoxHaupt (pixels), or takes away the one there.
    void MarkAt(int X, int Y);
    // The exercise's result, as the status bar says it.
    QString ResultText() const;

  protected:
    QString PictureDescription() const override;
    bool LessonKeyDown(int Key, platform::TShiftState Shift) override;
    std::vector<THelpKey> LessonHelpKeys() const override;

  private:
    bool OverPlate(int X, int Y) const;
    // The defect of the table whose echo the screen shows with the probe at X, Y.
    std::optional<int> EchoUnder(int X, int Y) const;
    void ShowExerciseHint();
    void RefreshPlate();
    void FillPlateArea(const TDesignRect& area, platform::TColor colour);
    void DrawRecord();
    void DrawRecordCell(int column, int row);
    void DrawMarks();
    void DrawSolution();
    QString ExerciseDescription() const;
    void PlaceProbe(int X, int Y);
    void DrawScreenLabels();
    void DrawTrace();
    // Lights the echo of the defect under the probe and greys out all others; cuts
    // the back-wall echo's tip while a defect is hit.
    void DrawEchoes(int X, int Y);
};

extern TFormUS3* FormUS3;
