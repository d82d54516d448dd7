// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "penetrant/UnitFarbe1.h"
#include "frame/Colours.h"

using namespace platform;

TFormFarbe1* FormFarbe1 = nullptr;

namespace {

constexpr TTextLine kLines[] = {
    {40, VELM_TEXT("TFormFarbe1",
                   "Das Farbeindringverfahren ist zur Lokalisierung von Oberflächenrissen")},
    {70, VELM_TEXT("TFormFarbe1",
                   "geeignet, die ohne diese Vorbehandlung der Werkstückoberfläche mit")},
    {100, VELM_TEXT("TFormFarbe1", "bloßem Auge nicht zu erkennen wären.")},

    {140,
     VELM_TEXT("TFormFarbe1", "Angewendet wird dieses Verfahren hauptsächlich bei metallischen")},
    {170, VELM_TEXT("TFormFarbe1",
                    "Werkstoffen, aber auch bei anderen Stoffen, sofern sie nicht porös sind.")},

    {210, VELM_TEXT("TFormFarbe1",
                    "Die Kapillarwirkung von Flüssigkeiten, also ihre Fähigkeit, in enge")},
    {240, VELM_TEXT("TFormFarbe1",
                    "Spalten einzudringen, wird bei der Durchführung des Verfahrens genutzt.")},

    {280, VELM_TEXT("TFormFarbe1",
                    "Beim Farbeindringverfahren verwendet man eine sehr dünnflüssige Farbe,")},
    {310, VELM_TEXT("TFormFarbe1",
                    "die tief in Spalten, Risse oder Poren eindringen kann. Als Eindringmittel")},
    {340, VELM_TEXT("TFormFarbe1", "kommt außerdem heißes Öl zum Einsatz.")},
};

constexpr TTextPage kPage{20, TFontScale::ScaledY, kLines};

// The window's frame: caption, place and colour of PaintBoxHaupt.
constexpr TLessonFrame kFrame{
    .caption = VELM_TEXT("TFormFarbe1", "Allgemeines zum Farbeindringverfahren"),
    .left = ScaledX(20),
    .top = ScaledY(40),
    .width = ScaledX(750),
    .height = ScaledY(440),
    .boxColor = kLightGreen,
    .about = VELM_TEXT("TFormFarbe1",
                       "Eine Textseite: welche Risse das Farbeindringverfahren findet, an "
                       "welchen Werkstoffen und welche Kapillarwirkung es nutzt.")};

}  // namespace

TFormFarbe1::TFormFarbe1() : TTextPageForm(kFrame, kPage) {}
