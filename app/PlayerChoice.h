// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Who plays, as the "Chi gioca?" screen asks it: the children in the order
// they are shown (by name, as a class list reads), laid out in a grid, the
// one the keyboard stands on and the one chosen. The first child has the
// focus; the arrows move it across the grid and stop at its edges, so a
// child who holds an arrow down lands on the last picture, not back at the
// first.

#include "records/RecordEvent.h"

#include <optional>
#include <string>
#include <vector>

enum class FocusMove {
    Left,
    Right,
    Up,
    Down
};

class PlayerChoice {
public:
    explicit PlayerChoice(std::vector<Child> children);

    const std::vector<Child>& children() const { return children_; }
    bool empty() const { return children_.empty(); }
    // Pictures a row: about as many columns as rows, wider than tall.
    int columns() const { return columns_; }
    int rows() const;

    // The child the keyboard stands on; -1 when there are none.
    int focus() const { return focus_; }
    // Whether the focus moved.
    bool move(FocusMove direction);
    void setFocus(int index);

    // The child at index, or the focused one, plays.
    void choose(int index);
    void chooseFocused() { choose(focus_); }
    const std::optional<Child>& chosen() const { return chosen_; }

    // The index of the child with this id, or -1.
    int indexOf(const std::string& childId) const;

private:
    std::vector<Child> children_;
    int columns_ = 1;
    int focus_ = -1;
    std::optional<Child> chosen_;
};

// The children in the order the screen shows them: by name ignoring the
// case of A-Z, then by id so that two children of one name keep a fixed
// order.
std::vector<Child> playingOrder(std::vector<Child> children);
