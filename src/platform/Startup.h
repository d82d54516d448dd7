// What the process needs before Qt starts: open standard streams, a UTF-8 character
// set, and a display it can reach, or one plain line that says what is wrong.
// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>
#include <string>
#include <vector>

namespace vcl {

// Opens each of the descriptors 0, 1 and 2 that is closed on /dev/null. A launcher may
// start the program with a stream closed; the next file or connection opened would
// then take its number, and whatever is written to "standard error" would land in it
// (the display connection, for one).
void OpenStandardStreams();

// Window titles and messages are UTF-8. Where the character set is another one
// (LANG=C), LC_CTYPE alone becomes C.UTF-8 before Qt and Xlib read the locale, so that
// the legacy window title property carries Latin-1 as it should; every other
// category keeps its setting.
void UseUtf8CharacterSet();

// On a Wayland desktop that also offers X11 (XWayland), the program runs on X11, where
// its drawing is tested: QT_QPA_PLATFORM becomes xcb unless the user has set it.
void PreferX11OnWayland();

// Neither DISPLAY nor WAYLAND_DISPLAY nor QT_QPA_PLATFORM is set: what to tell the
// user, or an empty text when one of them is.
QString MissingDisplayMessage();

// Why the platform plugin named in the environment could not start, and what to do.
QString PlatformFailureMessage();

// While it lives, a platform plugin that cannot start (Qt's fatal "could not connect to
// display" or "no Qt platform plugin could be initialized") ends the process with
// PlatformFailureMessage() and exit status 1 instead of Qt's abort and core dump. The
// messages Qt writes meanwhile are held back and written when it ends, so that a
// failed start says one line. Create it before the QApplication and End() it after.
class TStartupGuard {
  public:
    TStartupGuard();
    ~TStartupGuard();
    TStartupGuard(const TStartupGuard&) = delete;
    TStartupGuard& operator=(const TStartupGuard&) = delete;
    void End();

  private:
    QtMessageHandler previous_ = nullptr;
    bool active_ = false;
};

}  // namespace vcl
