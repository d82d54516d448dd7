// The program's windows at a chosen screen size, for tests on the offscreen platform.
// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QWidget>

#include "OffscreenPlatform.h"
#include "app/ProjectVelm.h"
#include "platform/Forms.h"

namespace testing_support {

// Creates all fourteen windows as the program does, for a screen of w x h pixels,
// and destroys them again at the end of the test.
class ProgramAt {
  public:
    ProgramAt(int w, int h) {
        vcl::Screen.Width = w;
        vcl::Screen.Height = h;
        CreateForms();
    }
    ~ProgramAt() {
        vcl::Application.DestroyForms();
        vcl::Screen = vcl::TScreen{};
    }
    ProgramAt(const ProgramAt&) = delete;
    ProgramAt& operator=(const ProgramAt&) = delete;
};

// Opens a lesson window as the main menu does, but leaves the modal loop to the test:
// the window is shown, activated and painted.
inline void Open(vcl::TForm& form) {
    form.BeginModal();
    form.Update();
}

// What the user sees of a window's client area: the backing image with the panels,
// labels and status bar in front of it.
inline QImage Grab(vcl::TForm& form) {
    form.Update();
    return form.ClientWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace testing_support
