// The program's windows at a chosen screen size, for tests on the offscreen platform.
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QWidget>

#include "Forms.h"
#include "ProjectVelm.h"

namespace testing_support {

// Qt's offscreen platform without window frames, so that a window's client area is
// its outer size less the menu bar, as under Xvfb without a window manager. Call it
// before the QApplication is made; an explicit QT_QPA_PLATFORM wins.
inline void UseOffscreenPlatform() {
    // The offscreen platform says so each time a window would be raised; nothing else
    // it prints is expected.
    static const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (message.startsWith(u"This plugin does not support") ||
                message.startsWith(u"QStandardPaths: XDG_RUNTIME_DIR")) {
                return;
            }
            if (previous) previous(type, context, message);
        });
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) return;
    // One file per process: test processes may start side by side.
    const QString path = QDir::temp().filePath(
        QStringLiteral("velm-offscreen-%1.json").arg(QCoreApplication::applicationPid()));
    static const struct Remover {
        QString file;
        ~Remover() { QFile::remove(file); }
    } remover{path};
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(R"({"windowFrameMargins": false, "screens": [{"name": "velm", "x": 0, "y": 0,
                      "width": 1920, "height": 1080, "logicalDpi": 96, "dpr": 1}]})");
        file.close();
        qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + path).toLocal8Bit());
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}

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
