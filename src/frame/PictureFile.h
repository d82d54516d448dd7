// Saving what a lesson window shows as a PNG file for worksheets.
// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QImage>
#include <QString>

struct TSavedPicture {
    bool saved = false;
    QString path;     // the file written, when saved
    QString message;  // for the status bar: where the picture went, or why it did not
};

// The user's pictures folder (XDG_PICTURES_DIR), or the home folder where there is none.
QString PicturesFolder();

// The file name for a window's picture: its caption without characters that file
// managers trip over, and the time, such as
// "Ultraschallprüfung Impuls-Echo-Verfahren 2 (schematisch) 2026-12-15 10-42-07".
QString PictureBaseName(const QString& caption, const QDateTime& time);

// Writes the image as `folder/baseName.png`. An existing file is never overwritten:
// the name then gets " (2)", " (3)", … and the file is created only if it does not
// exist yet, so that another program writing the same name at the same moment loses
// nothing either.
TSavedPicture SavePicture(const QImage& image, const QString& folder, const QString& baseName);
