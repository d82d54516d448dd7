// A value that tells its owner when it changes, so that `Shape1.Left = x;` moves the
// shape on screen and `Timer.Enabled = true;` starts the timer.
// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <utility>

namespace platform {

class TObject {
  public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;
};

template <typename T>
class TProperty {
  public:
    explicit TProperty(T initial = T{}) : value_(std::move(initial)) {}
    TProperty(const TProperty&) = delete;

    TProperty& operator=(const T& value) {
        if (value == value_) return *this;
        value_ = value;
        if (changed_) changed_();
        return *this;
    }
    TProperty& operator=(const TProperty& other) { return *this = other.value_; }
    operator T() const { return value_; }
    T get() const { return value_; }

    // Only the owning object installs a hook.
    void OnChange(std::function<void()> hook) { changed_ = std::move(hook); }

  private:
    T value_;
    std::function<void()> changed_;
};

}  // namespace platform
