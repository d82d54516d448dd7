// Zerstörungsfreie Werkstoffprüfung: a teaching program on non-destructive testing.
// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QTimer>
#include <cstdio>

#include "app/CommandLine.h"
#include "app/ProjectVelm.h"
#include "frame/LessonForm.h"
#include "platform/Forms.h"
#include "platform/ScreenZoom.h"
#include "platform/Startup.h"

namespace {

QStringList ArgumentsOf(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

int SayAndEnd(const QString& text, bool isError, int exitCode) {
    std::fputs(text.toLocal8Bit().constData(), isError ? stderr : stdout);
    return exitCode;
}

}  // namespace

int main(int argc, char** argv) {
    // Before anything opens a file or reads the locale.
    vcl::OpenStandardStreams();
    vcl::UseUtf8CharacterSet();
    // Help, version and a wrong option need no display.
    const TStartOptions options = ParseCommandLine(ArgumentsOf(argc, argv));
    if (!options.run) return SayAndEnd(options.text, options.textIsError, options.exitCode);
    vcl::PreferX11OnWayland();
    if (const QString missing = vcl::MissingDisplayMessage(); !missing.isEmpty()) {
        return SayAndEnd(missing + u'\n', true, 1);
    }
    // The Wayland app id and the launcher's entry: de.lernprogramm.werkstoffpruefung.desktop.
    QGuiApplication::setDesktopFileName(QStringLiteral("de.lernprogramm.werkstoffpruefung"));
    vcl::TStartupGuard guard;
    if (options.projector) vcl::ZoomScreenToFill(argc, argv, kLargestPicture);
    QApplication app(argc, argv);
    guard.End();
    vcl::Application.Initialize();
    vcl::Application.SetIcon(QStringLiteral(":/de.lernprogramm.werkstoffpruefung.svg"));
    vcl::Application.EndOnSignals();
    if (!vcl::Application.WaitForScreen()) return 0;
    CreateForms();
    if (options.lesson) {
        // Over the main window, once the message loop has shown it.
        QTimer::singleShot(0, [lesson = options.lesson] { lesson->form()->ShowModal(); });
    }
    const int result = vcl::Application.Run();
    vcl::Application.DestroyForms();
    return result;
}
