// The plate scan's colours for every eye: each shade of the record, each mark and frame
// and the gate keep a contrast of at least 3 : 1 against what surrounds them, for normal
// vision and as protanopes and deuteranopes see them (Machado, Oliveira and Fernandes
// 2009, full severity, on linear RGB); the colours the exercise had before fail.
// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "frame/Colours.h"

using namespace platform;

namespace {

struct TLinear {
    double r, g, b;
};

double ToLinear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

TLinear LinearOf(TColor c) {
    return {ToLinear(int(c & 0xFF)), ToLinear(int((c >> 8) & 0xFF)),
            ToLinear(int((c >> 16) & 0xFF))};
}

enum class TVision { Normal, Protanopia, Deuteranopia };
const char* Name(TVision v) {
    return v == TVision::Normal       ? "normal"
           : v == TVision::Protanopia ? "protanopia"
                                      : "deuteranopia";
}

TLinear Seen(TColor colour, TVision vision) {
    constexpr double kProtan[3][3] = {{0.152286, 1.052583, -0.204868},
                                      {0.114503, 0.786281, 0.099216},
                                      {-0.003882, -0.048116, 1.051998}};
    constexpr double kDeutan[3][3] = {{0.367322, 0.860646, -0.227968},
                                      {0.280085, 0.672501, 0.047413},
                                      {-0.011820, 0.042940, 0.968881}};
    const TLinear c = LinearOf(colour);
    if (vision == TVision::Normal) return c;
    const auto& m = vision == TVision::Protanopia ? kProtan : kDeutan;
    const auto row = [&](int i) {
        return std::clamp(m[i][0] * c.r + m[i][1] * c.g + m[i][2] * c.b, 0.0, 1.0);
    };
    return {row(0), row(1), row(2)};
}

double Contrast(TColor a, TColor b, TVision vision) {
    const auto luminance = [vision](TColor c) {
        const TLinear l = Seen(c, vision);
        return 0.2126 * l.r + 0.7152 * l.g + 0.0722 * l.b;
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A line drawn on the plate or the screen: its colour, on a wider black line or alone.
struct TMarkColour {
    const char* name;
    TColor colour;
    bool onBlack;
};

struct TPalette {
    TColor backWall;                 // the record where only the back wall answered
    std::vector<TColor> echoShades;  // the record over flaws, shallow to deep
    std::vector<TMarkColour> lines;  // marks, frames and the gate
};

// What is wrong with a palette: every pair below 3 : 1, for each kind of vision.
std::vector<std::string> Faults(const TPalette& palette) {
    constexpr double kLeast = 3;
    std::vector<std::string> faults;
    std::vector<TColor> surroundings = {clGray, clSilver, palette.backWall, clLime};
    surroundings.insert(surroundings.end(), palette.echoShades.begin(), palette.echoShades.end());
    for (TVision vision : {TVision::Normal, TVision::Protanopia, TVision::Deuteranopia}) {
        const auto fault = [&](const std::string& what, double contrast) {
            if (contrast < kLeast)
                faults.push_back(what + " (" + Name(vision) + ": " + std::to_string(contrast) +
                                 ")");
        };
        // The record's shades against the unscanned plate and each other's kind.
        fault("back wall on the plate", Contrast(palette.backWall, clGray, vision));
        for (TColor shade : palette.echoShades) {
            fault("echo shade on the plate", Contrast(shade, clGray, vision));
            fault("echo shade beside the back wall", Contrast(shade, palette.backWall, vision));
        }
        // A line on anything it may lie on: the black or the colour stands out.
        for (const TMarkColour& line : palette.lines) {
            if (line.onBlack)
                fault(std::string(line.name) + " on its black",
                      Contrast(line.colour, clBlack, vision));
            for (TColor around : surroundings) {
                double best = Contrast(line.colour, around, vision);
                if (line.onBlack) best = std::max(best, Contrast(clBlack, around, vision));
                fault(std::string(line.name) + " on " + std::to_string(around), best);
            }
        }
    }
    return faults;
}

TEST(PlateColoursTest, EveryShadeMarkAndFrameStandsOutForEveryEye) {
    const TPalette today{
        kRecordBackWall,
        {EchoShade(0), EchoShade(0.25), EchoShade(0.5), EchoShade(0.75), EchoShade(1)},
        {{"a mark", kMarkSet, true},
         {"a mark on a flaw", kMarkOnFlaw, true},
         {"a false mark", kMarkFalse, true},
         {"a found flaw's frame", kFrameFound, true},
         {"a missed flaw's frame", kFrameMissed, true},
         {"the gate", kGate, true}}};
    const std::vector<std::string> faults = Faults(today);
    EXPECT_TRUE(faults.empty()) << faults.front();
}

// The colours the exercise had: light blue, blue echoes, magenta marks, green and red
// frames, all without a black edge.
TEST(PlateColoursTest, TheFormerColoursFail) {
    const TPalette former{0xE6D8AD,
                          {0x500000, 0xA03000, 0xF06000},
                          {{"a mark", clFuchsia, false},
                           {"a found flaw's frame", clLime, false},
                           {"a missed flaw's frame", clRed, false}}};
    const std::vector<std::string> faults = Faults(former);
    const auto has = [&](const std::string& start) {
        return std::any_of(faults.begin(), faults.end(),
                           [&](const std::string& f) { return f.rfind(start, 0) == 0; });
    };
    EXPECT_TRUE(has("a missed flaw's frame on " + std::to_string(clGray)));
    EXPECT_TRUE(has("a mark on "));
    EXPECT_TRUE(has("back wall on the plate"));
}

}  // namespace
