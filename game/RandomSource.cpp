// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/RandomSource.h"

#include <chrono>

void ClockRandomSource::seedFromClock()
{
    // The time of day in nanoseconds: two seedings within one deal, a few
    // milliseconds apart, still start different sequences.
    using namespace std::chrono;
    const auto sinceMidnight = system_clock::now().time_since_epoch() % days(1);
    generator_.seed(static_cast<std::mt19937::result_type>(duration_cast<nanoseconds>(sinceMidnight).count()));
}

int ClockRandomSource::below(int n)
{
    return std::uniform_int_distribution<int>(0, n - 1)(generator_);
}
