// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/DealDraws.h"

#include "game/DistinctRows.h"

#include <numeric>

GameWords drawGameWords(const std::vector<std::string>& catalogue, RandomSource& random)
{
    GameWords words;
    if (catalogue.empty())
        return words;
    const int size = static_cast<int>(catalogue.size());
    std::array<int, kRowCount> indices{};
    for (int& index : indices)
        index = random.below(size);
    for (std::size_t k = 0; k < words.size(); ++k)
        words[k] = catalogue.at(static_cast<std::size_t>(indices[k]));
    return words;
}

GameWords drawDistinctGameWords(const std::vector<std::string>& catalogue, RandomSource& random)
{
    // A partial shuffle of the indices: the names drawn so far stand in
    // front, the ones still to draw from behind them.
    std::vector<std::size_t> order(catalogue.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    DistinctRows rows;
    for (std::size_t drawn = 0; drawn < order.size() && !rows.full(); ++drawn) {
        const int left = static_cast<int>(order.size() - drawn);
        std::swap(order[drawn], order[drawn + static_cast<std::size_t>(random.below(left))]);
        rows.take(catalogue[order[drawn]]);
    }
    return rows.deal(random);
}
