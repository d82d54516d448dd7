// A window's picture: its memory, and rows of one colour. A screen-sized picture is
// megabytes, and each of its 4 KiB pages costs a page fault when it is first drawn on;
// large pictures ask the kernel for 2 MiB pages instead, so that a full-screen window's
// first paint touches a handful of pages rather than thousands.
// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRgb>
#include <QSize>

namespace platform {

// An RGB32 picture of the given device size, its pixels undefined. Pictures of 2 MiB
// and more live in memory of their own, aligned for huge pages and returned to the
// system when the last copy of the QImage goes; smaller ones come from the heap.
QImage NewPicture(QSize device);

// Commits every page of a picture's memory in one call, its pixels as they were. A new
// window buffer is fresh shared memory, and the first write to each of its pages would
// fault on its own; on a virtual machine, where a fault is costly, one call is several
// times cheaper than a screen's worth of faults. False where the system cannot do it.
bool CommitPictureMemory(const QImage& picture);

// n pixels of one colour from p on. The compiler's own loop stores one pixel at a
// time; this stores sixteen bytes at a time, which counts where a paint writes every
// pixel of a screen-wide picture, some many times over (the main window's glow).
void FillPixels(QRgb* p, int n, QRgb colour);

}  // namespace platform
