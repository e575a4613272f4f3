// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The deal's random numbers, behind a seam so that tests can fix the draws.

#include <random>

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
