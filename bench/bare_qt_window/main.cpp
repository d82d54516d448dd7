// A bare Qt main window with a menu bar, the yardstick for start-up time and memory.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("bare"));
    for (const char* title : {"&Datei", "&Ansicht", "&Hilfe"}) window.menuBar()->addMenu(title);
    window.resize(800, 600);
    window.show();
    return QApplication::exec();
}
