// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ultrasonic/UnitUSa.h"
#include "frame/Colours.h"

using namespace platform;

TFormUSa* FormUSa = nullptr;

namespace {

constexpr TTextLine kLines[] = {
    {5, QT_TRANSLATE_NOOP("velm",
                          "Die Frequenz von Ultraschallwellen liegt oberhalb der Hörgrenze des")},
    {35, QT_TRANSLATE_NOOP(
             "velm", "Menschen (16 bis 20 kHz). In der Technik verwendet man Ultraschall mit")},
    {65, QT_TRANSLATE_NOOP("velm",
                           "Frequenzen zwischen 0,5 und 15 MHz. Die Schallgeschwindigkeit hängt")},
    {95, QT_TRANSLATE_NOOP("velm", "vom Werkstoff ab, in dem sich die Schallwellen ausbreiten.")},

    {135,
     QT_TRANSLATE_NOOP("velm", "Fehlstellen, aber auch die Werkstückoberfläche reflektieren die")},
    {165, QT_TRANSLATE_NOOP(
              "velm", "Schallwellen. Daher muss der Sender über ein Koppelmittel (Öl, Wasser)")},
    {195, QT_TRANSLATE_NOOP("velm", "mit der Werkstückoberfläche verbunden werden.")},

    {235, QT_TRANSLATE_NOOP(
              "velm", "Ein Fehler kann festgestellt werden, wenn er senkrecht zur Schallrichtung")},
    {265,
     QT_TRANSLATE_NOOP("velm", "mindestens so groß ist wie die halbe Wellenlänge des Schalls.")},

    {305, QT_TRANSLATE_NOOP(
              "velm", "Beim Durchschallungsverfahren arbeitet man mit einem Sender, der die")},
    {335, QT_TRANSLATE_NOOP(
              "velm", "Schallwellen in den Werkstoff einleitet, und einem getrennten Empfänger,")},
    {365, QT_TRANSLATE_NOOP("velm",
                            "der sich auf der gegenüberliegenden Seite des Prüfstücks befindet.")},

    {405, QT_TRANSLATE_NOOP("velm",
                            "Für die praktische Anwendung ist jedoch das Impuls-Echo-Verfahren")},
    {435,
     QT_TRANSLATE_NOOP("velm", "von größerer Bedeutung. Bei ihm wird ein und derselbe Prüfkopf")},
    {465, QT_TRANSLATE_NOOP(
              "velm", "abwechselnd als Sender und als Empfänger der Schallwellen geschaltet.")},
};

// This page's font height follows the horizontal factor.
constexpr TTextPage kPage{20, TFontScale::FaktorX, kLines};

// The window's frame: caption, place and colour of PaintBoxHaupt.
constexpr TLessonFrame kFrame{
    .caption = QT_TRANSLATE_NOOP("velm", "Allgemeines zur Ultraschallprüfung"),
    .left = ByFaktorX(20),
    .top = ByFaktorY(10),
    .width = ByFaktorX(750),
    .height = ByFaktorY(502),
    .boxColor = kLightGreen,
    .about =
        QT_TRANSLATE_NOOP("velm",
                          "Eine Textseite: Frequenzen des Ultraschalls, Ankopplung, der kleinste "
                          "nachweisbare Fehler, Durchschallung und Impuls-Echo-Verfahren.")};

}  // namespace

TFormUSa::TFormUSa() : TTextPageForm(kFrame, kPage) {
    PaintBoxHaupt.ParentFont = false;
    PaintBoxHaupt.Font = TFont{QStringLiteral("MS Sans Serif"), -11, clWindowText, fsNormal};
}
