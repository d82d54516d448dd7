// Program start: the fourteen windows of the program, created in a fixed order.
// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Creates every window, main window first; each window's FormCreate runs once here.
void CreateForms();
