// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/LessonForm.h"

#include <QClipboard>
#include <QDateTime>
#include <QGuiApplication>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "frame/PictureFile.h"
#include "frame/TimeControls.h"
#include "platform/Language.h"

using namespace platform;

namespace {

// How long the status bar tells where a saved picture went.
constexpr int kSaveMessageMs = 6000;

// The background band's lines: 5 pixels wide over a clear brush, each in its row's green.
constexpr TDrawStyle kBandLine{.pen = {.width = Pixels(5)}, .brush = {.style = bsClear}};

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
    OnKeyDown = [this](TObject* s, int& key, TShiftState shift) { FormKeyDown(s, key, shift); };
}

void TToolForm::Ende1Click(TObject*) {
    Close();
}

void TToolForm::ESC1Click(TObject*) {
    Close();
}

const TKeyRow<TToolForm> TToolForm::kKeys[] = {
    {kHelpKeyName, kHelpKeyWhat, {kHelpPress}, &TToolForm::ShowHelp, {}, kHelpKeyHint},
};

void TToolForm::FormKeyDown(TObject*, int& Key, TShiftState Shift) {
    if (RunKey(kKeys, *this, Key, Shift)) Key = 0;
}

THelp TToolForm::Help() const {
    THelp help{Caption, About(), THelpTexts::MenuKeys(MainMenu1, tr("schließt das Fenster")), {}};
    for (THelpKey& key : HelpKeys()) help.keys.push_back(std::move(key));
    for (THelpKey& key : HelpKeysNow(kKeys, *this)) help.keys.push_back(std::move(key));
    return help;
}

void TToolForm::ShowHelp() {
    THelpTexts::Show(*this, Help());
}

// --- TLessonForm ---

TLessonForm::TLessonForm(const TLessonFrame& frame) : frame_(frame) {
    Caption = Tr(frame.caption);
    Color = clLime;
    Font.Name = QStringLiteral("MS Sans Serif");
    Font.Height = frame.fontHeight;
    Font.Color = clWindowText;
    StatusBar1.SetSimpleText(tr("ESC = Abbruch"));
    StatusBar1.Height = frame.statusBarHeight;
    if (frame.statusBarInFormFont) StatusBar1.SetFont(Font);
    PaintBoxHaupt.Color = frame.boxColor;
    if (frame.boxFillsClient) PaintBoxHaupt.Align = alClient;
    SetPictureRole(frame.pictureRole, Tr(frame.pictureName));
    ShowKeyHint({});
    OnPaint = [this](TObject* s) { FormPaint(s); };
}

// clang-format off
const TKeyRow<TLessonForm> TLessonForm::kKeys[] = {
    {VELM_TEXT("THelpTexts", "Strg+S"),
     VELM_TEXT("THelpTexts", "speichert das Bild als PNG-Datei im Bilderordner"),
     {Qt::ControlModifier | Qt::Key_S}, &TLessonForm::SavePictureToPicturesFolder},
    {VELM_TEXT("THelpTexts", "Strg+C"),
     VELM_TEXT("THelpTexts", "kopiert das Bild in die Zwischenablage"),
     {Qt::ControlModifier | Qt::Key_C}, &TLessonForm::CopyPicture},
};
// clang-format on

std::vector<THelpKey> TLessonForm::PictureKeys() {
    return HelpKeysOfEveryRow(kKeys);
}

void TLessonForm::FormKeyDown(TObject* Sender, int& Key, TShiftState Shift) {
    TToolForm::FormKeyDown(Sender, Key, Shift);
    if (Key == 0) return;
    if (RunKey(kKeys, *this, Key, Shift) || LessonKeyDown(Key, Shift) ||
        (timeControls_ && timeControls_->KeyDown(Key, Shift)))
        Key = 0;
}

void TLessonForm::ShowKeyHint(const QString& hint) {
    const QString help = HintsNow(TToolForm::kKeys, *this).join(QStringLiteral(", "));
    StatusBar1.SetSecondText(hint.isEmpty() ? help : hint + QStringLiteral(", ") + help);
}

QString TLessonForm::About() const {
    return Tr(frame_.about);
}

std::vector<THelpKey> TLessonForm::HelpKeys() const {
    std::vector<THelpKey> keys = LessonHelpKeys();
    if (timeControls_) {
        for (THelpKey& key : timeControls_->HelpKeys()) keys.push_back(std::move(key));
    }
    for (THelpKey& key : HelpKeysNow(kKeys, *this)) keys.push_back(std::move(key));
    return keys;
}

void TLessonForm::Describe() {
    const QString now = PictureDescription();
    QString description = now;
    if (timeControls_ && timeControls_->Paused()) {
        description += u' ' + tr("Der Ablauf ist angehalten; die Leertaste setzt ihn fort.");
    }
    SetPictureScene(PictureScene());
    // A pause alone is told by the time controls, in a word.
    const QString notice = now == describedNow_ ? QString() : ChangeNotice(now);
    SetPictureDescription(description, notice);
    describedNow_ = now;
}

// The lesson's picture, without the status bar beneath it.
QImage TLessonForm::Picture() {
    Update();
    const QRect picture(0, 0, ClientWidth(), std::max(0, ClientHeight() - StatusBar1.Height));
    return ClientWidget()->grab(picture).toImage();
}

void TLessonForm::CopyPicture() {
    QGuiApplication::clipboard()->setImage(Picture());
    StatusBar1.ShowMessage(tr("Bild in die Zwischenablage kopiert"), kSaveMessageMs);
}

bool TLessonForm::SavePictureTo(const QByteArray& folder) {
    const QString baseName = PictureBaseName(Caption, QDateTime::currentDateTime());
    const TSavedPicture result = folder.isEmpty() ? SavePicture(Picture(), baseName)
                                                  : SavePicture(Picture(), folder, baseName);
    StatusBar1.ShowMessage(result.message, kSaveMessageMs);
    return result.saved;
}

void TLessonForm::FormCreate(TObject*) {
    const double oldX = FaktorX, oldY = FaktorY;
    ScaleAndPlace();
    SetDesignScale({FaktorX, FaktorY});
    const double room = Screen.RoomFactor();
    StatusBar1.Height = Round(frame_.statusBarHeight * room);
    StatusBar1.ScaleText(room);
    PlacePaintBox();
    // Laid out again for a screen of another size: what is in pixels follows.
    if (oldX > 0 && (oldX != FaktorX || oldY != FaktorY))
        ScaleChanged(FaktorX / oldX, FaktorY / oldY);
    Describe();
}

void TLessonForm::ScaleAndPlace() {
    const int W = Screen.Width, H = Screen.Height;
    const bool projector = Screen.Projector;
    if (frame_.placement == TPlacement::FullScreen ||
        (W <= kLargestPicture.width() && !projector)) {
        FaktorX = W / 800.0;
        FaktorY = H / 600.0;
        Width = W;
        Height = H;
        Left = (W - Width) / 2;
        Top = (H - Height) / 2;
    } else if (projector) {
        // As large as the screen allows, 4 : 3, centred: 1024 x 768 on the screen the
        // zoom was made for, the whole screen's height or width on another.
        FaktorX = std::min(W / 800.0, H / 600.0);
        FaktorY = FaktorX;
        Width = Round(800 * FaktorX);
        Height = Round(600 * FaktorY);
        Left = (W - Width) / 2;
        Top = KeepCaptionOnScreen((H - Height) / 2);
    } else if (H < kLargestPicture.height()) {
        // A wide screen lower than 768 pixels (a laptop at 150 %, 1280 x 720): the
        // 4 : 3 window takes the screen's height, so that its status bar stays on it.
        FaktorX = H / 600.0;
        FaktorY = H / 600.0;
        Width = Round(800 * FaktorX);
        Height = H;
        Left = (W - Width) / 2;
        Top = 0;
    } else {
        FaktorX = kLargestFactorX;
        FaktorY = kLargestFactorY;
        Width = kLargestPicture.width();
        Height = kLargestPicture.height();
        Left = (W - Width) / 2;
        Top = KeepCaptionOnScreen((H - Height) / 2);
    }
}

void TLessonForm::PlacePaintBox() {
    if (frame_.boxFillsClient) return;  // the platform gives it the client area
    const auto value = [this](TLength c) { return c.In(FaktorX, FaktorY); };
    PaintBoxHaupt.Width = value(frame_.width);
    PaintBoxHaupt.Height = value(frame_.height);
    PaintBoxHaupt.Left = value(frame_.left);
    PaintBoxHaupt.Top = value(frame_.top);
}

// 256 green lines, 5 pixels thick, one row apart: each covers the lower part of the
// one before, so the band runs from nearly black to pure green at row 255, where it
// meets the lime window colour.
void TLessonForm::FormPaint(TObject*) {
    Canvas.Use(kBandLine);
    for (int i = 0; i <= 255; ++i) {
        Canvas.Pen.Color = TColor(i * 256);
        Canvas.MoveTo(0, i);
        Canvas.LineTo(Screen.Width, i);
    }
}

namespace {

double DesignOf(int pixel, double factor) {
    const auto nearest = std::lround(pixel / factor);
    for (auto v : {nearest - 1, nearest, nearest + 1}) {
        if (platform::Round(factor * double(v)) == pixel) return double(v);
    }
    return pixel / factor;
}

}  // namespace

TDesignPoint TLessonForm::DesignPoint(int X, int Y) const {
    return {DesignOf(X, FaktorX), DesignOf(Y, FaktorY)};
}
