// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The deal's random numbers, behind a seam so that tests can fix the draws.

#include <random>
#include <utility>
#include <vector>

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Seeds the generator from the clock; the deal does this twice.
    virtual void seedFromClock() = 0;
    // A uniformly drawn integer r with 0 <= r < n. REQUIRES: n > 0.
    virtual int below(int n) = 0;
};

// The program's generator, seeded from the clock's time of day.
class ClockRandomSource : public RandomSource {
public:
    void seedFromClock() override;
    int below(int n) override;

private:
    std::mt19937 generator_;
};

// Puts items into a uniformly random order (Fisher and Yates), drawing from
// random.
template <typename Item> void shuffleInPlace(std::vector<Item>& items, RandomSource& random)
{
    for (std::size_t i = items.size(); i > 1; --i)
        std::swap(items[i - 1], items[static_cast<std::size_t>(random.below(static_cast<int>(i)))]);
}
