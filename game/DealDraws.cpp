// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/DealDraws.h"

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
