// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/KnownWords.h"

#include <algorithm>

int rightInARow(std::span<const WordEncounter> encounters)
{
    // Counts back from the newest game to the first miss: right, miss, right, right gives 2; all
    // right gives their count; no games gives 0.
    const auto firstMiss = std::find_if(encounters.rbegin(), encounters.rend(),
                                        [](const WordEncounter& game) { return !game.rightFirstTime; });
    return static_cast<int>(firstMiss - encounters.rbegin());
}

bool isKnown(std::span<const WordEncounter> encounters)
{
    return rightInARow(encounters) >= kGamesToKnowAWord;
}

WordProgress progressOf(std::span<const WordEncounter> encounters)
{
    if (encounters.empty())
        return WordProgress::NotMet;
    // A known word that is missed once drops back to Learning.
    return isKnown(encounters) ? WordProgress::Known : WordProgress::Learning;
}
