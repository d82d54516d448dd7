// Projector mode: every window drawn larger, so that a picture laid out for a small
// screen fills a large one, at the large screen's full resolution.
// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>
#include <QSizeF>

namespace platform {

// The largest picture of a lesson: wider screens show it in a centred window, projector
// mode draws it as large as the screen allows, and the help, the information window and
// the status bars are laid out for a screen of this size.
inline constexpr QSize kLargestPicture{1024, 768};

// The zoom at which a picture of `picture` pixels fills as much of a screen of `screen`
// device pixels as it can without changing its shape; 1 where it would not grow.
double ZoomToFill(QSizeF screen, QSize picture);

// Call before the QApplication is made. Measures the program's monitor (Screen.Number's,
// or the one that holds the pointer) with a short-lived
// application object and, where the screen is larger than `picture`, has Qt draw every
// window of the program ZoomToFill times larger (menus, status bars and fonts
// included) by its scale factor, and sets Screen.Zoom to it. A screen without a size
// yet is left as it is.
void ZoomScreenToFill(int& argc, char** argv, QSize picture);

}  // namespace platform
