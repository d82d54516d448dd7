// Every label and text line of every window reads in full: in every state a window
// reaches and on six screen sizes, each text as drawn lies within the room its
// picture gives it (up to the next label or outline) and within its paint box.
// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>

#include "ProgramWindows.h"
#include "TestSupport.h"

using namespace vcl;
using testing_support::Open;
using testing_support::ProgramAt;
using testing_support::ProgramWindow;

namespace {

// Records every drawing call on each canvas of a window while it lives.
class WindowRecorder {
  public:
    explicit WindowRecorder(TForm& form) {
        Attach(form.Canvas, "form");
        for (TGraphicControl* control : form.GraphicControls()) {
            Attach(control->Canvas, "control " + std::to_string(canvases_.size()));
        }
    }
    ~WindowRecorder() {
        for (auto& [canvas, name, calls] : canvases_) canvas->Recorder = nullptr;
    }

    // Each text that leaves its room or its canvas, described.
    std::vector<std::string> Overruns() const {
        std::vector<std::string> found;
        for (const auto& [canvas, name, calls] : canvases_) {
            for (const TDrawCall& call : *calls) {
                if (call.Op != "TextOut") continue;
                const int x = call.Args[0];
                const bool inRoom = call.Room < 0 || call.Width <= call.Room;
                const bool inCanvas = x >= 0 && x + call.Width <= call.Right;
                if (inRoom && inCanvas) continue;
                std::ostringstream what;
                what << name << ": \"" << call.Text.toStdString() << "\" at " << x << ","
                     << call.Args[1] << " is " << call.Width << " wide, room " << call.Room
                     << ", canvas right edge " << call.Right;
                found.push_back(what.str());
            }
        }
        return found;
    }

  private:
    struct Recorded {
        TCanvas* canvas;
        std::string name;
        std::unique_ptr<std::vector<TDrawCall>> calls;
    };
    void Attach(TCanvas& canvas, const std::string& name) {
        canvases_.push_back({&canvas, name, std::make_unique<std::vector<TDrawCall>>()});
        canvas.Recorder = canvases_.back().calls.get();
    }
    std::vector<Recorded> canvases_;
};

void Tick(const ProgramWindow& window, int ticks) {
    for (int t = 0; t < ticks; ++t) {
        for (TTimer* timer : window.timers) {
            if (timer->Enabled) timer->Tick();
        }
    }
}

// What a user can make a window show after opening it: its states, one after the
// other, each drawn in full.
struct StateRun {
    const char* window;
    std::function<void(const ProgramWindow&)> play;
};

void Repaint(const ProgramWindow& w) {
    w.form->Refresh();
}

const StateRun kRuns[] = {
    {"FormVelm", Repaint},
    {"FormUSa", Repaint},
    {"FormRoentgen2", Repaint},
    {"FormFarbe1", Repaint},
    {"FormMagnet1", Repaint},
    {"FormRoentgenA", Repaint},
    {"FormInfo", Repaint},
    {"FormUS1",
     [](const ProgramWindow& w) {
         FormUS1->NeuerImpuls1.Click();
         Tick(w, 400);  // a whole pulse: every label of the run and of its end
     }},
    {"FormUS2",
     [](const ProgramWindow& w) {
         FormUS2->NeuerImpuls1.Click();
         Tick(w, 400);
     }},
    {"FormRoentgen1",
     [](const ProgramWindow& w) {
         FormRoentgen1->Start1.Click();
         Tick(w, 120);  // both waves, both ray sets and the blackening curve
     }},
    {"FormFarbe2",
     [](const ProgramWindow&) {
         FormFarbe2->Eindringmittel1.Click();
         FormFarbe2->AuftragungdesEntwicklers1.Click();
         FormFarbe2->NachdemEntwickeln1.Click();
     }},
    {"FormMagnet2",
     [](const ProgramWindow&) {
         FormMagnet2->Magnet.Click();
         FormMagnet2->AufMagpulver.Click();
     }},
    {"FormUS3",
     [](const ProgramWindow& w) {
         FormUS3->Start1.Click();
         // The probe over the whole plate, defects included.
         for (int y = 0; y < w.form->ClientHeight(); y += 7) {
             for (int x = 0; x < w.form->ClientWidth(); x += 23) w.form->MouseMove(x, y);
         }
         w.form->Update();
     }},
};

const QSize kScreens[] = {{800, 600},   {1024, 768}, {1280, 1024},
                          {1920, 1080}, {1024, 600}, {1280, 720}};

class TextRoom : public ::testing::TestWithParam<QSize> {};

TEST_P(TextRoom, EveryTextFitsItsRoomInEveryState) {
    ProgramAt program(GetParam().width(), GetParam().height());
    for (const StateRun& run : kRuns) {
        SCOPED_TRACE(run.window);
        const auto windows = testing_support::ProgramWindows();
        const auto entry = std::find_if(windows.begin(), windows.end(),
                                        [&](const auto& w) { return w.name == run.window; });
        ASSERT_NE(entry, windows.end());
        TForm& form = *entry->form;
        WindowRecorder recorder(form);
        Open(form);
        run.play(*entry);
        for (const std::string& overrun : recorder.Overruns()) ADD_FAILURE() << overrun;
        form.Close();
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, TextRoom, ::testing::ValuesIn(kScreens), [](const auto& info) {
    return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
});

// A text wider than its room is condensed to the room, no further than needed; one
// that fits is drawn as it would be without a room.
TEST(TextRoomCanvas, CondensedJustEnoughAndFittingTextUnchanged) {
    ProgramAt program(800, 600);
    Open(*FormVelm);
    TCanvas& Canvas = FormVelm->PaintBoxHaupt.Canvas;
    Canvas.Font.Height = 24;
    const QString text = QStringLiteral(" Ausgangssignal ");
    const int width = Canvas.TextWidth(text);
    std::vector<TDrawCall> calls;
    Canvas.Recorder = &calls;
    const struct {
        int room;
        int atMost, atLeast;
    } cases[] = {{width + 10, width, width},
                 {width, width, width},
                 {width - 12, width - 12, width - 16},
                 {width * 3 / 4, width * 3 / 4, width * 3 / 4 - 4}};
    for (const auto& c : cases) {
        calls.clear();
        Canvas.TextOut(10, 10, text, c.room);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_LE(calls[0].Width, c.atMost) << c.room;
        EXPECT_GE(calls[0].Width, c.atLeast) << c.room;
        EXPECT_EQ(calls[0].Room, c.room);
    }
    Canvas.Recorder = nullptr;

    // Pixels: with room to spare, exactly the text without a room.
    Canvas.Brush.Color = clWhite;
    Canvas.TextOut(10, 100, text);
    const QImage plain = FormVelm->Image().copy(FormVelm->DeviceRect(QRect(30, 110, width, 24)));
    Canvas.TextOut(10, 100, text, width + 5);
    EXPECT_EQ(FormVelm->Image().copy(FormVelm->DeviceRect(QRect(30, 110, width, 24))), plain);
    FormVelm->Close();
}

}  // namespace
