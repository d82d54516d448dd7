// Runs the tests in one QApplication on Qt's offscreen platform.
// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>

#include "OffscreenPlatform.h"
#include "platform/Application.h"
#include "platform/Forms.h"
#include "platform/Language.h"

int main(int argc, char** argv) {
    testing_support::UseOffscreenPlatform();
    QApplication app(argc, argv);
    platform::Application.Initialize();
    // German with its plural forms, as the program starts without --sprache: no test may
    // rely on an earlier one having chosen a language.
    platform::UseLanguage(platform::TLanguage::German);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
