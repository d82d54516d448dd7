// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ProjectVelm.h"

#include <algorithm>
#include <vector>

#include "app/LessonWindows.h"
#include "app/UnitStart.h"
#include "platform/Application.h"

using namespace platform;

void CreateForms() {
    Application.CreateForm(FormHaupt);
    std::vector<const TLessonWindow*> lessons;
    for (const TLessonWindow& lesson : LessonWindows()) lessons.push_back(&lesson);
    std::sort(lessons.begin(), lessons.end(),
              [](const auto* a, const auto* b) { return a->created < b->created; });
    for (const TLessonWindow* lesson : lessons) lesson->create();
}
