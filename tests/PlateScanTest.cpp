// Scanning the plate: the probe follows the mouse over the plate after "&Start", the
// oscilloscope screen lights the echo of the defect beneath it and cuts the back-wall
// echo, "&Stopp" and closing bring back the clean scene.
// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QImage>
#include <map>
#include <optional>

#include "TestSupport.h"
#include "frame/Colours.h"
#include "platform/Language.h"
#include "ultrasonic/UnitUS3.h"

using namespace platform;
using testing_support::Open;
using testing_support::ProgramAt;

namespace {

struct Box {
    int left, top, right, bottom;  // open bounds, design units
    int echo, echoTop;             // the echo's foot and the height of its tip
};

// The defects' hit boxes and echoes as the screen shows them.
constexpr Box kBoxes[] = {
    {120, 120, 140, 135, 555, 280}, {320, 120, 340, 135, 605, 280}, {100, 200, 120, 215, 505, 280},
    {200, 200, 220, 215, 575, 280}, {300, 200, 340, 215, 525, 270}, {150, 300, 170, 315, 475, 280},
    {270, 300, 290, 315, 495, 280},
};
constexpr int kDefect5 = 4;

// The plate scan window opened at one screen size, with the drawing calls of the
// scene's canvas recorded.
class Scan {
  public:
    Scan(int w, int h) : program_(w, h), form(*FormUS3) {
        Open(form);
        form.PaintBoxProbe.Canvas.Recorder = &calls;
    }
    ~Scan() {
        form.PaintBoxProbe.Canvas.Recorder = nullptr;
        if (form.Visible()) form.Close();
    }
    int sx(double v) const { return form.sx(v); }
    int sy(double v) const { return form.sy(v); }

    void Menu(TMenuItem& item) {
        item.Click();
        form.Update();
    }
    // A mouse move at a position of the paint boxes, and the repaint it causes.
    void Move(int x, int y) {
        form.MouseMove(form.PaintBoxHaupt.Left + x, form.PaintBoxHaupt.Top + y);
        form.Update();
    }
    // A click of the left button at a position of the paint boxes.
    void Click(int x, int y) {
        form.MouseDown(mbLeft, form.PaintBoxHaupt.Left + x, form.PaintBoxHaupt.Top + y);
        form.Update();
    }
    // A key as the window gets it, and the repaint it causes.
    void Key(int key, TShiftState shift = Qt::NoModifier) {
        form.KeyDown(key, shift);
        form.Update();
    }
    // The recorded calls with what they drew and in which colours, to compare runs.
    std::vector<std::string> Trace() const {
        std::vector<std::string> trace;
        for (const TDrawCall& c : calls) {
            QString line = c.Op + u' ' + c.Text;
            for (int a : c.Args) line += u' ' + QString::number(a);
            line += QStringLiteral(" pen %1/%2 brush %3 font %4")
                        .arg(c.Pen.Color)
                        .arg(c.Pen.Width)
                        .arg(TColor(c.Brush.Color))
                        .arg(c.Font.Height);
            trace.push_back(line.toStdString());
        }
        return trace;
    }
    // A pixel at a position of the paint boxes.
    TColor At(int x, int y) const {
        return form.Pixel(form.PaintBoxHaupt.Left + x, form.PaintBoxHaupt.Top + y);
    }
    QImage Picture() const { return form.Image().copy(); }

    // The colour of the last line drawn from (x1, y1) to (x2, y2), if any.
    std::optional<TColor> LineColor(int x1, int y1, int x2, int y2) const {
        std::optional<TColor> color;
        for (const TDrawCall& call : calls) {
            if (call.Op == u"LineTo" && call.Args == std::vector<int>{x1, y1, x2, y2})
                color = call.Pen.Color;
        }
        return color;
    }
    std::optional<TColor> EchoColor(const Box& box) const {
        return LineColor(sx(box.echo), sy(297), sx(box.echo + 2), sy(box.echoTop));
    }
    std::optional<TColor> BackWallTipColor() const {
        return LineColor(sx(642), sy(165), sx(642), sy(185));
    }

  private:
    ProgramAt program_;

  public:
    TFormUS3& form;
    std::vector<TDrawCall> calls;
};

// Equal pictures outside one rectangle (client coordinates), within a column range.
bool SameOutside(const QImage& a, const QImage& b, const QRect& except, int x0, int x1) {
    for (int y = 0; y < a.height(); ++y) {
        for (int x = x0; x < x1; ++x) {
            if (except.contains(x, y)) continue;
            if (a.pixel(x, y) != b.pixel(x, y)) return false;
        }
    }
    return true;
}

struct ScreenSize {
    int w, h;
};
const ScreenSize kScreens[] = {{640, 480}, {800, 600}, {1024, 768}, {1024, 600}, {1280, 1024}};

TEST(PlateScanTest, SceneShowsPlateDefectsAndEmptyScreen) {
    for (const auto [w, h] : kScreens) {
        SCOPED_TRACE(testing::Message() << w << "x" << h);
        Scan scan(w, h);
        EXPECT_EQ(scan.At(scan.sx(15), scan.sy(450)), clWhite) << "field";
        EXPECT_EQ(scan.At(scan.sx(215), scan.sy(380)), clGray) << "plate";
        EXPECT_EQ(scan.At(scan.sx(30), scan.sy(380)), clBlack) << "plate's edge";
        EXPECT_EQ(scan.At(scan.sx(320), scan.sy(206)), clSilver) << "defect 5";
        EXPECT_EQ(scan.At(scan.sx(426), scan.sy(200)), clBlack) << "screen frame";
        EXPECT_EQ(scan.At(scan.sx(460), scan.sy(90)), clGray) << "screen";
        EXPECT_EQ(scan.At(scan.sx(450), scan.sy(90)), clBlack) << "grid";
        EXPECT_EQ(scan.At(scan.sx(642), scan.sy(170)), clGray) << "no trace yet";
        EXPECT_FALSE(scan.form.Shape1.Visible);
    }
}

// Before "&Start" and after "&Stopp" a move over the plate changes nothing.
TEST(PlateScanTest, MovesDoNothingWhileStopped) {
    Scan scan(800, 600);
    const QImage fresh = scan.Picture();
    scan.Move(320, 207);
    EXPECT_TRUE(scan.calls.empty());
    EXPECT_FALSE(scan.form.Shape1.Visible);
    EXPECT_EQ(scan.Picture(), fresh);

    scan.Menu(scan.form.Start1);
    EXPECT_EQ(scan.Picture(), fresh) << "\"&Start\" alone draws nothing";
    scan.Move(320, 207);
    scan.Move(150, 150);
    scan.Menu(scan.form.Beenden1);
    EXPECT_FALSE(scan.form.Shape1.Visible);
    EXPECT_FALSE(scan.form.PruefkopfAktiv);
    EXPECT_EQ(scan.Picture(), fresh) << "\"&Stopp\" brings back the fresh scene";
    scan.calls.clear();
    scan.Move(320, 207);
    EXPECT_TRUE(scan.calls.empty());
    EXPECT_EQ(scan.Picture(), fresh);
}

// The plate's bounds are open: a position on them is off the plate. The same holds for
// the defects' boxes: on a bound the defect is not hit, one pixel inside it is.
TEST(PlateScanTest, BoundsAreOpen) {
    for (const auto [w, h] : {ScreenSize{800, 600}, ScreenSize{1024, 600}}) {
        SCOPED_TRACE(testing::Message() << w << "x" << h);
        Scan scan(w, h);
        scan.Menu(scan.form.Start1);
        const int midX = scan.sx(215), midY = scan.sy(250);
        const std::vector<std::pair<int, int>> onPlateEdge = {
            {scan.sx(30), midY}, {scan.sx(400), midY}, {midX, scan.sy(50)}, {midX, scan.sy(400)}};
        for (const auto& [x, y] : onPlateEdge) {
            scan.Move(x, y);
            EXPECT_TRUE(scan.calls.empty()) << "on the plate's edge at " << x << "," << y;
            EXPECT_FALSE(scan.form.Shape1.Visible);
            const int inX = x + (x == scan.sx(30)) - (x == scan.sx(400));
            const int inY = y + (y == scan.sy(50)) - (y == scan.sy(400));
            scan.Move(inX, inY);
            EXPECT_FALSE(scan.calls.empty()) << "just inside at " << inX << "," << inY;
            scan.calls.clear();
            scan.Menu(scan.form.Beenden1);
            scan.Menu(scan.form.Start1);
            scan.calls.clear();
        }

        for (std::size_t i = 0; i < std::size(kBoxes); ++i) {
            const Box& box = kBoxes[i];
            const int l = scan.sx(box.left), r = scan.sx(box.right);
            const int t = scan.sy(box.top), b = scan.sy(box.bottom);
            const int cx = (l + r) / 2, cy = (t + b) / 2;
            struct Probe {
                int x, y;
                bool hit;
            };
            const Probe probes[] = {{l, cy, false},    {r, cy, false},    {cx, t, false},
                                    {cx, b, false},    {l + 1, cy, true}, {r - 1, cy, true},
                                    {cx, t + 1, true}, {cx, b - 1, true}};
            for (const Probe& p : probes) {
                SCOPED_TRACE(testing::Message()
                             << "defect " << i + 1 << " at " << p.x << "," << p.y);
                scan.calls.clear();
                scan.Move(p.x, p.y);
                EXPECT_EQ(scan.EchoColor(box), p.hit ? clLime : clGray);
                EXPECT_EQ(scan.BackWallTipColor(), p.hit ? clGray : clLime);
                for (const Box& other : kBoxes) {
                    if (&other != &box) {
                        EXPECT_EQ(scan.EchoColor(other), clGray);
                    }
                }
            }
        }
    }
}

// Over defect 5 its echo stands tall in lime and the back-wall echo loses its tip;
// off the defect the echo turns grey and the tip returns.
TEST(PlateScanTest, EchoOfTheDefectUnderTheProbe) {
    for (const auto [w, h] : {ScreenSize{800, 600}, ScreenSize{1024, 768}}) {
        SCOPED_TRACE(testing::Message() << w << "x" << h);
        Scan scan(w, h);
        const Box& five = kBoxes[kDefect5];
        const int echoX = scan.sx(527), echoTip = scan.sy(272);
        const int wallX = scan.sx(642), cutPart = scan.sy(175), keptPart = scan.sy(192);
        scan.Menu(scan.form.Start1);

        scan.Move(scan.sx(320), scan.sy(207));
        EXPECT_EQ(scan.At(echoX, echoTip), clLime) << "echo 5 reaches above 280";
        EXPECT_EQ(scan.At(echoX, scan.sy(268)), clGray) << "but not above 270";
        EXPECT_EQ(scan.At(wallX, cutPart), clGray) << "back-wall tip cut";
        EXPECT_EQ(scan.At(wallX, keptPart), clLime) << "back-wall echo below the cut";
        EXPECT_EQ(scan.At(scan.sx(449), cutPart), clLime) << "input signal";
        EXPECT_EQ(scan.EchoColor(five), clLime);

        scan.Move(scan.sx(250), scan.sy(250));
        EXPECT_EQ(scan.At(echoX, echoTip), clGray) << "echo 5 off";
        EXPECT_EQ(scan.At(wallX, cutPart), clLime) << "back-wall tip back";

        scan.calls.clear();
        scan.Move(scan.sx(130), scan.sy(127));
        EXPECT_EQ(scan.EchoColor(kBoxes[0]), clLime) << "defect 1 lights instead";
        EXPECT_EQ(scan.EchoColor(five), clGray);
        EXPECT_EQ(scan.At(scan.sx(557), scan.sy(283)), clLime);
    }
}

// The handler's texts follow FaktorX, the scene's title follows FaktorY; the labels
// stand on the silver the scene leaves in the brush, the trace is 3 pixels wide.
TEST(PlateScanTest, TextsAndTraceOnAWideScreen) {
    Scan scan(1024, 600);
    scan.Menu(scan.form.Start1);
    // The handler's own calls, before the repaint of the probe's areas.
    scan.form.MouseMove(scan.form.PaintBoxHaupt.Left + 320, scan.form.PaintBoxHaupt.Top + 250);
    std::map<QString, TDrawCall> texts;
    for (const TDrawCall& call : scan.calls)
        if (call.Op == u"TextOut") texts[call.Text] = call;
    ASSERT_EQ(texts.size(), 5u);
    const std::pair<QString, std::vector<int>> expected[] = {
        {QStringLiteral(" Eingangssignal "), {563, 120}},
        {QStringLiteral(" Rückwandecho "), {742, 120}},
        {QStringLiteral(" Fehler unterschiedlicher "), {589, 360}},
        {QStringLiteral(" Tiefenlage "), {589, 390}},
        {QStringLiteral(" werden angezeigt "), {589, 420}}};
    for (const auto& [text, at] : expected) {
        SCOPED_TRACE(text.toStdString());
        const TDrawCall& call = texts.at(text);
        EXPECT_EQ(call.Args, at);
        EXPECT_EQ(call.Font.Height, text.startsWith(u" E") || text.startsWith(u" R") ? 15 : 31);
        EXPECT_EQ(TColor(call.Brush.Color), clSilver);
        EXPECT_EQ(call.Font.Color, clBlack);
    }
    EXPECT_EQ(scan.LineColor(557, 300, 572, 300), clLime) << "baseline start";
    for (const TDrawCall& call : scan.calls) {
        if (call.Op == u"LineTo") {
            EXPECT_EQ(call.Pen.Width, 3);
        }
    }

    // A repaint after the scan draws the scene's title at sy(24) and its outlines in
    // black, whatever the scan drew last.
    scan.calls.clear();
    scan.form.Refresh();
    bool title = false;
    for (const TDrawCall& call : scan.calls) {
        if (call.Op == u"TextOut" && call.Text.startsWith(u"Abfahren")) {
            title = true;
            EXPECT_EQ(call.Font.Height, 24);
            EXPECT_EQ(call.Args, (std::vector<int>{13, 10}));
        }
        if (call.Op == u"Rectangle" || call.Op == u"Polygon") {
            EXPECT_EQ(call.Pen.Color, clBlack);
        }
    }
    EXPECT_TRUE(title);
}

// Leaving the plate keeps the probe where it was and the screen as it was.
TEST(PlateScanTest, MovesOffThePlateKeepEverything) {
    Scan scan(800, 600);
    scan.Menu(scan.form.Start1);
    scan.Move(320, 207);
    const QImage before = scan.Picture();
    const QRect probe = scan.form.Shape1.BoundsRect();
    scan.calls.clear();
    for (const auto& [x, y] : {std::pair{20, 20}, std::pair{500, 200}, std::pair{200, 450}}) {
        scan.Move(x, y);
    }
    EXPECT_TRUE(scan.calls.empty());
    EXPECT_TRUE(scan.form.Shape1.Visible);
    EXPECT_EQ(scan.form.Shape1.BoundsRect(), probe);
    EXPECT_EQ(scan.Picture(), before);
}

// The circle is 25 x 25 pixels on every screen, is drawn over the scene next to the
// pointer, still follows the mouse where it lies under the pointer, and leaves the
// plate as it was wherever it has been.
TEST(PlateScanTest, ProbeFollowsTheMouseWithoutTrail) {
    for (const auto [w, h] : kScreens) {
        SCOPED_TRACE(testing::Message() << w << "x" << h);
        Scan scan(w, h);
        const QImage fresh = scan.Picture();
        scan.Menu(scan.form.Start1);
        // Zigzag across the plate, close to its edges and over the defects.
        for (int i = 0; i < 60; ++i) {
            const int x = scan.sx(31 + (i * 37) % 368);
            const int y = scan.sy(51 + (i * 53) % 348);
            scan.Move(x, y);
        }
        const TShape& shape = scan.form.Shape1;
        const QRect probe = shape.BoundsRect();
        EXPECT_EQ(probe.size(), QSize(25, 25));
        // Columns left of the oscilloscope screen, which the handler draws on.
        const int screenLeft = scan.form.PaintBoxHaupt.Left + scan.sx(418);
        EXPECT_TRUE(SameOutside(scan.Picture(), fresh, probe, 0, screenLeft));

        // The pointer over the circle: PaintBoxHaupt on top still takes the move.
        const QPoint over =
            probe.center() - QPoint(scan.form.PaintBoxHaupt.Left, scan.form.PaintBoxHaupt.Top);
        scan.Move(over.x(), over.y());
        const QRect moved = shape.BoundsRect();
        EXPECT_EQ(moved.topLeft(), QPoint(over.x() + 12, over.y()));
        EXPECT_EQ(scan.form.Pixel(moved.left(), moved.top() + 12), clBlack) << "outline";
        EXPECT_EQ(scan.form.Pixel(moved.left() + 12, moved.top() + 12), clWhite) << "inside";
        EXPECT_TRUE(SameOutside(scan.Picture(), fresh, moved, 0, screenLeft));
    }
}

// Closing while scanning hides the probe and stops the scan; reopening shows the
// clean scene.
TEST(PlateScanTest, ClosingStopsTheScan) {
    Scan scan(800, 600);
    const QImage fresh = scan.Picture();
    scan.Menu(scan.form.Start1);
    scan.Move(320, 207);
    scan.form.Close();
    EXPECT_FALSE(scan.form.Visible());
    EXPECT_FALSE(scan.form.Shape1.Visible);
    EXPECT_FALSE(scan.form.PruefkopfAktiv);

    Open(scan.form);
    EXPECT_EQ(scan.Picture(), fresh);
    scan.calls.clear();
    scan.Move(320, 207);
    EXPECT_TRUE(scan.calls.empty());
    EXPECT_EQ(scan.Picture(), fresh);
}

// The arrow keys take the mouse's way: the last step of the keys to a point draws
// what the last mouse move there draws, and the picture is the same.
TEST(PlateScanTest, KeysMoveTheProbeAsTheMouseDoes) {
    for (const auto [w, h] :
         {ScreenSize{800, 600}, ScreenSize{1024, 768}, ScreenSize{1280, 1024}}) {
        SCOPED_TRACE(testing::Message() << w << "x" << h);
        std::vector<std::string> byMouse;
        QImage mousePicture;
        int target = 0, targetY = 0, step = 0;
        {
            Scan scan(w, h);
            step = scan.sx(5);
            target = scan.sx(320);  // over the largest defect
            targetY = scan.sy(207);
            scan.Menu(scan.form.Start1);
            scan.Move(target - step, targetY);
            scan.calls.clear();
            scan.Move(target, targetY);
            byMouse = scan.Trace();
            mousePicture = scan.Picture();
        }
        Scan scan(w, h);
        scan.Menu(scan.form.Start1);
        scan.Key(Qt::Key_Right);  // the first key puts the probe in the middle of the plate
        ASSERT_TRUE(scan.form.ProbePlaced);
        const auto walk = [&](int to, const int& at, int less, int more, int unit) {
            while (std::abs(to - at) >= unit) scan.Key(to < at ? less : more);
            while (at != to) scan.Key(to < at ? less : more, Qt::ShiftModifier);
        };
        walk(target - step, scan.form.ProbeX, Qt::Key_Left, Qt::Key_Right, step);
        walk(targetY, scan.form.ProbeY, Qt::Key_Up, Qt::Key_Down, scan.sy(5));
        scan.calls.clear();
        scan.Key(Qt::Key_Right);
        EXPECT_EQ(scan.form.ProbeX, target);
        EXPECT_EQ(scan.Trace(), byMouse);
        EXPECT_EQ(scan.Picture(), mousePicture);
    }
}

// Whichever moved last decides: keys go on from where the mouse put the probe; the keys
// stop inside the plate's edges, where the mouse's moves stop too; Shift steps one pixel;
// before "&Start" the keys do nothing.
TEST(PlateScanTest, KeysGoOnFromTheMouseAndStayOnThePlate) {
    Scan scan(1024, 768);
    scan.Key(Qt::Key_Left);
    EXPECT_TRUE(scan.calls.empty());
    EXPECT_FALSE(scan.form.ProbePlaced);
    scan.Menu(scan.form.Start1);
    scan.Move(300, 300);
    scan.Key(Qt::Key_Right);
    EXPECT_EQ(scan.form.ProbeX, 300 + scan.sx(5));
    scan.Key(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(scan.form.ProbeY, 301);
    scan.Move(200, 250);
    scan.Key(Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(scan.form.ProbeX, 200);
    EXPECT_EQ(scan.form.ProbeY, 249);
    for (int i = 0; i < 200; ++i) scan.Key(Qt::Key_Left);
    for (int i = 0; i < 200; ++i) scan.Key(Qt::Key_Up);
    EXPECT_EQ(scan.form.ProbeX, scan.sx(30) + 1);
    EXPECT_EQ(scan.form.ProbeY, scan.sy(50) + 1);
    for (int i = 0; i < 200; ++i) scan.Key(Qt::Key_Right, Qt::KeypadModifier);
    for (int i = 0; i < 200; ++i) scan.Key(Qt::Key_Down);
    EXPECT_EQ(scan.form.ProbeX, scan.sx(400) - 1);
    EXPECT_EQ(scan.form.ProbeY, scan.sy(400) - 1);
    EXPECT_TRUE(scan.form.Shape1.Visible);
    scan.Menu(scan.form.Beenden1);
    scan.calls.clear();
    scan.Key(Qt::Key_Left);
    EXPECT_TRUE(scan.calls.empty());
}

// --- the exercise ---

// Where the probe finds a defect: the middle of its box.
std::pair<int, int> Middle(const Scan& scan, const Box& box) {
    return {scan.sx((box.left + box.right) / 2.0), scan.sy((box.top + box.bottom) / 2.0)};
}

// A shade's brightness, to compare the record's shades.
int Brightness(TColor c) {
    return int(c & 0xFF) + int((c >> 8) & 0xFF) + int((c >> 16) & 0xFF);
}

// The plate of a seed shows none of its defects; over each defect of the table the
// screen lights its echo (and cuts the back-wall echo) exactly where the plate hides it.
TEST(PlateScanTest, TheExercisesScreenShowsTheHiddenDefectsOnly) {
    const struct {
        std::uint32_t seed;
        std::vector<int> hidden;
    } seeds[] = {{7, {1, 3, 5}}, {42, {0, 1, 5, 6}}, {99999, {0, 3, 4, 5, 6}}};
    for (const auto [w, h] : {ScreenSize{800, 600}, ScreenSize{1024, 768}}) {
        for (const auto& seed : seeds) {
            SCOPED_TRACE(testing::Message() << w << "x" << h << " seed " << seed.seed);
            Scan scan(w, h);
            scan.form.StartExercise(seed.seed);
            EXPECT_EQ(scan.form.Exercise->Present(), seed.hidden);
            EXPECT_EQ(scan.At(scan.sx(320), scan.sy(206)), clGray) << "defect 5 hidden";
            scan.Menu(scan.form.Start1);
            for (int d = 0; d < int(std::size(kBoxes)); ++d) {
                SCOPED_TRACE(testing::Message() << "defect " << d + 1);
                const bool hidden = std::count(seed.hidden.begin(), seed.hidden.end(), d) > 0;
                scan.calls.clear();
                const auto [x, y] = Middle(scan, kBoxes[d]);
                scan.Move(x, y);
                EXPECT_EQ(scan.EchoColor(kBoxes[d]), hidden ? clLime : clGray);
                EXPECT_EQ(scan.BackWallTipColor(), hidden ? clGray : clLime);
            }
        }
    }
}

// Only the cells the probe visited are shaded: light where only the back wall answered,
// blue over a defect, the darker the shallower; a cell keeps what it recorded first.
TEST(PlateScanTest, TheRecordShadesWhatTheScreenShowedWhereTheProbeWent) {
    for (const auto [w, h] : {ScreenSize{640, 480}, ScreenSize{800, 600}, ScreenSize{1024, 768}}) {
        SCOPED_TRACE(testing::Message() << w << "x" << h);
        Scan scan(w, h);
        scan.form.StartExercise(7);  // defects 2, 4 and 6
        scan.Menu(scan.form.Start1);
        const auto at = [&](double x, double y) { return scan.At(scan.sx(x), scan.sy(y)); };
        // Over defect 6 (the shallowest), 4 and 2 (the deepest), and beside them; then
        // away, so that the probe's circle covers none of them.
        scan.Move(scan.sx(160), scan.sy(307));
        scan.Move(scan.sx(210), scan.sy(207));
        scan.Move(scan.sx(330), scan.sy(127));
        scan.Move(scan.sx(62), scan.sy(82));
        scan.Move(scan.sx(390), scan.sy(390));
        const TColor shallow = at(160, 307), middle = at(210, 207), deep = at(330, 127);
        EXPECT_EQ(at(62, 82), kRecordBackWall);
        EXPECT_LT(Brightness(shallow), Brightness(middle));
        EXPECT_LT(Brightness(middle), Brightness(deep));
        EXPECT_LT(Brightness(deep), Brightness(kRecordBackWall));
        for (const auto& [x, y] : {std::pair{130, 127}, std::pair{300, 350}, std::pair{110, 207}})
            EXPECT_EQ(at(x, y), clGray) << "never visited: " << x << "," << y;

        // Out and back: the cell at the defect's left edge recorded the echo first; the
        // same cell reached beside the defect keeps it.
        scan.Move(scan.sx(212), scan.sy(202));
        scan.Move(scan.sx(300), scan.sy(300));
        scan.Move(scan.sx(62), scan.sy(82));
        scan.Move(scan.sx(390), scan.sy(390));
        const TColor edge = at(212, 202);
        EXPECT_NE(edge, kRecordBackWall);
        scan.Move(scan.sx(214), scan.sy(199));
        scan.Move(scan.sx(390), scan.sy(390));
        EXPECT_EQ(at(212, 202), edge);
        EXPECT_EQ(scan.form.Exercise->Cell(int((212 - 30) / 5), int((202 - 50) / 5)).reading,
                  TScanExercise::TReading::DefectEcho);
    }
}

// A scan with marks, resolved: the status bar's result line, the defects shown, each
// mark green on a defect and red beside one; a click on a mark takes it away.
TEST(PlateScanTest, AScriptedScanWithMarksGivesItsResult) {
    const struct {
        const char* name;
        std::uint32_t seed;
        std::vector<std::pair<int, int>> clicks;  // design units
        const char* result;
    } cases[] = {
        {"two of three, one miss",
         7,
         {{330, 127}, {210, 207}, {62, 82}},
         "Aufgabe 7: 2 von 3 Fehlern gefunden, 1 Fehlmarkierung · N = neue Aufgabe, F1 = Hilfe"},
        {"all four",
         42,
         {{130, 127}, {330, 127}, {160, 307}, {280, 307}},
         "Aufgabe 42: 4 von 4 Fehlern gefunden, 0 Fehlmarkierungen · N = neue Aufgabe, F1 = Hilfe"},
        {"a mark taken away",
         7,
         {{330, 127}, {62, 82}, {63, 83}},
         "Aufgabe 7: 1 von 3 Fehlern gefunden, 0 Fehlmarkierungen · N = neue Aufgabe, F1 = Hilfe"},
        {"two misses",
         1,
         {{62, 82}, {380, 380}},
         "Aufgabe 1: 0 von 5 Fehlern gefunden, 2 Fehlmarkierungen · N = neue Aufgabe, F1 = Hilfe"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scan scan(800, 600);
        scan.Key(Qt::Key_A);
        scan.form.StartExercise(c.seed);
        EXPECT_EQ(scan.form.StatusBar1.SecondText(),
                  QStringLiteral("Aufgabe %1 · Klick/Eingabe = Markierung, L = Auflösen, N = Neu, "
                                 "F1 = Hilfe")
                      .arg(c.seed));
        scan.Menu(scan.form.Start1);
        for (const auto& [x, y] : c.clicks) scan.Click(x, y);
        scan.Key(Qt::Key_L);
        EXPECT_EQ(scan.form.StatusBar1.SecondText(), QString::fromUtf8(c.result));
        EXPECT_TRUE(scan.form.Exercise->Resolved());
        // Each hidden defect framed: its box's left edge green or red.
        for (int d : scan.form.Exercise->Present()) {
            const TColor frame =
                scan.At(scan.sx(kBoxes[d].left), scan.sy((kBoxes[d].top + kBoxes[d].bottom) / 2));
            EXPECT_TRUE(frame == clLime || frame == clRed) << "defect " << d + 1 << ": " << frame;
        }
        const auto hits = scan.form.Exercise->Result().markHits;
        const auto& marks = scan.form.Exercise->Marks();
        for (std::size_t m = 0; m < marks.size(); ++m) {
            // The ring's right edge, on the mark's line.
            EXPECT_EQ(scan.At(scan.sx(marks[m].x + 5), scan.sy(marks[m].y)),
                      hits[m] ? clLime : clRed);
        }
        // Once resolved a click sets no mark; N sets a new plate, clean.
        scan.Click(200, 380);
        EXPECT_EQ(scan.form.Exercise->Marks().size(), marks.size());
        scan.Key(Qt::Key_N);
        EXPECT_FALSE(scan.form.Exercise->Resolved());
        EXPECT_TRUE(scan.form.Exercise->Marks().empty());
        EXPECT_EQ(scan.At(scan.sx(62), scan.sy(82)), clGray) << "the new plate's record is empty";
    }
}

// Enter marks the spot under the probe moved by the keys; again takes the mark away.
TEST(PlateScanTest, EnterMarksWhereTheProbeStands) {
    Scan scan(800, 600);
    scan.form.StartExercise(7);
    scan.Menu(scan.form.Start1);
    scan.Key(Qt::Key_Return);
    EXPECT_TRUE(scan.form.Exercise->Marks().empty()) << "no probe on the plate yet";
    scan.Key(Qt::Key_Right);  // the probe to the middle of the plate
    scan.Key(Qt::Key_Return);
    ASSERT_EQ(scan.form.Exercise->Marks().size(), 1u);
    EXPECT_EQ(scan.form.Exercise->Marks()[0].x, 215);
    EXPECT_EQ(scan.form.Exercise->Marks()[0].y, 225);
    for (int i = 0; i < 6; ++i) scan.Key(Qt::Key_Down);
    EXPECT_EQ(scan.At(220, 225), kExerciseMark) << "the ring's right edge";
    for (int i = 0; i < 6; ++i) scan.Key(Qt::Key_Up);
    scan.Key(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(scan.form.Exercise->Marks().empty());
}

// Switched off again, the window is the lesson as it was: the same pictures as a scan
// that never saw the exercise, at several sizes.
TEST(PlateScanTest, TheExerciseSwitchedOffLeavesTheLessonAsItWas) {
    for (const auto [w, h] :
         {ScreenSize{800, 600}, ScreenSize{1024, 768}, ScreenSize{1280, 1024}}) {
        SCOPED_TRACE(testing::Message() << w << "x" << h);
        QImage plain;
        {
            Scan scan(w, h);
            scan.Menu(scan.form.Start1);
            scan.Move(scan.sx(150), scan.sy(150));
            scan.Move(scan.sx(320), scan.sy(207));
            plain = scan.Picture();
        }
        Scan scan(w, h);
        scan.Key(Qt::Key_A);
        scan.Menu(scan.form.Start1);
        scan.Move(scan.sx(100), scan.sy(100));
        scan.Click(scan.sx(100), scan.sy(100));
        scan.Key(Qt::Key_A);
        EXPECT_FALSE(scan.form.Exercise);
        scan.Move(scan.sx(150), scan.sy(150));
        scan.Move(scan.sx(320), scan.sy(207));
        EXPECT_EQ(scan.Picture(), plain);
        EXPECT_EQ(scan.form.StatusBar1.SecondText(),
                  "Pfeiltasten = Prüfkopf bewegen, mit Umschalt fein, A = Aufgabe, F1 = Hilfe");
    }
}

// The exercise speaks the program's language and tells a screen reader what the screen
// shows, without naming where the hidden defects are.
TEST(PlateScanTest, TheExerciseIsDescribedAndTranslated) {
    {
        Scan scan(800, 600);
        scan.form.StartExercise(7);
        EXPECT_TRUE(scan.form.PictureAccess().description.startsWith(
            "Aufgabe 7: Die Platte verbirgt ihre Fehler."));
        scan.Menu(scan.form.Start1);
        scan.Move(scan.sx(210), scan.sy(207));
        const QString over = scan.form.PictureAccess().description;
        EXPECT_TRUE(over.contains("ein Fehlerecho bei etwa")) << over.toStdString();
        EXPECT_FALSE(over.contains("über dem Fehler")) << over.toStdString();
        scan.Click(scan.sx(210), scan.sy(207));
        EXPECT_TRUE(scan.form.PictureAccess().description.endsWith("Eine Markierung ist gesetzt."));
        scan.Key(Qt::Key_L);
        EXPECT_TRUE(scan.form.PictureAccess().description.startsWith(
            "Aufgabe 7 ist aufgelöst: 1 von 3 Fehlern gefunden, 0 Fehlmarkierungen."));
    }
    UseLanguage(TLanguage::English);
    {
        Scan scan(800, 600);
        scan.form.StartExercise(7);
        scan.Menu(scan.form.Start1);
        scan.Click(scan.sx(62), scan.sy(82));
        scan.Key(Qt::Key_L);
        EXPECT_EQ(scan.form.StatusBar1.SecondText(),
                  "Exercise 7: 0 of 3 flaws found, 1 false mark · N = new exercise, F1 = help");
    }
    UseLanguage(TLanguage::German);
}

}  // namespace
