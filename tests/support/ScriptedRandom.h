// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A random source that returns prepared numbers in order and records the
// bounds it was asked for, so that tests fix the deal.

#include "game/RandomSource.h"

#include <stdexcept>
#include <vector>

class ScriptedRandom : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<int> values) : values_(std::move(values)) {}

    void seedFromClock() override { ++seedings_; }

    int below(int n) override
    {
        if (next_ >= values_.size())
            throw std::logic_error("ScriptedRandom: more draws than prepared");
        bounds_.push_back(n);
        const int value = values_[next_++];
        if (value < 0 || value >= n)
            throw std::logic_error("ScriptedRandom: prepared value out of range");
        return value;
    }

    // Replaces what is left to draw.
    void prepare(std::vector<int> values)
    {
        values_ = std::move(values);
        next_ = 0;
    }

    const std::vector<int>& bounds() const { return bounds_; }
    int seedings() const { return seedings_; }

private:
    std::vector<int> values_;
    std::size_t next_ = 0;
    std::vector<int> bounds_;
    int seedings_ = 0;
};
