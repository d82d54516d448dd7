// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/TimeControls.h"

#include <algorithm>

#include "frame/LessonForm.h"

using namespace platform;

namespace {

constexpr int kSlowest = 4;

bool IsPlus(int key) {
    return key == Qt::Key_Plus || key == Qt::Key_Equal;
}

}  // namespace

TTimeControls::TTimeControls(TLessonForm& form, std::initializer_list<TTimer*> timers)
    : form_(form), timers_(timers) {
    form_.UseTimeControls(this);
    form_.ShowKeyHint(StateText());
}

bool TTimeControls::KeyDown(int key, TShiftState shift) {
    const auto mods = shift & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (mods != Qt::NoModifier) return false;
    const bool wasPaused = paused_;
    const int wasSlowdown = slowdown_;
    if (key == Qt::Key_Space) {
        TogglePause();
    } else if (key == Qt::Key_Right) {
        if (!paused_) return true;
        Step();
        // A step that changes the stage is told by the picture's description.
        if (paused_) form_.Announce(tr("Ein Schritt"));
        return true;
    } else if (key == Qt::Key_Minus) {
        Slower();
    } else if (IsPlus(key)) {
        Faster();
    } else {
        return false;
    }
    if (paused_ != wasPaused || slowdown_ != wasSlowdown) form_.Announce(SpokenState(wasPaused));
    return true;
}

// What a screen reader says of a change of pause or speed: each state a whole text.
QString TTimeControls::SpokenState(bool wasPaused) const {
    if (paused_) return StateText();
    const bool resumed = wasPaused;
    switch (slowdown_) {
        case 4:
            return resumed ? tr("Weiter, Zeitlupe ¼") : tr("Zeitlupe ¼");
        case 2:
            return resumed ? tr("Weiter, Zeitlupe ½") : tr("Zeitlupe ½");
        default:
            return resumed ? tr("Weiter") : tr("Normales Tempo");
    }
}

void TTimeControls::TogglePause() {
    if (!paused_ && !Running()) return;
    paused_ = !paused_;
    Apply();
}

void TTimeControls::Step() {
    if (!paused_) return;
    std::vector<TTimer*> due;
    std::copy_if(timers_.begin(), timers_.end(), std::back_inserter(due),
                 [](const TTimer* t) { return t->Enabled.get(); });
    std::sort(due.begin(), due.end(), [](const TTimer* a, const TTimer* b) {
        return a->SwitchedOnOrder() < b->SwitchedOnOrder();
    });
    // A tick may switch timers off, also those after it in this step.
    for (TTimer* timer : due) {
        if (timer->Enabled) timer->Tick();
    }
    if (!Running()) paused_ = false;
    Apply();
}

void TTimeControls::Slower() {
    slowdown_ = std::min(slowdown_ * 2, kSlowest);
    Apply();
}

void TTimeControls::Faster() {
    slowdown_ = std::max(slowdown_ / 2, 1);
    Apply();
}

void TTimeControls::EndPause() {
    paused_ = false;
    Apply();
}

void TTimeControls::Reset() {
    paused_ = false;
    slowdown_ = 1;
    Apply();
}

QString TTimeControls::StateText() const {
    switch (slowdown_) {
        case 4:
            return paused_ ? tr("Pause · Zeitlupe ¼") : tr("Zeitlupe ¼");
        case 2:
            return paused_ ? tr("Pause · Zeitlupe ½") : tr("Zeitlupe ½");
        default:
            return paused_ ? tr("Pause") : tr("Leertaste = Pause, → = Schritt, −/+ = Zeitlupe");
    }
}

std::vector<THelpKey> TTimeControls::HelpKeys() {
    // With or without Shift, which some keyboards need for "+"; "=" is "+" without it.
    const auto withAndWithoutShift = [](std::initializer_list<Qt::Key> keys) {
        std::vector<QKeyCombination> presses;
        for (Qt::Key key : keys) {
            presses.emplace_back(key);
            presses.emplace_back(Qt::ShiftModifier, key);
        }
        return presses;
    };
    return {
        {tr("Leertaste"), tr("hält den Ablauf an und setzt ihn fort"),
         withAndWithoutShift({Qt::Key_Space})},
        {tr("→"), tr("führt den angehaltenen Ablauf einen Schritt weiter"),
         withAndWithoutShift({Qt::Key_Right})},
        {tr("− und +"), tr("Zeitlupe: halbes und viertel Tempo, und zurück"),
         withAndWithoutShift({Qt::Key_Minus, Qt::Key_Plus, Qt::Key_Equal})},
    };
}

bool TTimeControls::Running() const {
    return std::any_of(timers_.begin(), timers_.end(),
                       [](const TTimer* t) { return t->Enabled.get(); });
}

void TTimeControls::Apply() {
    for (TTimer* timer : timers_) {
        timer->Paused = paused_;
        timer->Slowdown = slowdown_;
    }
    form_.ShowKeyHint(StateText());
    form_.Describe();
}
