// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ultrasonic/UnitUS3.h"

#include <QRandomGenerator>
#include <QStringList>
#include <algorithm>
#include <array>

#include "frame/Colours.h"
#include "platform/Language.h"
#include "ultrasonic/EchoReading.h"

using namespace platform;

TFormUS3* FormUS3 = nullptr;

namespace {

// One of the plate's small defects, in design units: its outline on the plate, the
// open box in which the probe finds it, and its echo on the oscilloscope screen, an
// inverted V from (Echo, 297) over (Echo + 2, EchoTop) to (Echo + 4, 297). The further
// right the echo, the deeper the defect lies.
struct TDefect {
    std::array<TPoint, 8> Outline;
    struct {
        int Left, Top, Right, Bottom;
    } Box;
    int Echo, EchoTop;
};

// clang-format off
constexpr std::array<TDefect, 7> kDefects = {{
    // outline
    //   box (left, top, right, bottom), echo, echo top
    {{{{120,122}, {121,127}, {120,125}, {130,127}, {130,127}, {134,127}, {138,127}, {125,121}}},
     {120, 120, 140, 135}, 555, 280},
    {{{{320,122}, {321,127}, {320,125}, {330,127}, {330,127}, {334,127}, {338,127}, {325,121}}},
     {320, 120, 340, 135}, 605, 280},
    {{{{100,200}, {101,210}, {100,210}, {110,210}, {110,210}, {111,210}, {113,205}, {105,201}}},
     {100, 200, 120, 215}, 505, 280},
    {{{{200,202}, {201,207}, {200,206}, {210,210}, {210,210}, {211,210}, {216,207}, {205,202}}},
     {200, 200, 220, 215}, 575, 280},
    // the largest defect, with the tallest echo
    {{{{310,200}, {311,210}, {330,210}, {330,210}, {330,210}, {331,210}, {333,205}, {315,201}}},
     {300, 200, 340, 215}, 525, 270},
    // the shallowest defect, its echo closest to the input signal
    {{{{150,300}, {151,310}, {150,310}, {160,310}, {160,310}, {161,310}, {163,305}, {155,301}}},
     {150, 300, 170, 315}, 475, 280},
    {{{{270,307}, {271,310}, {270,310}, {280,310}, {280,310}, {281,310}, {283,305}, {275,304}}},
     {270, 300, 290, 315}, 495, 280},
}};
// clang-format on

// The plate from above, in the scene's design units.
constexpr TDesignRect kPlate{30, 50, 400, 400};

// A step of the arrow keys in design units; with Shift a step is one pixel.
constexpr double kKeyStep = 5;
// The rows of a systematic scan (Page Down, Page Up), closer than the smallest defect is
// high, so that a sweep of every row passes over every defect.
constexpr double kRowPitch = 10;
// A sweep moves the probe by one key step this often, in milliseconds.
constexpr int kSweepIntervalMs = 60;

// The baseline with the input signal at 449 and the full back-wall echo at 642.
constexpr double kInputPeak = 449, kBackWallPeak = 642;
constexpr TPoint kTrace[] = {{435, 300}, {447, 300}, {449, 165}, {451, 300},
                             {640, 300}, {642, 165}, {644, 300}, {670, 300}};

// The window's frame: caption, place and colour of PaintBoxHaupt.
constexpr TLessonFrame kFrame{
    .caption =
        QT_TRANSLATE_NOOP("velm", "Abfahren eines Werkstückes mit einem Ultraschallprüfkopf"),
    .left = ByFaktorX(20),
    .top = ByFaktorY(10),
    .width = ByFaktorX(750),
    .height = ByFaktorY(502),
    .boxColor = kLightGreen,
    .pictureName = QT_TRANSLATE_NOOP("velm", "Prüfplatte und Oszillographenschirm"),
    .about =
        QT_TRANSLATE_NOOP("velm",
                          "Eine Prüfplatte wird mit dem Prüfkopf abgefahren: nach „Start“ folgt er "
                          "der Maus oder den Pfeiltasten, und der Bildschirm zeigt das Echo jedes "
                          "Fehlers unter ihm in seiner Tiefe. „Stopp“ beendet das Abfahren.")};

// Where a point of the plate lies, by thirds of its width and height.
QString WhereOnPlate(double x, double y) {
    const int column = std::clamp(int(3 * (x - kPlate.left) / (kPlate.right - kPlate.left)), 0, 2);
    const int row = std::clamp(int(3 * (y - kPlate.top) / (kPlate.bottom - kPlate.top)), 0, 2);
    static const QString columns[] = {
        Tr(QT_TRANSLATE_NOOP("velm", "links")), {}, Tr(QT_TRANSLATE_NOOP("velm", "rechts"))};
    static const QString rows[] = {
        Tr(QT_TRANSLATE_NOOP("velm", "oben")), {}, Tr(QT_TRANSLATE_NOOP("velm", "unten"))};
    if (column == 1 && row == 1) return Tr(QT_TRANSLATE_NOOP("velm", "in der Mitte"));
    if (column == 1) return rows[row] + Tr(QT_TRANSLATE_NOOP("velm", " in der Mitte"));
    if (row == 1) return columns[column] + Tr(QT_TRANSLATE_NOOP("velm", " in der Mitte"));
    return columns[column] + u' ' + rows[row];
}

// The defect's depth as a share of the plate's thickness: where its echo peaks between
// the input signal and the back-wall echo.
constexpr double DepthShare(const TDefect& defect) {
    return (defect.Echo + 2 - kInputPeak) / (kBackWallPeak - kInputPeak);
}

// The defect table as the exercise knows it: where the probe finds each, and how deep.
constexpr auto kExerciseDefects = [] {
    std::array<TExerciseDefect, kDefects.size()> table{};
    for (std::size_t i = 0; i < kDefects.size(); ++i) {
        const auto& box = kDefects[i].Box;
        table[i] = {{double(box.Left), double(box.Top), double(box.Right), double(box.Bottom)},
                    DepthShare(kDefects[i])};
    }
    return table;
}();

// A recorded cell's shade: light blue where only the back wall answered; a defect's
// echo in blue, the darker the shallower the defect.
TColor RecordColour(const TScanExercise::TCell& cell) {
    if (cell.reading == TScanExercise::TReading::BackWallOnly) return kRecordBackWall;
    const double depth = std::clamp(cell.depth, 0.0, 1.0);
    const auto blue = TColor(0x50 + std::lround(0xA0 * depth));
    const auto green = TColor(std::lround(0x60 * depth));
    return (blue << 16) | (green << 8);
}

// The probe at X, Y (pixels of the window's paint box) finds the defect: it stands in
// the defect's open box.
bool Under(const TDefect& defect, const TLessonForm& form, int X, int Y) {
    const auto& box = defect.Box;
    return form.sx(box.Left) < X && X < form.sx(box.Right) && form.sy(box.Top) < Y &&
           Y < form.sy(box.Bottom);
}

// The largest defect has the tallest echo.
bool Largest(const TDefect& defect) {
    return std::all_of(kDefects.begin(), kDefects.end(),
                       [&](const TDefect& other) { return other.EchoTop >= defect.EchoTop; });
}

}  // namespace

TFormUS3::TFormUS3() : TLessonForm(kFrame) {
    MainMenu1.Add(Start1);
    MainMenu1.Add(Beenden1);
    Shape1.Shape = stCircle;
    Shape1.Width = 25;
    Shape1.Height = 25;
    Shape1.Visible = false;
    // The frame made PaintBoxHaupt first; it belongs on top of the scene and the probe.
    PaintBoxHaupt.BringToFront();

    PaintBoxProbe.OnPaint = [this](TObject* s) { PaintBoxProbePaint(s); };
    PaintBoxHaupt.OnMouseMove = [this](TObject* s, TShiftState shift, int x, int y) {
        PaintBoxHauptMouseMove(s, shift, x, y);
    };
    PaintBoxHaupt.OnMouseDown = [this](TObject*, TMouseButton button, TShiftState, int x, int y) {
        if (button == mbLeft) MarkAt(x, y);
    };
    TimerSweep.Interval = kSweepIntervalMs;
    TimerSweep.OnTimer = [this](TObject* s) { TimerSweepTimer(s); };
    Start1.OnClick = [this](TObject* s) { Start1Click(s); };
    // Beenden1 carries "&Stopp": it ends the scan, not the window.
    Beenden1.OnClick = [this](TObject* s) { Beenden1Click(s); };
    OnClose = [this](TObject* s, TCloseAction& action) { FormClose(s, action); };
    ShowExerciseHint();
}

void TFormUS3::FormCreate(TObject* Sender) {
    TLessonForm::FormCreate(Sender);  // places PaintBoxHaupt; the scene lies under it
    Shape1.Left = PaintBoxHaupt.Left;
    Shape1.Top = PaintBoxHaupt.Top;
    PaintBoxProbe.Width = sx(750);
    PaintBoxProbe.Height = sy(502);
    PaintBoxProbe.Left = sx(20);
    PaintBoxProbe.Top = sy(10);
}

void TFormUS3::FormClose(TObject*, TCloseAction&) {
    StopSweep();
    Shape1.Visible = false;
    PruefkopfAktiv = false;
    ProbePlaced = false;
    // The window opens again as the lesson; an exercise is started anew.
    Exercise.reset();
    GateAlarm = false;
    ShowExerciseHint();
}

void TFormUS3::Start1Click(TObject*) {
    // The probe shows from the next move over the plate on.
    PruefkopfAktiv = true;
    Describe();
}

void TFormUS3::Beenden1Click(TObject*) {
    StopSweep();
    Shape1.Visible = false;
    PruefkopfAktiv = false;
    ProbePlaced = false;
    Refresh();  // the scene again, without texts, trace or echoes
    Describe();
}

// The plate from above with its defects, and the empty oscilloscope screen, all
// outlined in black.
void TFormUS3::PaintBoxProbePaint(TObject*) {
    auto& Canvas = PaintBoxProbe.Canvas;
    auto Scene = Design(Canvas);
    Canvas.Pen.Color = clBlack;
    Canvas.Pen.Mode = pmCopy;
    Canvas.Pen.Width = 3;
    Canvas.Brush.Color = clWhite;
    Canvas.Rectangle(0, 0, PaintBoxHaupt.Width, PaintBoxHaupt.Height);
    Canvas.Brush.Color = clGray;
    Scene.Rectangle(kPlate);

    Canvas.Brush.Color = clWhite;
    Canvas.Font.Color = clBlack;
    Canvas.Font.Height = sy(24);
    Scene.TextOut(10, 10, tr("Abfahren eines Werkstückes mit einem Ultraschallprüfkopf"));
    Scene.TextOut(60, 410, tr("Fehlerbehaftetes Werkstück"));
    Scene.TextOut(460, 330, tr(" Oszillographenschirm "));

    Canvas.Brush.Color = clGray;
    Canvas.Pen.Width = sx(15);
    Scene.Rectangle(426, 70, 680, 320);
    Canvas.Pen.Width = sx(1);
    for (int x = 450; x <= 650; x += 20) Scene.Line(x, 70, x, 320);
    for (int y = 100; y <= 300; y += 20) Scene.Line(430, y, 670, y);

    Canvas.Brush.Color = clSilver;
    if (!Exercise) {
        for (const TDefect& defect : kDefects) Scene.Polygon(defect.Outline);
        return;
    }
    // The exercise's plate: its defects hidden under the record of the scan.
    DrawRecord();
    if (Exercise->Resolved()) DrawSolution();
    DrawMarks();
}

// One step of the scan: the probe goes to the pointer and the screen shows what lies
// beneath it. Moves off the plate, or before "&Start", leave everything as it is.
void TFormUS3::PaintBoxHauptMouseMove(TObject*, TShiftState, int X, int Y) {
    if (!(OverPlate(X, Y) && PruefkopfAktiv)) return;
    ProbePlaced = true;
    ProbeX = X;
    ProbeY = Y;
    // The cell under the pointer lies left of the probe's circle, which the move then
    // draws over the plate again.
    if (Exercise && Exercise->Record(X / FaktorX, Y / FaktorY, EchoUnder(X, Y))) {
        const auto cell = Exercise->CellAt(X / FaktorX, Y / FaktorY);
        DrawRecordCell(cell->first, cell->second);
    }
    PlaceProbe(X, Y);
    DrawScreenLabels();
    DrawTrace();
    DrawEchoes(X, Y);
    if (GateAlarm && EchoUnder(X, Y)) Tone.Play();
    Describe();
}

// The keys take the mouse's way: the probe goes where a pointer at that spot would
// put it. The first key of a scan puts it in the middle of the plate.
void TFormUS3::MoveProbeBy(int dx, int dy) {
    if (!ProbeReady()) return;
    if (!ProbePlaced) {
        PaintBoxHauptMouseMove(&PaintBoxHaupt, 0, sx((kPlate.left + kPlate.right) / 2),
                               sy((kPlate.top + kPlate.bottom) / 2));
        return;
    }
    MoveProbeTo(ProbeX + dx, ProbeY + dy);
}

void TFormUS3::MoveProbeByRows(int rows) {
    if (!ProbeReady()) return;
    if (!ProbePlaced) {
        MoveProbeHome();
        return;
    }
    MoveProbeTo(ProbeX, ProbeY + rows * std::max(1, sy(kRowPitch)));
    // Which row of a systematic scan the probe is on.
    const double y = ProbeY / FaktorY - kPlate.top;
    const int rowCount = int((kPlate.bottom - kPlate.top) / kRowPitch);
    Announce(
        tr("Zeile %1 von %2").arg(std::clamp(int(y / kRowPitch) + 1, 1, rowCount)).arg(rowCount));
}

void TFormUS3::MoveProbeHome() {
    if (!ProbeReady()) return;
    sweepDirection_ = 1;
    MoveProbeTo(sx(kPlate.left) + 1, sy(kPlate.top + kRowPitch / 2));
}

// Inside the plate's edges, as OverPlate takes them.
void TFormUS3::MoveProbeTo(int X, int Y) {
    const int left = sx(kPlate.left) + 1, right = sx(kPlate.right) - 1;
    const int top = sy(kPlate.top) + 1, bottom = sy(kPlate.bottom) - 1;
    edge_ = X < left     ? tr("Linker Rand der Platte")
            : X > right  ? tr("Rechter Rand der Platte")
            : Y < top    ? tr("Oberer Rand der Platte")
            : Y > bottom ? tr("Unterer Rand der Platte")
                         : QString();
    PaintBoxHauptMouseMove(&PaintBoxHaupt, 0, std::clamp(X, left, right),
                           std::clamp(Y, top, bottom));
    // The edge is told with what else the move changed, or alone.
    if (!edge_.isEmpty()) Announce(edge_);
    edge_.clear();
}

// The exercise's first key switches the probe on and says what to do next.
bool TFormUS3::ProbeReady() {
    if (PruefkopfAktiv) return true;
    if (Exercise && !Exercise->Resolved()) Start1Click(&Start1);
    return false;
}

void TFormUS3::SweepRow() {
    if (!ProbeReady()) return;
    if (!ProbePlaced) MoveProbeHome();
    const bool atLeft = ProbeX <= sx(kPlate.left) + 1, atRight = ProbeX >= sx(kPlate.right) - 1;
    if ((sweepDirection_ > 0 && atRight) || (sweepDirection_ < 0 && atLeft)) {
        sweepDirection_ = -sweepDirection_;
    }
    TimerSweep.Enabled = true;
}

void TFormUS3::StopSweep() {
    TimerSweep.Enabled = false;
}

// One step of a sweep; the edge, or an echo that comes onto the screen, ends it.
void TFormUS3::TimerSweepTimer(TObject*) {
    const bool echoBefore = EchoUnder(ProbeX, ProbeY).has_value();
    MoveProbeTo(ProbeX + sweepDirection_ * std::max(1, sx(kKeyStep)), ProbeY);
    const bool atEdge = ProbeX <= sx(kPlate.left) + 1 || ProbeX >= sx(kPlate.right) - 1;
    if (atEdge) {
        StopSweep();
        sweepDirection_ = -sweepDirection_;
    } else if (!echoBefore && EchoUnder(ProbeX, ProbeY)) {
        StopSweep();
    }
}

void TFormUS3::FormKeyDown(TObject* Sender, int& Key, TShiftState Shift) {
    const bool modifier = Key == Qt::Key_Shift || Key == Qt::Key_Control || Key == Qt::Key_Alt ||
                          Key == Qt::Key_Meta || Key == Qt::Key_AltGr;
    if (Sweeping() && !modifier) {
        StopSweep();  // any key stops a sweep, and does nothing else
        Key = 0;
        return;
    }
    TLessonForm::FormKeyDown(Sender, Key, Shift);
}

bool TFormUS3::LessonKeyDown(int Key, TShiftState Shift) {
    const auto mods = Shift & ~Qt::KeypadModifier;
    if (mods == Qt::NoModifier && Key == Qt::Key_A) {
        if (Exercise) {
            EndExercise();
        } else {
            StartExercise();
        }
        return true;
    }
    if (mods == Qt::NoModifier) {
        switch (Key) {
            case Qt::Key_T:
                GateAlarm = !GateAlarm;
                Announce(GateAlarm ? tr("Ton an") : tr("Ton aus"));
                return true;
            case Qt::Key_PageDown:
                MoveProbeByRows(1);
                return true;
            case Qt::Key_PageUp:
                MoveProbeByRows(-1);
                return true;
            case Qt::Key_Home:
                MoveProbeHome();
                return true;
            case Qt::Key_Space:
                SweepRow();
                return true;
            default:
                break;
        }
    }
    if (mods == Qt::NoModifier && Exercise) {
        switch (Key) {
            case Qt::Key_L:
                ResolveExercise();
                return true;
            case Qt::Key_N:
                NewExercise();
                return true;
            case Qt::Key_Return:
            case Qt::Key_Enter:
                if (ProbePlaced) MarkAt(ProbeX, ProbeY);
                return true;
            default:
                break;
        }
    }
    if (mods != Qt::NoModifier && mods != Qt::ShiftModifier) return false;
    const int stepX = mods == Qt::ShiftModifier ? 1 : std::max(1, sx(kKeyStep));
    const int stepY = mods == Qt::ShiftModifier ? 1 : std::max(1, sy(kKeyStep));
    switch (Key) {
        case Qt::Key_Left:
            MoveProbeBy(-stepX, 0);
            return true;
        case Qt::Key_Right:
            MoveProbeBy(stepX, 0);
            return true;
        case Qt::Key_Up:
            MoveProbeBy(0, -stepY);
            return true;
        case Qt::Key_Down:
            MoveProbeBy(0, stepY);
            return true;
        default:
            return false;
    }
}

std::vector<THelpKey> TFormUS3::LessonHelpKeys() const {
    std::vector<QKeyCombination> plain, shifted;
    for (Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down}) {
        plain.emplace_back(key);
        shifted.emplace_back(Qt::ShiftModifier, key);
    }
    std::vector<THelpKey> keys = {
        {tr("Pfeiltasten"), tr("bewegen den Prüfkopf nach „Start“ über die Platte"), plain},
        {tr("Umschalt+Pfeiltasten"), tr("bewegen ihn um einen Bildpunkt"), shifted},
        {tr("Bild ab, Bild auf"),
         tr("bewegen ihn um eine Zeile einer lückenlosen Abtastung"),
         {QKeyCombination(Qt::Key_PageDown), QKeyCombination(Qt::Key_PageUp)}},
        {tr("Pos1"),
         tr("setzt ihn an den Anfang der ersten Zeile (oben links)"),
         {QKeyCombination(Qt::Key_Home)}},
        {tr("Leertaste"),
         tr("fährt die Zeile ab, bis zum Rand oder zum nächsten Fehlerecho; jede Taste hält an"),
         {QKeyCombination(Qt::Key_Space)}},
        {tr("T"),
         tr("schaltet den Ton ein und aus, der über einem Fehler erklingt"),
         {QKeyCombination(Qt::Key_T)}},
    };
    if (Exercise) {
        keys.push_back(
            {tr("Klick"), tr("setzt auf der Platte eine Markierung oder nimmt sie weg"), {}});
        keys.push_back({tr("Eingabe"),
                        tr("markiert die Stelle unter dem Prüfkopf"),
                        {QKeyCombination(Qt::Key_Return), QKeyCombination(Qt::Key_Enter)}});
        keys.push_back({tr("L"),
                        tr("löst auf: zeigt die Fehler und zählt die Treffer"),
                        {QKeyCombination(Qt::Key_L)}});
        keys.push_back({tr("N"), tr("stellt eine neue Aufgabe"), {QKeyCombination(Qt::Key_N)}});
    }
    // Last, as it ends the exercise.
    keys.push_back({tr("A"),
                    tr("schaltet die Aufgabe ein und aus: die Fehler verborgen, selbst finden"),
                    {QKeyCombination(Qt::Key_A)}});
    return keys;
}

bool TFormUS3::OverPlate(int X, int Y) const {
    return sx(kPlate.left) < X && X < sx(kPlate.right) && sy(kPlate.top) < Y &&
           Y < sy(kPlate.bottom);
}

// Left and Top are the form's coordinates and X, Y the paint box's: the circle lies
// close to the pointer rather than centred on it. Moving it lets the platform repaint
// the scene where it was and where it goes.
void TFormUS3::PlaceProbe(int X, int Y) {
    Shape1.Visible = true;
    Shape1.Left = X + (Shape1.Width / 2);
    Shape1.Top = Y;
}

// Black texts on silver, the colour of the defects on the plate; their size follows
// FaktorX.
void TFormUS3::DrawScreenLabels() {
    auto& Canvas = PaintBoxProbe.Canvas;
    auto Scene = Design(Canvas);
    Canvas.Brush.Color = clSilver;
    Canvas.Font.Color = clBlack;
    Canvas.Font.Height = sx(12);
    Scene.TextOut(440, 120, tr(" Eingangssignal "));
    Scene.TextOut(580, 120, tr(" Rückwandecho "));
    Canvas.Font.Height = sx(24);
    Scene.TextOut(460, 360, tr(" Fehler unterschiedlicher "));
    Scene.TextOut(460, 390, tr(" Tiefenlage "));
    Scene.TextOut(460, 420, tr(" werden angezeigt "));
}

void TFormUS3::DrawTrace() {
    auto& Canvas = PaintBoxProbe.Canvas;
    Canvas.Pen.Color = clLime;
    Canvas.Pen.Mode = pmCopy;
    Canvas.Pen.Width = 3;
    Design(Canvas).Polyline(kTrace);
}

void TFormUS3::DrawEchoes(int X, int Y) {
    auto& Canvas = PaintBoxProbe.Canvas;
    auto Scene = Design(Canvas);
    Canvas.Pen.Mode = pmCopy;
    Canvas.Pen.Width = 3;
    // The defects' boxes do not overlap: at most one answers (in the exercise only one
    // the plate hides).
    const std::optional<int> shown = EchoUnder(X, Y);
    for (std::size_t i = 0; i < kDefects.size(); ++i) {
        const TDefect& defect = kDefects[i];
        const bool hit = shown == int(i);
        // Grey over grey switches off an echo that an earlier move lit.
        Canvas.Pen.Color = hit ? clLime : clGray;
        const TPoint echo[] = {
            {defect.Echo, 297}, {defect.Echo + 2, defect.EchoTop}, {defect.Echo + 4, 297}};
        Scene.Polyline(echo);
    }
    Canvas.Pen.Color = shown ? clGray : clLime;
    Scene.Line(642, 165, 642, 185);
}

// --- what a screen reader is told ---

QString TFormUS3::PictureScene() const {
    if (Exercise) return {};
    return tr(
        "Links ein fehlerbehaftetes Werkstück von oben, eine Platte mit sieben kleinen "
        "Fehlern in unterschiedlicher Tiefe; rechts ein Oszillographenschirm.");
}

QString TFormUS3::PictureDescription() const {
    if (Exercise) return ExerciseDescription();
    if (!PruefkopfAktiv) return tr("„Start“ schaltet den Prüfkopf ein.");
    if (!ProbePlaced) {
        return tr(
            "Der Prüfkopf ist eingeschaltet: führen Sie ihn mit der Maus oder den Pfeiltasten "
            "über die Platte. Der Schirm zeigt, was unter ihm liegt.");
    }
    const auto over = std::find_if(kDefects.begin(), kDefects.end(), [&](const TDefect& d) {
        return Under(d, *this, ProbeX, ProbeY);
    });
    if (over == kDefects.end()) {
        return tr("Der Prüfkopf steht %1 auf der Platte, über keinem Fehler. Der Schirm zeigt "
                  "nur das Eingangssignal und das volle Rückwandecho.")
            .arg(WhereOnPlate(ProbeX / FaktorX, ProbeY / FaktorY));
    }
    const TDefect& defect = *over;
    const auto& box = defect.Box;
    QString text =
        tr("Der Prüfkopf steht über dem Fehler %1. Der Schirm zeigt zwischen "
           "Eingangssignal und Rückwandecho ein Fehlerecho bei etwa %2 % des Wegs: "
           "der Fehler liegt in etwa %2 % der Plattendicke. Das Rückwandecho ist "
           "dafür kleiner.")
            .arg(WhereOnPlate((box.Left + box.Right) / 2.0, (box.Top + box.Bottom) / 2.0))
            .arg(DepthPercent(DepthShare(defect)));
    if (Largest(defect)) text += tr(" Es ist das höchste Fehlerecho: der größte Fehler.");
    return text;
}

// --- the exercise ---

std::optional<int> TFormUS3::EchoUnder(int X, int Y) const {
    for (std::size_t i = 0; i < kDefects.size(); ++i) {
        if (Under(kDefects[i], *this, X, Y) && (!Exercise || Exercise->IsPresent(int(i))))
            return int(i);
    }
    return std::nullopt;
}

void TFormUS3::StartExercise(std::uint32_t seed) {
    if (seed == 0) seed = QRandomGenerator::global()->bounded(1u, TScanExercise::kLargestSeed + 1);
    StopSweep();
    Exercise.emplace(kPlate, kExerciseDefects, seed);
    GateAlarm = true;
    // A new plate begins unscanned: the next key puts the probe on it anew, and the
    // screen reader says the exercise's number and what to do.
    ProbePlaced = false;
    RefreshPlate();
}

void TFormUS3::EndExercise() {
    StopSweep();
    Exercise.reset();
    GateAlarm = false;
    ProbePlaced = false;
    RefreshPlate();
}

void TFormUS3::NewExercise() {
    StartExercise();
}

void TFormUS3::ResolveExercise() {
    if (!Exercise || Exercise->Resolved()) return;
    Exercise->Resolve();
    RefreshPlate();
}

void TFormUS3::MarkAt(int X, int Y) {
    if (!Exercise || Exercise->Resolved() || !OverPlate(X, Y)) return;
    const bool set = Exercise->ToggleMark(X / FaktorX, Y / FaktorY);
    RefreshPlate();
    Announce(set ? tr("Markierung gesetzt") : tr("Markierung weggenommen"));
}

// The plate drawn again with what the exercise shows now; the oscilloscope screen keeps
// its trace.
void TFormUS3::RefreshPlate() {
    ShowExerciseHint();
    Describe();
    if (!Visible()) return;
    const QRect plate(sx(kPlate.left) - 2, sy(kPlate.top) - 2, sx(kPlate.right - kPlate.left) + 5,
                      sy(kPlate.bottom - kPlate.top) + 5);
    Invalidate(plate.translated(PaintBoxProbe.Left, PaintBoxProbe.Top));
    Update();
}

// Fills a part of the plate inside its black outline.
void TFormUS3::FillPlateArea(const TDesignRect& area, TColor colour) {
    auto& Canvas = PaintBoxProbe.Canvas;
    const int left = std::max(sx(area.left), sx(kPlate.left) + 2);
    const int top = std::max(sy(area.top), sy(kPlate.top) + 2);
    const int right = std::min(sx(area.right), sx(kPlate.right) - 1);
    const int bottom = std::min(sy(area.bottom), sy(kPlate.bottom) - 1);
    if (left >= right || top >= bottom) return;
    Canvas.Pen.Mode = pmCopy;
    Canvas.Pen.Width = 1;
    Canvas.Pen.Color = colour;
    Canvas.Brush.Style = bsSolid;
    Canvas.Brush.Color = colour;
    Canvas.Rectangle(left, top, right, bottom);
}

// The record row by row, each run of cells of one shade as one rectangle.
void TFormUS3::DrawRecord() {
    const TScanExercise& exercise = *Exercise;
    for (int row = 0; row < exercise.Rows(); ++row) {
        for (int column = 0; column < exercise.Columns();) {
            const auto& cell = exercise.Cell(column, row);
            int end = column + 1;
            if (cell.reading == TScanExercise::TReading::NotVisited) {
                column = end;
                continue;
            }
            const TColor colour = RecordColour(cell);
            while (end < exercise.Columns() &&
                   exercise.Cell(end, row).reading != TScanExercise::TReading::NotVisited &&
                   RecordColour(exercise.Cell(end, row)) == colour)
                ++end;
            const TDesignRect first = exercise.CellArea(column, row);
            const TDesignRect last = exercise.CellArea(end - 1, row);
            FillPlateArea({first.left, first.top, last.right, last.bottom}, colour);
            column = end;
        }
    }
}

void TFormUS3::DrawRecordCell(int column, int row) {
    FillPlateArea(Exercise->CellArea(column, row), RecordColour(Exercise->Cell(column, row)));
    DrawMarks();  // a mark on the cell stays on top
}

// Rings where the learner suspects a defect; once resolved, green on a defect and red
// with a cross beside none.
void TFormUS3::DrawMarks() {
    auto& Canvas = PaintBoxProbe.Canvas;
    auto Scene = Design(Canvas);
    const auto& marks = Exercise->Marks();
    const std::vector<bool> hits =
        Exercise->Resolved() ? Exercise->Result().markHits : std::vector<bool>(marks.size());
    Canvas.Pen.Mode = pmCopy;
    Canvas.Pen.Width = 2;
    Canvas.Brush.Style = bsClear;
    for (std::size_t i = 0; i < marks.size(); ++i) {
        const auto [x, y] = marks[i];
        Canvas.Pen.Color = !Exercise->Resolved() ? kExerciseMark : hits[i] ? clLime : clRed;
        Scene.Ellipse(x - 5, y - 5, x + 6, y + 6);
        if (Exercise->Resolved() && !hits[i]) {
            Scene.Line(x - 3, y - 3, x + 4, y + 4);
            Scene.Line(x - 3, y + 4, x + 4, y - 3);
        }
    }
    Canvas.Brush.Style = bsSolid;
}

// The defects the plate hid, as the lesson draws them, each framed green where a mark
// found it and red where none did.
void TFormUS3::DrawSolution() {
    auto& Canvas = PaintBoxProbe.Canvas;
    auto Scene = Design(Canvas);
    for (int d : Exercise->Present()) {
        const auto& box = kExerciseDefects[std::size_t(d)].box;
        const bool found = Exercise->Found(d);
        Canvas.Pen.Mode = pmCopy;
        Canvas.Pen.Width = sx(1);
        Canvas.Pen.Color = clBlack;
        Canvas.Brush.Style = bsSolid;
        Canvas.Brush.Color = clSilver;
        Scene.Polygon(kDefects[std::size_t(d)].Outline);
        Canvas.Pen.Width = 2;
        Canvas.Pen.Color = found ? clLime : clRed;
        Canvas.Brush.Style = bsClear;
        Scene.Rectangle(box);
    }
    Canvas.Brush.Style = bsSolid;
}

QString TFormUS3::ResultText() const {
    const TScanExercise::TResult result = Exercise->Result();
    const QString misses =
        result.misses == 1 ? tr("1 Fehlmarkierung") : tr("%1 Fehlmarkierungen").arg(result.misses);
    return tr("%1 von %2 Fehlern gefunden, %3").arg(result.found).arg(result.present).arg(misses);
}

void TFormUS3::ShowExerciseHint() {
    if (!Exercise) {
        ShowKeyHint(tr("Pfeiltasten = Prüfkopf bewegen, mit Umschalt fein, A = Aufgabe"));
        return;
    }
    const QString exercise = tr("Aufgabe %1").arg(Exercise->Seed());
    if (Exercise->Resolved()) {
        ShowKeyHint(exercise + QStringLiteral(": ") + ResultText() + tr(" · N = neue Aufgabe"));
    } else {
        ShowKeyHint(exercise + tr(" · Klick/Eingabe = Markierung, L = Auflösen, N = Neu"));
    }
}

QString TFormUS3::ReadingText() const {
    const auto echo = EchoUnder(ProbeX, ProbeY);
    if (!echo) return tr("kein Fehlerecho");
    return tr("Fehlerecho bei etwa %1 % der Dicke")
        .arg(DepthPercent(DepthShare(kDefects[std::size_t(*echo)])));
}

QString TFormUS3::ChangeNotice(const QString& now) {
    const bool scanning = PruefkopfAktiv && ProbePlaced && !(Exercise && Exercise->Resolved());
    if (!scanning) {
        toldRegion_.clear();
        toldReading_.clear();
        edge_.clear();
        return now;
    }
    QStringList changes;
    const QString region = WhereOnPlate(ProbeX / FaktorX, ProbeY / FaktorY);
    if (region != toldRegion_) changes << region;
    const QString reading = ReadingText();
    if (reading != toldReading_) changes << reading;
    if (!edge_.isEmpty()) changes << edge_;
    toldRegion_ = region;
    toldReading_ = reading;
    edge_.clear();
    return changes.join(QStringLiteral(", "));
}

// The defects no mark found: where each lies and how deep.
QString TFormUS3::MissedText() const {
    QStringList missed;
    for (int d : Exercise->Present()) {
        if (Exercise->Found(d)) continue;
        const auto& box = kDefects[std::size_t(d)].Box;
        missed << tr("%1, in etwa %2 % der Dicke")
                      .arg(WhereOnPlate((box.Left + box.Right) / 2.0, (box.Top + box.Bottom) / 2.0))
                      .arg(DepthPercent(DepthShare(kDefects[std::size_t(d)])));
    }
    if (missed.isEmpty()) return {};
    return u' ' + tr("Übersehen: %1.").arg(missed.join(QStringLiteral("; ")));
}

QString TFormUS3::ExerciseDescription() const {
    const int marks = int(Exercise->Marks().size());
    const QString marked = marks == 0   ? QString()
                           : marks == 1 ? tr(" Eine Markierung ist gesetzt.")
                                        : tr(" %1 Markierungen sind gesetzt.").arg(marks);
    if (Exercise->Resolved()) {
        return tr("Aufgabe %1 ist aufgelöst: %2.").arg(Exercise->Seed()).arg(ResultText()) +
               MissedText() +
               tr(" Die Platte zeigt die Fehler über der Aufzeichnung, gefundene grün umrandet, "
                  "übersehene rot; N stellt eine neue Aufgabe.");
    }
    const QString howTo =
        tr(" Fahren Sie die Platte mit der Maus oder den Tasten ab: Pos1 setzt den Prüfkopf "
           "oben links an, die Leertaste fährt eine Zeile ab, Bild ab geht zur nächsten Zeile. "
           "Der Schirm zeigt, was unter dem Prüfkopf liegt, ein Ton erklingt über einem Fehler "
           "(T schaltet ihn aus), und die Platte zeichnet auf, was der Schirm zeigte. Markieren "
           "Sie vermutete Fehler mit Klick oder Eingabe; L löst auf.");
    if (!PruefkopfAktiv) {
        return tr("Aufgabe %1: Die Platte verbirgt ihre Fehler. „Start“ oder eine Taste des "
                  "Prüfkopfs schaltet ihn ein.")
                   .arg(Exercise->Seed()) +
               howTo + marked;
    }
    if (!ProbePlaced) {
        return tr("Aufgabe %1: Der Prüfkopf ist eingeschaltet. Pos1 setzt ihn oben links an, "
                  "die Leertaste fährt eine Zeile ab, Bild ab geht zur nächsten Zeile.")
                   .arg(Exercise->Seed()) +
               marked;
    }
    QString text = tr("Der Prüfkopf steht %1 auf der Platte.")
                       .arg(WhereOnPlate(ProbeX / FaktorX, ProbeY / FaktorY));
    if (const auto echo = EchoUnder(ProbeX, ProbeY)) {
        text += tr(" Der Schirm zeigt ein Fehlerecho bei etwa %1 % des Wegs vom "
                   "Eingangssignal zum Rückwandecho: hier liegt ein Fehler in etwa %1 % der "
                   "Plattendicke.")
                    .arg(DepthPercent(DepthShare(kDefects[std::size_t(*echo)])));
    } else {
        text += tr(" Der Schirm zeigt nur das Eingangssignal und das volle Rückwandecho.");
    }
    return text + marked;
}
