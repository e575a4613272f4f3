// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What changed in a list of words between two listings, so the editor draws
// again only what it must: the whole list when its words are others, else
// the rows whose word shows differently.

#include "curate/WordList.h"

#include <vector>

struct ListChange {
    bool whole = false; // other words, or in another order
    std::vector<int> rows;
};

ListChange changeBetween(const std::vector<ListedWord>& before, const std::vector<ListedWord>& now);
