// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A random source that gives the same long sequence for the same seed and
// ignores the clock, for tests and simulations that run many deals.

#include "game/RandomSource.h"

#include <random>

class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(unsigned seed) : generator_(seed) {}

    void seedFromClock() override {}
    int below(int n) override { return std::uniform_int_distribution<int>(0, n - 1)(generator_); }

private:
    std::mt19937 generator_;
};
