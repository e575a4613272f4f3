// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/DistinctRows.h"

#include "game/WordIdentity.h"

bool DistinctRows::take(const std::string& word)
{
    if (full() || !rests_.insert(restIdentityOf(word)).second)
        return false;
    words_.push_back(word);
    return true;
}

bool DistinctRows::full() const
{
    return words_.size() == static_cast<std::size_t>(kRowCount);
}

GameWords DistinctRows::deal(RandomSource& random) const
{
    GameWords rows;
    if (words_.empty())
        return rows;
    // Going round the words in a random order gives the first ones the
    // rows left over.
    std::vector<std::string> round = words_;
    if (rows.size() % round.size() != 0)
        shuffleInPlace(round, random);
    std::vector<std::string> dealt;
    for (std::size_t row = 0; row < rows.size(); ++row)
        dealt.push_back(round[row % round.size()]);
    shuffleInPlace(dealt, random);
    std::move(dealt.begin(), dealt.end(), rows.begin());
    return rows;
}
