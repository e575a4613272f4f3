// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/BoardRoles.h"

#include <stdexcept>

namespace {

// The single panels in design order, after the rows' panels.
constexpr BoardRole kSinglePanels[] = {BoardRole::WordLine, BoardRole::ScoreCaption, BoardRole::Score,
                                       BoardRole::WordsCaption, BoardRole::Play};
// The first panel after the three rows' panels: 31 for ten rows.
constexpr int kFirstSinglePanel = 3 * kRowCount + 1;

} // namespace

int panelNumber(BoardPanel panel)
{
    switch (panel.role) {
    case BoardRole::Tile:
        return panel.index;
    case BoardRole::Slot:
        // For example, the slot of row 3 is panel 13 and its rest panel 23.
        return kRowCount + panel.index;
    case BoardRole::Rest:
        return 2 * kRowCount + panel.index;
    default:
        break;
    }
    // A single panel's number is its position in kSinglePanels counted from 31, so Score is 33.
    int number = kFirstSinglePanel;
    for (BoardRole role : kSinglePanels) {
        if (role == panel.role)
            return number;
        ++number;
    }
    // Reached only by a value outside the enum's named roles, since the other five are all in
    // kSinglePanels.
    throw std::logic_error("a board role without a panel");
}

BoardPanel panelOfNumber(int number)
{
    if (number < 1 || number > kPanelCount)
        throw std::out_of_range("no board panel has this number");
    if (number <= kRowCount)
        return {BoardRole::Tile, number};
    if (number <= 2 * kRowCount)
        return {BoardRole::Slot, number - kRowCount};
    if (number <= 3 * kRowCount)
        return {BoardRole::Rest, number - 2 * kRowCount};
    // For example, 35 gives kSinglePanels[4], Play, with index 1.
    return {kSinglePanels[number - kFirstSinglePanel], 1};
}

std::string designName(BoardPanel panel)
{
    // For example, the slot of row 3 is "Panel13".
    return "Panel" + std::to_string(panelNumber(panel));
}
