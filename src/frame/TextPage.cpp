// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/TextPage.h"

#include <QStringList>

#include "frame/Colours.h"
#include "platform/Language.h"

using namespace platform;

namespace {

constexpr int kFontHeight = 24;
// The last design unit inside the frame of the 750-wide field.
constexpr double kFrameRight = 749;

}  // namespace

TTextPageForm::TTextPageForm(const TLessonFrame& frame, const TTextPage& page)
    : TLessonForm(frame), page_(page) {
    PaintBoxHaupt.OnPaint = [this](TObject* s) { PaintBoxHauptPaint(s); };
    SetPictureRole(TPictureRole::Text, tr("Textseite"));
    SetPictureText(PageText());
}

// The lines in reading order, one per line, without the blanks that indent them.
QString TTextPageForm::PageText() const {
    QStringList lines;
    for (const TTextLine& line : page_.lines) lines << Tr(line.text).trimmed();
    return lines.join(u'\n');
}

QString TTextPageForm::PictureDescription() const {
    return tr("Eine Textseite mit %1 Zeilen; sie beginnt mit „%2“.")
        .arg(page_.lines.size())
        .arg(Tr(page_.lines.front().text).trimmed());
}

int TTextPageForm::PageFontHeight() const {
    return page_.fontScale == TFontScale::FaktorX ? sx(kFontHeight) : sy(kFontHeight);
}

// A black one-pixel frame around the field. Each text cell is filled with the field's
// own green; a line that would reach the frame at 750 is condensed to end inside it.
void TTextPageForm::PaintBoxHauptPaint(TObject*) {
    auto& Canvas = PaintBoxHaupt.Canvas;
    Canvas.Pen.Color = clBlack;
    Canvas.Pen.Mode = pmCopy;
    Canvas.Pen.Style = psSolid;
    Canvas.Pen.Width = 1;
    Canvas.Brush.Color = kLightGreen;
    Canvas.Rectangle(0, 0, PaintBoxHaupt.Width, PaintBoxHaupt.Height);
    Canvas.Font.Color = clBlack;
    Canvas.Font.Height = PageFontHeight();
    Design(Canvas).TextLines(page_.x, page_.lines, kFrameRight - page_.x);
}
