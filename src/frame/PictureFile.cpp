// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/PictureFile.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace {

// Enough for a class saving one picture a second; beyond it something else is wrong.
constexpr int kMaxSuffix = 1000;

QString Candidate(const QString& folder, const QString& baseName, int n) {
    const QString name = n == 1 ? baseName : QStringLiteral("%1 (%2)").arg(baseName).arg(n);
    return QDir(folder).filePath(name + QStringLiteral(".png"));
}

TSavedPicture Failed(const QString& why) {
    return {false, QString(), QStringLiteral("Bild nicht gespeichert: ") + why};
}

QString NotWritable(const QString& folder) {
    return QStringLiteral("In den Ordner %1 kann nicht geschrieben werden.")
        .arg(QDir::toNativeSeparators(folder));
}

}  // namespace

QString PicturesFolder() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return folder.isEmpty() ? QDir::homePath() : folder;
}

QString PictureBaseName(const QString& caption, const QDateTime& time) {
    QString name;
    for (const QChar c : caption) {
        if (QStringLiteral("/\\:*?\"<>|").contains(c) || c.category() == QChar::Other_Control) {
            continue;
        }
        name += c;
    }
    name = name.simplified();
    if (name.isEmpty()) name = QStringLiteral("Bild");
    return name + u' ' + time.toString(QStringLiteral("yyyy-MM-dd HH-mm-ss"));
}

TSavedPicture SavePicture(const QImage& image, const QString& folder, const QString& baseName) {
    if (!QDir().mkpath(folder)) return Failed(NotWritable(folder));
    for (int n = 1; n <= kMaxSuffix; ++n) {
        const QString path = Candidate(folder, baseName, n);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (file.exists()) continue;  // taken: the next suffix
            return Failed(NotWritable(folder));
        }
        if (!image.save(&file, "PNG") || !file.flush()) {
            file.remove();
            return Failed(QStringLiteral("Die Datei %1 konnte nicht geschrieben werden.")
                              .arg(QDir::toNativeSeparators(path)));
        }
        return {true, path,
                QStringLiteral("Bild gespeichert: %1").arg(QDir::toNativeSeparators(path))};
    }
    return Failed(QStringLiteral("Zu viele Bilder mit dem Namen %1.").arg(baseName));
}
