// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "penetrant/UnitFarbe1.h"
#include "frame/Colours.h"

using namespace platform;

TFormFarbe1* FormFarbe1 = nullptr;

namespace {

constexpr TTextLine kLines[] = {
    {40, QT_TRANSLATE_NOOP(
             "velm", "Das Farbeindringverfahren ist zur Lokalisierung von Oberflächenrissen")},
    {70, QT_TRANSLATE_NOOP("velm",
                           "geeignet, die ohne diese Vorbehandlung der Werkstückoberfläche mit")},
    {100, QT_TRANSLATE_NOOP("velm", "bloßem Auge nicht zu erkennen wären.")},

    {140,
     QT_TRANSLATE_NOOP("velm", "Angewendet wird dieses Verfahren hauptsächlich bei metallischen")},
    {170, QT_TRANSLATE_NOOP(
              "velm", "Werkstoffen, aber auch bei anderen Stoffen, sofern sie nicht porös sind.")},

    {210, QT_TRANSLATE_NOOP("velm",
                            "Die Kapillarwirkung von Flüssigkeiten, also ihre Fähigkeit, in enge")},
    {240, QT_TRANSLATE_NOOP(
              "velm", "Spalten einzudringen, wird bei der Durchführung des Verfahrens genutzt.")},

    {280, QT_TRANSLATE_NOOP(
              "velm", "Beim Farbeindringverfahren verwendet man eine sehr dünnflüssige Farbe,")},
    {310, QT_TRANSLATE_NOOP(
              "velm", "die tief in Spalten, Risse oder Poren eindringen kann. Als Eindringmittel")},
    {340, QT_TRANSLATE_NOOP("velm", "kommt außerdem heißes Öl zum Einsatz.")},
};

constexpr TTextPage kPage{20, TFontScale::FaktorY, kLines};

// The window's frame: caption, place and colour of PaintBoxHaupt.
constexpr TLessonFrame kFrame{
    .caption = QT_TRANSLATE_NOOP("velm", "Allgemeines zum Farbeindringverfahren"),
    .left = ByFaktorX(20),
    .top = ByFaktorY(40),
    .width = ByFaktorX(750),
    .height = ByFaktorY(440),
    .boxColor = kLightGreen,
    .about = QT_TRANSLATE_NOOP("velm",
                               "Eine Textseite: welche Risse das Farbeindringverfahren findet, an "
                               "welchen Werkstoffen und welche Kapillarwirkung es nutzt.")};

}  // namespace

TFormFarbe1::TFormFarbe1() : TTextPageForm(kFrame, kPage) {}
