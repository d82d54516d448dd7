// Program start: every window of the program, the main window first, then the lesson
// windows in the order of creation their table gives.
// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Creates every window, main window first; each window's FormCreate runs once here.
void CreateForms();
