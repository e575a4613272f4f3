// SPDX-License-Identifier: GPL-3.0-or-later
#include "curate/WordListChanges.h"

#include <algorithm>

namespace {

bool sameNames(const std::vector<ListedWord>& a, const std::vector<ListedWord>& b)
{
    // The four-iterator std::equal also compares lengths, so a word added, removed or moved makes
    // the names differ.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const ListedWord& x, const ListedWord& y) { return x.name == y.name; });
}

bool shownAlike(const ListedWord& a, const ListedWord& b)
{
    // Thumbnails compare by cacheKey, which follows the image data rather than its pixels. A
    // picture loaded afresh with the same pixels therefore counts as changed.
    return a.caption == b.caption && a.path == b.path && a.problem == b.problem && a.detail == b.detail
        && a.pictureRead == b.pictureRead && a.thumbnail.cacheKey() == b.thumbnail.cacheKey() && a.format == b.format
        && a.convertible == b.convertible;
}

} // namespace

ListChange changeBetween(const std::vector<ListedWord>& before, const std::vector<ListedWord>& now)
{
    ListChange change;
    if (!sameNames(before, now)) {
        change.whole = true;
        return change;
    }
    // Both lists have the same length here, since their names matched one for one.
    for (std::size_t row = 0; row < now.size(); ++row) {
        if (!shownAlike(before[row], now[row]))
            change.rows.push_back(static_cast<int>(row));
    }
    return change;
}
