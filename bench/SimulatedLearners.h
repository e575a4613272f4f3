// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Two simulated children learning to read the first syllables of words, for
// the learner simulation. Neither is fitted to real children: they are two
// different, plausible accounts of learning and forgetting, so that a
// comparison of deals does not hang on one of them. Time is in days.
//
// SyllableSkill: the child learns syllables, not words, so what it learns on
// "ca-sa" helps on "ca-ne". Skill a (0 ... 1) per syllable grows with each
// completed row, by a learning rate alpha scaled down for longer syllables
// (2 / letters, at most 1), and half as much when the child did not read
// the syllable but was shown it (a wrong drop, or a lucky guess). Memory
// fades as R = 2^(-t / H), t the days since the syllable was last practised;
// the half-life H starts at H0 and grows after a right reading by a factor
// 1 + gamma (1 - R), so that reading a half-forgotten syllable strengthens
// it more than reading a fresh one (the spacing effect); a miss halves it,
// down to H0. Similar syllables on the board interfere with a syllable not
// yet sure: each other tile of the same length differing in one letter, or
// one letter longer or shorter and otherwise equal (CA and CO, GAT and GAL,
// CA and CAR), adds c to the confusion, at most a half. With s = a R, the
// chance of reading is s (1 - confusion (1 - s)): a mastered syllable is
// not confused.
//   alpha  U[0.20, 0.40]   H0     U[1, 3] days
//   gamma  U[2, 4]         c      U[0.05, 0.15]
//
// WordMemory: the child learns each word on its own, all or none (G. H.
// Bower, "Application of a model to paired-associate learning",
// Psychometrika, 1961): a word not yet learned is never read, and each
// completed row teaches it with chance lambda times the word's own ease e
// for this child.
// A learned word fades along a power curve, R = (1 + t / tau)^-psi (J. T.
// Wixted and E. B. Ebbesen, "On the form of forgetting", Psychological
// Science, 1991), tau growing by 1 + gamma (1 - R) after a right reading
// and halved, down to tau0, after a miss. Chance of reading: R once learned.
//   lambda U[0.20, 0.40]   e      U[0.5, 1.5] per word
//   tau0   U[0.5, 2] days  psi    U[0.5, 1.0]   gamma U[2, 4]
//
// Each child's parameters are drawn once, from the ranges above, by a seeded
// generator; the same child then plays every deal compared.

#include <memory>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

class SimulatedChild {
public:
    virtual ~SimulatedChild() = default;
    // The chance that the child reads the first syllable of word right at
    // day now, with boardSyllables on the board's tiles (upper case).
    virtual double readingChance(const std::string& word, const std::vector<std::string>& boardSyllables,
                                 double now) const = 0;
    // The word's row was completed at day now; read says whether the child
    // read it rather than guessed or was corrected.
    virtual void practise(const std::string& word, bool read, double now, std::mt19937& random) = 0;
};

enum class LearnerModel {
    SyllableSkill,
    WordMemory
};

const char* nameOf(LearnerModel model);

// A new child of the model, its parameters drawn from parameters.
std::unique_ptr<SimulatedChild> makeChild(LearnerModel model, std::mt19937& parameters);
