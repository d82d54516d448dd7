// The text pages: the introduction and the general page of each test method. Each
// draws a light-green field with a thin black frame and black lines of text on it.
// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>

#include "frame/LessonForm.h"

// Which scale factor the page's font height follows.
enum class TFontScale { ScaledX, ScaledY };

struct TTextPage {
    int x;  // left edge of every line, in design units
    TFontScale fontScale;
    std::span<const TTextLine> lines;
};

// A lesson window whose PaintBoxHaupt shows one page of text.
class TTextPageForm : public TLessonForm {
    Q_DECLARE_TR_FUNCTIONS(TTextPageForm)

  public:
    // The light-green field, its frame and the lines; the same on every repaint.
    void PaintBoxHauptPaint(platform::TObject* Sender);

    const TTextPage& Page() const { return page_; }
    // The height of the character cell in pixels: 24 design units, scaled.
    int PageFontHeight() const;
    // What a screen reader reads of the page.
    QString PageText() const;

    // Lays the page out for the screen, and tells a screen reader where each line stands.
    void FormCreate(platform::TObject* Sender) override;

  protected:
    TTextPageForm(const TLessonFrame& frame, const TTextPage& page);
    QString PictureDescription() const override;
    // The arrow keys, Home and End (with Ctrl: word by word, to the page's ends) move
    // the place where a screen reader reads the page.
    bool LessonKeyDown(int Key, platform::TShiftState Shift) override;
    std::vector<THelpKey> LessonHelpKeys() const override;

  private:
    static const TKeyRow<TTextPageForm> kKeys[];
    void MoveCaret(QKeyCombination press);
    const TTextPage& page_;
};
