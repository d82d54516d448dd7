// A bare Qt main window with a menu bar, as large as the screen like the program's
// main window: the yardstick for start-up time and memory.
// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("bare"));
    for (const char* title : {"&Datei", "&Ansicht", "&Hilfe"}) window.menuBar()->addMenu(title);
    // The size of the program's main window: the whole screen.
    window.setGeometry(QGuiApplication::primaryScreen()->geometry());
    window.show();
    return QApplication::exec();
}
