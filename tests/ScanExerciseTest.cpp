// The plate-scan exercise without its pictures: the defects a seed hides, the record of
// the scan, the marks and the result.
// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "ultrasonic/ScanExercise.h"

namespace {

using TReading = TScanExercise::TReading;

// A small plate of 8 x 2 cells with two defects: one shallow in the first cell, one
// deep in the last.
constexpr TDesignRect kPlate{0, 0, 40, 10};
constexpr TExerciseDefect kTwo[] = {{{0, 0, 5, 5}, 0.2}, {{35, 5, 40, 10}, 0.8}};

// Seeds a teacher might give, and the defects of the lesson's table of seven they hide:
// the same on every machine.
TEST(ScanExerciseTest, ASeedChoosesTheSameDefectsEverywhere) {
    const std::map<std::uint32_t, std::vector<int>> seeds = {
        {1, {0, 1, 2, 4, 6}}, {2, {0, 1, 3, 4}},    {7, {1, 3, 5}},
        {42, {0, 1, 5, 6}},   {1234, {0, 4, 5, 6}}, {99999, {0, 3, 4, 5, 6}},
    };
    for (const auto& [seed, defects] : seeds) {
        EXPECT_EQ(DefectsOfSeed(seed, 7), defects) << "seed " << seed;
    }
}

// Over many seeds every defect of the table is chosen, and plates of three, four and
// five defects all occur; none has fewer than three or the same defect twice.
TEST(ScanExerciseTest, SeedsCoverTheTable) {
    std::set<int> chosen;
    std::set<std::size_t> counts;
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        const std::vector<int> defects = DefectsOfSeed(seed, 7);
        counts.insert(defects.size());
        EXPECT_EQ(std::set<int>(defects.begin(), defects.end()).size(), defects.size());
        chosen.insert(defects.begin(), defects.end());
    }
    EXPECT_EQ(counts, (std::set<std::size_t>{3, 4, 5}));
    EXPECT_EQ(chosen, (std::set<int>{0, 1, 2, 3, 4, 5, 6}));
}

// Only visited cells are recorded, each with what the screen showed there first; the
// probe coming back with another reading does not change it.
TEST(ScanExerciseTest, TheRecordKeepsWhatWasShownFirst) {
    TScanExercise exercise(kPlate, kTwo, 7);
    ASSERT_EQ(exercise.Columns(), 8);
    ASSERT_EQ(exercise.Rows(), 2);
    EXPECT_TRUE(exercise.Record(2, 2, 0));
    EXPECT_TRUE(exercise.Record(7, 2, std::nullopt));
    EXPECT_TRUE(exercise.Record(37, 7, 1));
    EXPECT_FALSE(exercise.Record(3, 3, std::nullopt)) << "recorded before";
    EXPECT_FALSE(exercise.Record(45, 3, std::nullopt)) << "off the plate";
    EXPECT_FALSE(exercise.Record(40, 5, std::nullopt)) << "on the plate's edge";

    const struct {
        int column, row;
        TReading reading;
        double depth;
    } cells[] = {
        {0, 0, TReading::DefectEcho, 0.2}, {1, 0, TReading::BackWallOnly, 0},
        {2, 0, TReading::NotVisited, 0},   {7, 0, TReading::NotVisited, 0},
        {0, 1, TReading::NotVisited, 0},   {7, 1, TReading::DefectEcho, 0.8},
    };
    for (const auto& c : cells) {
        SCOPED_TRACE(testing::Message() << c.column << "," << c.row);
        EXPECT_EQ(exercise.Cell(c.column, c.row).reading, c.reading);
        EXPECT_DOUBLE_EQ(exercise.Cell(c.column, c.row).depth, c.depth);
    }
    EXPECT_EQ(exercise.CellAt(39.9, 9.9), (std::pair{7, 1}));
    EXPECT_EQ(exercise.CellArea(7, 1).left, 35);
    EXPECT_EQ(exercise.CellArea(7, 1).bottom, 10);
}

// A second mark within reach of the first takes it away; marks beside the plate are
// not set; resolved, the marks stay as they are.
TEST(ScanExerciseTest, MarksToggleAndTheResultCountsHitsAndMisses) {
    struct Case {
        const char* name;
        std::vector<TDesignPoint> clicks;
        int found, misses, marks;
    };
    const Case cases[] = {
        {"nothing marked", {}, 0, 0, 0},
        {"one defect", {{2, 2}}, 1, 0, 1},
        {"near its box counts", {{8, 2}}, 1, 0, 1},
        {"beside both", {{20, 2}}, 0, 1, 1},
        {"both, one twice", {{2, 2}, {38, 8}, {31, 1}}, 2, 0, 3},
        {"set and taken away", {{20, 2}, {21, 3}}, 0, 0, 0},
        {"off the plate", {{45, 2}}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TScanExercise exercise(kPlate, kTwo, 2);
        // Seed 2 of a table of two hides both.
        ASSERT_EQ(exercise.Present(), (std::vector<int>{0, 1}));
        for (const auto& [x, y] : c.clicks) exercise.ToggleMark(x, y);
        const TScanExercise::TResult result = exercise.Result();
        EXPECT_EQ(result.present, 2);
        EXPECT_EQ(result.found, c.found);
        EXPECT_EQ(result.misses, c.misses);
        EXPECT_EQ(int(exercise.Marks().size()), c.marks);
        exercise.Resolve();
        EXPECT_FALSE(exercise.ToggleMark(20, 8));
        EXPECT_EQ(int(exercise.Marks().size()), c.marks) << "marks changed once resolved";
    }
}

}  // namespace
