// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TextWindow.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "platform/Forms.h"

namespace platform {

namespace {

QPointer<QDialog> openWindow;

// Wide enough for a line of a key and what it does, at most the owner's size.
QSize TextWindowSize(const QWidget* owner, const QFont& font) {
    const int em = QFontMetrics(font).height();
    const int width = std::min(owner->width() - 2 * em, 36 * em);
    const int height = std::min(owner->height() - 2 * em, 32 * em);
    return {std::max(width, 20 * em), std::max(height, 12 * em)};
}

// The owner of the open text window, whose size and place it follows.
QPointer<QWidget> openOwner;

// The desktop's font for the text window, as many times larger as the screen has room.
QFont ScaledFont(const QFont& desktop) {
    QFont font = desktop;
    const double room = Screen.RoomFactor();
    if (room != 1) font.setPixelSize(int(std::lround(QFontInfo(desktop).pixelSize() * room)));
    return font;
}

void Place(QDialog* dialog, const QWidget* owner) {
    dialog->resize(TextWindowSize(owner, dialog->font()));
    const QRect frame = owner->geometry();
    dialog->move(frame.center() - QPoint(dialog->width() / 2, dialog->height() / 2));
}

}  // namespace

void LayOutTextWindow() {
    if (!openWindow || !openOwner) return;
    openWindow->setFont(ScaledFont(QApplication::font()));
    Place(openWindow, openOwner);
}

void ShowTextWindow(TForm& owner, const QString& title, const QString& html,
                    const QString& closeCaption) {
    QWidget* ownerWindow = owner.Window();
    QPointer<QDialog> dialog = new QDialog(ownerWindow);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(title);
    dialog->setWindowModality(Qt::ApplicationModal);

    auto* page = new QTextBrowser(dialog);
    page->setOpenLinks(false);
    // A caret that the arrow keys move, so that a screen reader reads line by line.
    page->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    page->setHtml(html);
    page->setAccessibleName(title);
    auto* buttons = new QDialogButtonBox(dialog);
    buttons->addButton(closeCaption, QDialogButtonBox::RejectRole);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(page);
    layout->addWidget(buttons);

    dialog->setFont(ScaledFont(QApplication::font()));
    Place(dialog, ownerWindow);
    // Without a window manager nobody else gives the keyboard back to the window below.
    QObject::connect(dialog, &QDialog::finished, ownerWindow, [ownerWindow] {
        if (ownerWindow->isVisible()) ownerWindow->activateWindow();
    });
    page->setFocus();
    openWindow = dialog;
    openOwner = ownerWindow;
    if (TForm::RunModalLoops) {
        dialog->exec();
    } else {
        dialog->show();
    }
}

QDialog* OpenTextWindow() {
    return openWindow;
}

}  // namespace platform
