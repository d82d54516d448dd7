// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ultrasonic/ScanExercise.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// SplitMix64: a small generator whose numbers are the same everywhere, unlike the
// standard library's distributions.
class TSeedNumbers {
  public:
    explicit TSeedNumbers(std::uint32_t seed) : state_(seed) {}
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    int Below(int n) { return int(Next() % std::uint64_t(n)); }

  private:
    std::uint64_t state_;
};

bool Inside(const TDesignRect& r, double x, double y, double margin = 0) {
    return r.left - margin < x && x < r.right + margin && r.top - margin < y &&
           y < r.bottom + margin;
}

}  // namespace

std::vector<int> DefectsOfSeed(std::uint32_t seed, int count) {
    TSeedNumbers numbers(seed);
    const int most = std::min(TScanExercise::kMost, count);
    const int fewest = std::min(TScanExercise::kFewest, most);
    const int hidden = fewest + numbers.Below(most - fewest + 1);
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    for (int i = 0; i < hidden; ++i) std::swap(order[i], order[i + numbers.Below(count - i)]);
    order.resize(hidden);
    std::sort(order.begin(), order.end());
    return order;
}

TScanExercise::TScanExercise(TDesignRect plate, std::span<const TExerciseDefect> defects,
                             std::uint32_t seed)
    : plate_(plate),
      defects_(defects),
      seed_(seed),
      present_(DefectsOfSeed(seed, int(defects.size()))),
      columns_(int(std::ceil((plate.right - plate.left) / kCell))),
      rows_(int(std::ceil((plate.bottom - plate.top) / kCell))),
      cells_(std::size_t(columns_) * rows_) {}

bool TScanExercise::IsPresent(int defect) const {
    return std::binary_search(present_.begin(), present_.end(), defect);
}

std::optional<std::pair<int, int>> TScanExercise::CellAt(double x, double y) const {
    if (!Inside(plate_, x, y)) return std::nullopt;
    const int column = std::clamp(int((x - plate_.left) / kCell), 0, columns_ - 1);
    const int row = std::clamp(int((y - plate_.top) / kCell), 0, rows_ - 1);
    return std::pair{column, row};
}

TDesignRect TScanExercise::CellArea(int column, int row) const {
    const double left = plate_.left + column * kCell, top = plate_.top + row * kCell;
    return {left, top, std::min(left + kCell, plate_.right), std::min(top + kCell, plate_.bottom)};
}

bool TScanExercise::Record(double x, double y, std::optional<int> echoOf) {
    const auto cell = CellAt(x, y);
    if (!cell) return false;
    TCell& recorded = cells_[cell->second * columns_ + cell->first];
    if (recorded.reading != TReading::NotVisited) return false;
    if (echoOf) {
        recorded = {TReading::DefectEcho, defects_[*echoOf].depth};
    } else {
        recorded = {TReading::BackWallOnly, 0};
    }
    return true;
}

bool TScanExercise::ToggleMark(double x, double y) {
    if (resolved_ || !Inside(plate_, x, y)) return false;
    const auto near = std::min_element(marks_.begin(), marks_.end(), [&](auto& a, auto& b) {
        return std::hypot(a.x - x, a.y - y) < std::hypot(b.x - x, b.y - y);
    });
    if (near != marks_.end() && std::hypot(near->x - x, near->y - y) <= kMarkReach) {
        marks_.erase(near);
        return false;
    }
    marks_.push_back({x, y});
    return true;
}

bool TScanExercise::MarkHits(const TDesignPoint& mark, int defect) const {
    return Inside(defects_[defect].box, mark.x, mark.y, kMarkTolerance);
}

bool TScanExercise::Found(int defect) const {
    return std::any_of(marks_.begin(), marks_.end(),
                       [&](const TDesignPoint& m) { return MarkHits(m, defect); });
}

TScanExercise::TResult TScanExercise::Result() const {
    TResult result;
    result.present = int(present_.size());
    result.found = int(std::count_if(present_.begin(), present_.end(),
                                     [this](int d) { return Found(d); }));
    for (const TDesignPoint& mark : marks_) {
        const bool hit =
            std::any_of(present_.begin(), present_.end(), [&](int d) { return MarkHits(mark, d); });
        result.markHits.push_back(hit);
        if (!hit) ++result.misses;
    }
    return result;
}
