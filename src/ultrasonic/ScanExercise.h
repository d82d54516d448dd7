// The plate-scan exercise without its pictures: which of the plate's defects a seed
// hides in it, what the screen shows at a point, the scan's record (a C-scan: each
// visited cell of the plate keeps what the screen showed there first), the learner's
// marks and how many of them hit. Everything in the plate's design units.
// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "frame/DesignPainter.h"

struct TDesignPoint {
    double x, y;
};

// A defect as the exercise knows it: the open box in which the probe finds it, and its
// depth as a share of the plate's thickness (its echo's place between the input signal
// and the back-wall echo).
struct TExerciseDefect {
    TDesignRect box;
    double depth;
};

class TScanExercise {
  public:
    // The record's cells are squares of this many design units.
    static constexpr double kCell = 5;
    // A mark hits a defect within this many design units of its box.
    static constexpr double kMarkTolerance = 5;
    // A click this close to a mark takes the mark away.
    static constexpr double kMarkReach = 8;
    // Every plate hides at least this many defects, at most this many.
    static constexpr int kFewest = 3, kMost = 5;
    // Seeds a teacher can give the class: 1 to 99999.
    static constexpr std::uint32_t kLargestSeed = 99999;

    // What the screen showed over a cell of the record.
    enum class TReading : std::uint8_t { NotVisited, BackWallOnly, DefectEcho };
    struct TCell {
        TReading reading = TReading::NotVisited;
        double depth = 0;  // of the defect whose echo showed
    };

    TScanExercise(TDesignRect plate, std::span<const TExerciseDefect> defects, std::uint32_t seed);

    std::uint32_t Seed() const { return seed_; }
    // The defects of the table on this plate, by their places in the table, ascending.
    const std::vector<int>& Present() const { return present_; }
    bool IsPresent(int defect) const;
    // Records in the cell at x, y what the screen shows with the probe there (the echo
    // of that defect of the table, or the back-wall echo alone), unless the cell was
    // recorded before; true when it is newly recorded. Points off the plate are not.
    bool Record(double x, double y, std::optional<int> echoOf);
    int Columns() const { return columns_; }
    int Rows() const { return rows_; }
    const TCell& Cell(int column, int row) const { return cells_[row * columns_ + column]; }
    TDesignRect CellArea(int column, int row) const;
    // The cell at x, y, or none off the plate.
    std::optional<std::pair<int, int>> CellAt(double x, double y) const;

    // A mark at x, y, or, where one lies within reach, that one taken away; true when a
    // mark was set. Marks are set on the plate only, and not once the plate is resolved.
    bool ToggleMark(double x, double y);
    const std::vector<TDesignPoint>& Marks() const { return marks_; }

    struct TResult {
        int found = 0;               // present defects with a mark on them
        int present = 0;             // defects on the plate
        int misses = 0;              // marks on no defect
        std::vector<bool> markHits;  // per mark
    };
    TResult Result() const;
    // A mark lies on the defect (within kMarkTolerance of its box).
    bool Found(int defect) const;
    void Resolve() { resolved_ = true; }
    bool Resolved() const { return resolved_; }

  private:
    bool MarkHits(const TDesignPoint& mark, int defect) const;
    TDesignRect plate_;
    std::span<const TExerciseDefect> defects_;
    std::uint32_t seed_;
    std::vector<int> present_;
    int columns_, rows_;
    std::vector<TCell> cells_;
    std::vector<TDesignPoint> marks_;
    bool resolved_ = false;
};

// The defects a seed hides: between kFewest and kMost of `count`, the same for the
// same seed on every machine.
std::vector<int> DefectsOfSeed(std::uint32_t seed, int count);
