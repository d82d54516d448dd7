// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/TextPage.h"

#include <QStringList>

#include "frame/Colours.h"
#include "platform/Language.h"

using namespace platform;

namespace {

constexpr int kFontHeight = 24;

// A black one-pixel frame, and black text in cells of the field's green, its height
// following FaktorX or FaktorY as the page says.
constexpr TDrawStyle kPageScaledX{.brush = {.color = kLightGreen},
                                  .font = {.height = ScaledX(kFontHeight), .color = clBlack}};
constexpr TDrawStyle kPageScaledY{.brush = {.color = kLightGreen},
                                  .font = {.height = ScaledY(kFontHeight), .color = clBlack}};

const TDrawStyle& PageStyle(TFontScale scale) {
    return scale == TFontScale::ScaledX ? kPageScaledX : kPageScaledY;
}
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
    //: %2 is the page's first line
    return tr("Eine Textseite mit %n Zeilen; sie beginnt mit „%2“.", nullptr,
              int(page_.lines.size()))
        .arg(Tr(page_.lines.front().text).trimmed());
}

void TTextPageForm::FormCreate(TObject* Sender) {
    TLessonForm::FormCreate(Sender);
    auto& canvas = PaintBoxHaupt.Canvas;
    canvas.Use(PageStyle(page_.fontScale));  // the lines are measured as they are drawn
    const int room = sx(kFrameRight - page_.x);
    std::vector<QRect> lines;
    for (const TTextLine& line : page_.lines) {
        const QString drawn = Tr(line.text);
        const QString read = drawn.trimmed();
        const int indent =
            canvas.TextWidth(drawn) - canvas.TextWidth(drawn.mid(drawn.indexOf(read)));
        const int width = std::min(canvas.TextWidth(drawn), room) - indent;
        lines.emplace_back(PaintBoxHaupt.Left + sx(page_.x) + indent,
                           PaintBoxHaupt.Top + sy(line.y), std::max(1, width), PageFontHeight());
    }
    SetPictureLines(std::move(lines));
}

// clang-format off
const TKeyRow<TTextPageForm> TTextPageForm::kKeys[] = {
    {VELM_TEXT("TTextPageForm", "Pfeiltasten, Pos1, Ende"),
     VELM_TEXT("TTextPageForm", "lesen die Seite mit einem Bildschirmleser Zeile für Zeile, "
                                "Wort für Wort (mit Strg) und Zeichen für Zeichen"),
     {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End,
      Qt::ControlModifier | Qt::Key_Left, Qt::ControlModifier | Qt::Key_Right,
      Qt::ControlModifier | Qt::Key_Home, Qt::ControlModifier | Qt::Key_End},
     &TTextPageForm::MoveCaret},
};
// clang-format on

bool TTextPageForm::LessonKeyDown(int Key, TShiftState Shift) {
    return RunKey(kKeys, *this, Key, Shift);
}

std::vector<THelpKey> TTextPageForm::LessonHelpKeys() const {
    return HelpKeysNow(kKeys, *this);
}

void TTextPageForm::MoveCaret(QKeyCombination press) {
    const bool ctrl = press.keyboardModifiers() == Qt::ControlModifier;
    const QString text = PageText();
    const int caret = PictureAccess().caret;
    // Where the line that holds a place of the text begins (Qt counts a negative place
    // from the end).
    const auto startOfLine = [&](int at) {
        return at <= 0 ? 0 : int(text.lastIndexOf(u'\n', at - 1)) + 1;
    };
    const int lineStart = startOfLine(caret);
    const int nextBreak = int(text.indexOf(u'\n', caret));
    const int lineEnd = nextBreak < 0 ? int(text.size()) : nextBreak;
    const int column = caret - lineStart;
    // The same column of a neighbouring line, or its end where it is shorter.
    const auto columnOf = [&](int start) {
        const int breakAt = int(text.indexOf(u'\n', start));
        const int end = breakAt < 0 ? int(text.size()) : breakAt;
        return std::min(start + column, end);
    };
    int to = caret;
    switch (press.key()) {
        case Qt::Key_Down:
            if (nextBreak >= 0) to = columnOf(nextBreak + 1);
            break;
        case Qt::Key_Up:
            if (lineStart > 0) to = columnOf(startOfLine(lineStart - 1));
            break;
        case Qt::Key_Right:
            if (ctrl) {
                to = caret;
                while (to < text.size() && !text[to].isSpace()) ++to;
                while (to < text.size() && text[to].isSpace()) ++to;
            } else {
                to = std::min(caret + 1, int(text.size()));
            }
            break;
        case Qt::Key_Left:
            if (ctrl) {
                to = caret;
                while (to > 0 && text[to - 1].isSpace()) --to;
                while (to > 0 && !text[to - 1].isSpace()) --to;
            } else {
                to = std::max(caret - 1, 0);
            }
            break;
        case Qt::Key_Home:
            to = ctrl ? 0 : lineStart;
            break;
        case Qt::Key_End:
            to = ctrl ? int(text.size()) : lineEnd;
            break;
        default:
            break;
    }
    SetPictureCaret(to);
}

int TTextPageForm::PageFontHeight() const {
    return page_.fontScale == TFontScale::ScaledX ? sx(kFontHeight) : sy(kFontHeight);
}

// A black one-pixel frame around the field. Each text cell is filled with the field's
// own green; a line that would reach the frame at 750 is condensed to end inside it.
void TTextPageForm::PaintBoxHauptPaint(TObject*) {
    auto& canvas = PaintBoxHaupt.Canvas;
    canvas.Use(PageStyle(page_.fontScale));
    canvas.Rectangle(0, 0, PaintBoxHaupt.Width, PaintBoxHaupt.Height);
    Design(canvas).TextLines(page_.x, page_.lines, kFrameRight - page_.x);
}
