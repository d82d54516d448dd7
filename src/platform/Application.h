// The application object: the program's start, its message loop, the screen it follows
// and its orderly end on signals.
// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Forms.h"

class QEventLoop;
class QScreen;

namespace platform {

// The monitor `number` names (from 1, in the desktop's order), or where there is no such
// monitor or the number is 0, the one that holds the mouse pointer, or the primary one.
QScreen* ChosenMonitor(int number);

class TApplication {
  public:
    // Loads the fonts, sets the look, reads the screen size (unless a test set it)
    // and installs the menu keyboard handling.
    void Initialize();
    template <typename T>
    void CreateForm(T*& reference) {
        reference = new T();
        forms_.emplace_back(reference);
        forgetters_.emplace_back([&reference] { reference = nullptr; });
        if (!MainForm) MainForm = reference;
        reference->DoCreate();
    }
    // Lays every open window out again for Screen as it is now, as it would be laid
    // out if it were opened now; what each shows stays. Runs whenever the screen
    // changes its size.
    void LayOutForScreen();
    // Where the screen has no size yet (no output switched on), says so and waits until
    // it has one; false when the program is ended while it waits.
    bool WaitForScreen();
    // Shows the main window and runs the message loop until it is closed.
    int Run();
    // Ends the message loop of Run and every modal loop inside it.
    void Terminate();
    // SIGTERM, SIGINT and SIGHUP (the session ending, Ctrl+C, a closed terminal) end
    // the program as its own "Ende" does: the loops end and the forms are destroyed
    // in order.
    void EndOnSignals();
    // The program's icon, from a file or resource. It is loaded once the main window
    // has painted its first picture: an SVG icon brings its renderer library with it,
    // which would hold up the first picture longer than drawing it takes.
    void SetIcon(const QString& file);
    // Called by the main window after each paint; applies the icon after the first.
    void MainFormPainted();
    // Destroys every form, newest first (tests create the program's windows anew).
    void DestroyForms();
    // The screen changed its size (a projector plugged in, xrandr): Screen follows, the
    // main window is laid out for it at once, every other window when it next opens.
    void ScreenResized();
    // How many monitors the desktop has.
    static int MonitorCount();
    // The forms in the order they were created.
    std::vector<TForm*> Forms() const;

    TForm* MainForm = nullptr;

  private:
    std::vector<std::unique_ptr<TForm>> forms_;
    // Each set the variable that held its form to none, once the form is destroyed.
    std::vector<std::function<void()>> forgetters_;
    bool ReadScreen();
    void FollowScreen();
    void Watch(QScreen* screen);
    // The monitor the program keeps to, once chosen.
    QPointer<QScreen> screen_;

    bool initialized_ = false;
    bool running_ = false;
    QString iconFile_;
    QEventLoop* waiting_ = nullptr;
};
// The program's one application object; it lives until the process ends.
extern TApplication& Application;

}  // namespace platform
