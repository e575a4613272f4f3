// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// When a child knows a word: it was read right first time in each of the
// last three games where it came up. The deal and the teacher's view of a
// child's progress both judge by these functions, so they never disagree.

#include "game/PracticeHistory.h"

#include <span>

inline constexpr int kGamesToKnowAWord = 3;

enum class WordProgress {
    NotMet,   // never dealt to the child
    Learning, // dealt, not known (yet, or any more)
    Known,
};

// How many games in a row, counting back from the latest, the word was read
// right first time. REQUIRES: encounters oldest first.
int rightInARow(std::span<const WordEncounter> encounters);

bool isKnown(std::span<const WordEncounter> encounters);

WordProgress progressOf(std::span<const WordEncounter> encounters);
