// What assistive technology finds of a window: its picture (an image, a chart or a page
// of text with a caret), the status bar as a status bar, the spoken notices of a window (a
// stage reached, a pause, a result), and the focus back on the picture after a menu command.
// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QPointer>
#include <QString>

class QMenuBar;
class QObject;

namespace platform {

// A status bar's panel. To a screen reader it is a status bar.
class StatusPanel : public QLabel {
  public:
    using QLabel::QLabel;
};

// Speaks short notices through a screen reader. Qt 6.4 has no announcement event, and a
// changed name or description reaches Orca 43 as an object instead of a text, so a notice
// is an invisible notification inside the status bar that shows itself: Orca speaks a
// notification that appears, and one inside a status bar without the word "notification".
class Announcer : public QWidget {
  public:
    explicit Announcer(QWidget* statusBar);
    // Speaks the text once; an empty text says nothing.
    void Say(const QString& text);
    // While held, notices are not said (a menu command whose outcome the screen reader
    // hears with the picture that gets the focus back).
    void Hold(bool held) { held_ = held; }
    // What was said last (for tests): the notice's name.
    QString LastNotice() const { return accessibleName(); }
    // How many notices were said (for tests).
    int Count() const { return count_; }

  private:
    int count_ = 0;
    bool held_ = false;
};

// Gives the keyboard focus back to a window's picture after its menu bar has shown
// something, as a screen reader sees it: Qt moves its accessible focus onto a menu item
// that the keyboard highlights, but not back when the item runs. And a menu bar that has
// taken the keyboard without showing an item hands each key on to the picture.
class MenuFocus : public QObject {
  public:
    MenuFocus(QMenuBar* bar, QWidget* picture);
    // A menu command of the window begins and ends.
    void BeginCommand();
    void EndCommand();
    // The menu bar stops showing an item without running it.
    void Closed();
    // The one of a window or menu bar, if it has one.
    static MenuFocus* Of(const QWidget* window);
    // The focus as a screen reader knows it lies in the menu bar.
    bool InMenu() const { return inMenu_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool ShowsItem() const;
    void FocusPicture();
    Announcer* Notices() const;
    QPointer<QMenuBar> bar_;
    QPointer<QWidget> picture_;
    bool inMenu_ = false;
    int commands_ = 0;
};

// Tells a window's MenuFocus (if it has one) that a menu command runs, for its lifetime.
class MenuCommand {
  public:
    explicit MenuCommand(QWidget* window);
    ~MenuCommand();
    MenuCommand(const MenuCommand&) = delete;
    MenuCommand& operator=(const MenuCommand&) = delete;

  private:
    QPointer<MenuFocus> focus_;
};

// From now on assistive technology finds the client areas of the forms as pictures, the
// status bars' panels as status bars and the announcers as notifications.
void InstallAccessibleObjects();

}  // namespace platform
