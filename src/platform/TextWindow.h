// A small window of text opened modally over a form: a title, a page of rich text and a
// close button; Esc closes it as well. Every window's help (F1) is one.
// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QDialog;

namespace platform {

class TForm;

// Opens the window over `owner` and returns once it is closed; in tests that drive
// windows step by step (TForm::RunModalLoops off) it returns at once and leaves it open.
// Closed, it gives the keyboard back to `owner`.
void ShowTextWindow(TForm& owner, const QString& title, const QString& html,
                    const QString& closeCaption);

// The text window open now, or none.
QDialog* OpenTextWindow();

// Lays the open text window out again for the screen as it is now: its text as large as
// Screen.RoomFactor() says, its size from its owner's, centred over its owner.
void LayOutTextWindow();

}  // namespace platform
