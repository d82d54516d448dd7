// A window's keys as a table, written once beside the window. Each row names its keys as
// the help names them, says what they do, holds the presses and what the window does on
// them, and may say while they work and what the status bar reminds of. The key handling,
// the help's key list, the status bar's hints and the keys `velm --help` lists all come
// from the table; a test holds the manual pages and the README against it.
// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeyCombination>
#include <QStringList>
#include <array>
#include <vector>

#include "frame/Help.h"
#include "platform/Controls.h"
#include "platform/Language.h"

// The presses of a row; the places left over stay empty (Qt::Key_unknown).
using TKeyPresses = std::array<QKeyCombination, 10>;

// A key's press as the rows hold it: a key of the keypad counts as the same key elsewhere.
inline QKeyCombination PressOf(int key, platform::TShiftState shift) {
    auto modifiers = Qt::KeyboardModifiers::fromInt(shift);
    modifiers.setFlag(Qt::KeypadModifier, false);
    return QKeyCombination(modifiers, Qt::Key(key));
}

// What the window does on a row's keys: a member function, given the press where the
// row's keys do different things.
template <class Owner>
class TKeyAction {
  public:
    constexpr TKeyAction() = default;
    constexpr TKeyAction(void (Owner::*plain)()) : plain_(plain) {}
    constexpr TKeyAction(void (Owner::*withPress)(QKeyCombination)) : withPress_(withPress) {}
    constexpr explicit operator bool() const { return plain_ || withPress_; }
    constexpr bool operator==(const TKeyAction&) const = default;
    void operator()(Owner& owner, QKeyCombination press) const {
        if (withPress_) {
            (owner.*withPress_)(press);
        } else if (plain_) {
            (owner.*plain_)();
        }
    }

  private:
    void (Owner::*plain_)() = nullptr;
    void (Owner::*withPress_)(QKeyCombination) = nullptr;
};

template <class Owner>
struct TKeyRow {
    platform::TText name;   // as the help names the keys: "Strg+S", "Pfeiltasten"
    platform::TText what;   // what they do
    TKeyPresses presses{};  // none for a row of the mouse's ("Klick, Tippen")
    TKeyAction<Owner> action{};
    bool (Owner::*when)() const = nullptr;      // while the keys work; always without
    platform::TText hint{};                     // the status bar's reminder: "A = Aufgabe"
    bool (Owner::*hintWhen)() const = nullptr;  // while it shows; always without
};

// A name that is the same in every language, such as a letter key's: not offered for
// translation, as the key follows the letter and not the language.
constexpr platform::TText AsWritten(const char* name) {
    return {"", name};
}

namespace key_table {

// The owner may be a window derived from the one whose table it is.
template <class Owner, class TableOwner>
bool Holds(const Owner& owner, bool (TableOwner::*condition)() const) {
    return !condition || (owner.*condition)();
}

template <class Owner>
bool Takes(const TKeyRow<Owner>& row, QKeyCombination press) {
    for (QKeyCombination p : row.presses) {
        if (p.key() != Qt::Key_unknown && p == press) return true;
    }
    return false;
}

template <class Owner>
THelpKey HelpKeyOf(const TKeyRow<Owner>& row) {
    THelpKey key{platform::Tr(row.name), platform::Tr(row.what), {}};
    for (QKeyCombination p : row.presses) {
        if (p.key() != Qt::Key_unknown) key.presses.push_back(p);
    }
    return key;
}

}  // namespace key_table

// The row whose keys take the press now, if any.
template <class Rows, class Owner>
auto RowTaking(const Rows& rows, const Owner& owner, QKeyCombination press)
    -> decltype(&*std::begin(rows)) {
    for (const auto& row : rows) {
        if (row.action && key_table::Takes(row, press) && key_table::Holds(owner, row.when))
            return &row;
    }
    return nullptr;
}

// Does what the row taking the key says; true when there was one.
template <class Rows, class Owner>
bool RunKey(const Rows& rows, Owner& owner, int key, platform::TShiftState shift) {
    const QKeyCombination press = PressOf(key, shift);
    const auto* row = RowTaking(rows, owner, press);
    if (!row) return false;
    row->action(owner, press);
    return true;
}

// The help's lines for the rows that work now.
template <class Rows, class Owner>
std::vector<THelpKey> HelpKeysNow(const Rows& rows, const Owner& owner) {
    std::vector<THelpKey> keys;
    for (const auto& row : rows) {
        if (key_table::Holds(owner, row.when)) keys.push_back(key_table::HelpKeyOf(row));
    }
    return keys;
}

// The help's lines for every row, whenever it works: for `velm --help` and the documents.
template <class Rows>
std::vector<THelpKey> HelpKeysOfEveryRow(const Rows& rows) {
    std::vector<THelpKey> keys;
    for (const auto& row : rows) keys.push_back(key_table::HelpKeyOf(row));
    return keys;
}

// The reminder of the row that takes the press, whenever it shows: for a picture that
// names the key as the status bar does.
template <class Rows>
QString HintOf(const Rows& rows, QKeyCombination press) {
    for (const auto& row : rows) {
        if (key_table::Takes(row, press)) return platform::Tr(row.hint);
    }
    return {};
}

// The status bar's reminders that show now, in the rows' order.
template <class Rows, class Owner>
QStringList HintsNow(const Rows& rows, const Owner& owner) {
    QStringList hints;
    for (const auto& row : rows) {
        if (*row.hint.source && key_table::Holds(owner, row.hintWhen))
            hints << platform::Tr(row.hint);
    }
    return hints;
}
