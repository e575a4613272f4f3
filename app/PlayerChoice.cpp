// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PlayerChoice.h"

#include "core/AsciiCase.h"

#include <algorithm>
#include <cmath>

std::vector<Child> playingOrder(std::vector<Child> children)
{
    // A stable sort with a full tie-break; only A-Z are lowered, so "Anna" with id 1 and "anna"
    // with id 2 compare equal by name, and id 1 goes first.
    std::stable_sort(children.begin(), children.end(), [](const Child& a, const Child& b) {
        const std::string left = toLowerAscii(a.name);
        const std::string right = toLowerAscii(b.name);
        return left != right ? left < right : a.id < b.id;
    });
    return children;
}

PlayerChoice::PlayerChoice(std::vector<Child> children) : children_(playingOrder(std::move(children)))
{
    const int count = static_cast<int>(children_.size());
    // The square root rounded up: 5 children give 3 columns and 2 rows, while none still gives 1
    // column, so the divisions below never divide by zero.
    columns_ = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count)))));
    // With no children the focus is -1, so move and chooseFocused do nothing.
    focus_ = count > 0 ? 0 : -1;
}

int PlayerChoice::rows() const
{
    const int count = static_cast<int>(children_.size());
    // Division rounded up: (5 + 3 - 1) / 3 = 2 rows.
    return (count + columns_ - 1) / columns_;
}

bool PlayerChoice::move(FocusMove direction)
{
    if (focus_ < 0)
        return false;
    const int count = static_cast<int>(children_.size());
    const int column = focus_ % columns_;
    int next = focus_;
    switch (direction) {
    case FocusMove::Left:
        next = column > 0 ? focus_ - 1 : focus_;
        break;
    case FocusMove::Right:
        // Right stops at the end of a row and at the last child, even in a short last row.
        next = column + 1 < columns_ && focus_ + 1 < count ? focus_ + 1 : focus_;
        break;
    case FocusMove::Up:
        next = focus_ >= columns_ ? focus_ - columns_ : focus_;
        break;
    case FocusMove::Down:
        // Into a short last row: the last picture, not past it.
        if (focus_ / columns_ + 1 < rows())
            next = std::min(focus_ + columns_, count - 1);
        break;
    }
    // At an edge the focus stays where it is and the result is false.
    const bool moved = next != focus_;
    focus_ = next;
    return moved;
}

void PlayerChoice::setFocus(int index)
{
    // An index out of range is ignored and the focus stays.
    if (index >= 0 && index < static_cast<int>(children_.size()))
        focus_ = index;
}

void PlayerChoice::choose(int index)
{
    // An out-of-range index, including the -1 that chooseFocused passes when there are no
    // children, leaves both the focus and the choice unchanged.
    if (index < 0 || index >= static_cast<int>(children_.size()))
        return;
    focus_ = index;
    // A copy of the child is kept as the choice.
    chosen_ = children_[static_cast<std::size_t>(index)];
}

int PlayerChoice::indexOf(const std::string& childId) const
{
    // A linear search; with two equal ids, the first one in playing order wins.
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i].id == childId)
            return static_cast<int>(i);
    return -1;
}
