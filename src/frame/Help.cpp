// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/Help.h"

#include <QStringList>

#include "platform/TextWindow.h"

using namespace platform;

QString PlainCaption(const QString& caption) {
    QString plain;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size()) ++i;  // "&&" is one "&"
        plain += caption[i];
    }
    return plain.trimmed();
}

namespace {

QString WhatItemDoes(const TMenuItem& item) {
    if (item.Items().empty()) return PlainCaption(item.Caption);
    QStringList children;
    for (const TMenuItem* child : item.Items()) children << PlainCaption(child->Caption);
    return PlainCaption(item.Caption) + QStringLiteral(": ") + children.join(QStringLiteral(", "));
}

}  // namespace

std::vector<THelpKey> THelpTexts::MenuKeys(const TMainMenu& menu, const QString& escape) {
    std::vector<THelpKey> keys;
    for (const TMenuItem* item : menu.Items) {
        if (!item->Visible) {
            if (item->ShortCut == Qt::Key_Escape)
                keys.push_back({tr("Esc"), escape, {QKeyCombination(Qt::Key_Escape)}});
            continue;
        }
        const QChar letter = AccessLetter(item->Caption);
        if (letter.isNull()) {
            keys.push_back({tr("Menüleiste"), WhatItemDoes(*item), {}});
            continue;
        }
        // Qt's codes of letter and digit keys are their capitals' code points.
        const auto key = Qt::Key(letter.toUpper().unicode());
        keys.push_back({tr("Alt+%1").arg(letter),
                        WhatItemDoes(*item),
                        {QKeyCombination(Qt::AltModifier, key)}});
    }
    return keys;
}

std::vector<THelpKey> THelpTexts::KeysOfEveryWindow() {
    return {{tr("Esc"),
             tr("schließt das Fenster; im Hauptfenster beendet es das Programm"),
             {QKeyCombination(Qt::Key_Escape)}},
            {Tr(kHelpKeyName), Tr(kHelpKeyWhat), {kHelpPress}}};
}

QString THelpTexts::Html(const THelp& help) {
    QString html = QStringLiteral("<h3>%1</h3>").arg(help.title.toHtmlEscaped());
    if (!help.about.isEmpty()) html += QStringLiteral("<p>%1</p>").arg(help.about.toHtmlEscaped());
    html += QStringLiteral("<h4>%1</h4><table cellspacing=\"0\" cellpadding=\"3\">")
                .arg(tr("Tasten").toHtmlEscaped());
    for (const THelpKey& key : help.keys) {
        html += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>")
                    .arg(key.keys.toHtmlEscaped(), key.what.toHtmlEscaped());
    }
    html += QStringLiteral("</table>") + help.more;
    return html;
}

void THelpTexts::Show(TForm& owner, const THelp& help) {
    ShowTextWindow(owner, tr("Hilfe: %1").arg(help.title), Html(help), tr("&Schließen"));
}
