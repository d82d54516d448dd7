// Zerstörungsfreie Werkstoffprüfung: a teaching program on non-destructive testing.
#include <QApplication>
#include <QIcon>
#include <cstdio>
#include <cstdlib>

#include "app/ProjectVelm.h"
#include "platform/Forms.h"
#include "platform/Startup.h"

namespace {

// Qt aborts when it finds no display; say plainly what is missing instead.
bool HasDisplay() {
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    return set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY");
}

}  // namespace

int main(int argc, char** argv) {
    // Before anything opens a file or reads the locale.
    vcl::OpenStandardStreams();
    vcl::UseUtf8CharacterSet();
    if (!HasDisplay()) {
        std::fprintf(stderr,
                     "velm: this program needs a graphical desktop (neither DISPLAY nor "
                     "WAYLAND_DISPLAY is set)\n");
        return 2;
    }
    // The Wayland app id and the launcher's entry: de.lernprogramm.werkstoffpruefung.desktop.
    QGuiApplication::setDesktopFileName(QStringLiteral("de.lernprogramm.werkstoffpruefung"));
    QApplication app(argc, argv);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/de.lernprogramm.werkstoffpruefung.svg")));
    vcl::Application.Initialize();
    vcl::Application.EndOnSignals();
    if (!vcl::Application.WaitForScreen()) return 0;
    CreateForms();
    const int result = vcl::Application.Run();
    vcl::Application.DestroyForms();
    return result;
}
