// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/LeitnerSchedule.h"

#include "game/KnownWords.h"

#include <algorithm>
#include <limits>

namespace {

using std::chrono::hours;

constexpr hours kDay{24};
constexpr hours kSchoolDay{8};

} // namespace

int leitnerBox(std::span<const WordEncounter> encounters)
{
    // The box is the streak of right games, capped: eight in a row gives box 6.
    return std::min(rightInARow(encounters), kTopBox);
}

PracticeClock::duration restInBox(int box)
{
    if (box <= 0)
        return PracticeClock::duration::zero();
    // Box 1 rests 24 - 8 = 16 hours and box 3 rests 96 - 8 = 88 hours; boxes above kTopBox rest
    // like it.
    return kDay * (1 << (std::min(box, kTopBox) - 1)) - kSchoolDay;
}

double dueness(std::span<const WordEncounter> encounters, PracticeClock::time_point now)
{
    const auto rest = restInBox(leitnerBox(encounters));
    // Box 0 has no rest to divide by, so it counts as the most due.
    if (rest == PracticeClock::duration::zero())
        return std::numeric_limits<double>::infinity();
    const std::chrono::duration<double> waited = now - encounters.back().playedAt;
    return waited / std::chrono::duration<double>(rest);
}
