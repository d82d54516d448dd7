// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ScreenZoom.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "platform/Application.h"
#include "platform/Forms.h"

namespace platform {

double ZoomToFill(QSizeF screen, QSize picture) {
    if (screen.isEmpty() || picture.isEmpty()) return 1;
    const double zoom =
        std::min(screen.width() / picture.width(), screen.height() / picture.height());
    return std::max(zoom, 1.0);
}

void ZoomScreenToFill(int& argc, char** argv, QSize picture) {
    double deviceRatio = 1;
    QSizeF devicePixels;
    {
        QGuiApplication probe(argc, argv);
        if (const QScreen* monitor = ChosenMonitor(Screen.Number)) {
            deviceRatio = monitor->devicePixelRatio();
            devicePixels = QSizeF(monitor->size()) * deviceRatio;
        }
    }
    const double zoom = ZoomToFill(devicePixels, picture);
    if (zoom == 1) return;
    // Qt multiplies its scale factor with the screen's own ratio (a desktop at 200 %),
    // which already holds a factor the user may have set.
    bool ok = false;
    double userFactor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    if (!ok || !(userFactor > 0)) userFactor = 1;
    qputenv("QT_SCALE_FACTOR", QByteArray::number(userFactor * zoom / deviceRatio, 'g', 17));
    Screen.Zoom = zoom;
}

}  // namespace platform
