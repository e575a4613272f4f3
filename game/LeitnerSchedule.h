// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// When a word the child has met should come up again: Leitner's card boxes
// (Sebastian Leitner, "So lernt man lernen", Herder, Freiburg im Breisgau,
// 1972). A word moves one box up each time it is read right first time and
// goes back to box 0 when it is missed; each box is reviewed half as
// often as the one below it.
//
// Why boxes and not SM-2 or FSRS: a game tells only whether the child's
// first drop on the row was right. SM-2 (P. Wozniak, "Optimization of
// learning", Poznan University of Technology, 1990) asks the learner to grade
// each answer from 0 to 5, which a six-year-old cannot do; FSRS (J. Ye, J. Su,
// Y. Cao, "A Stochastic Shortest Path Algorithm for Optimizing Spaced
// Repetition Scheduling", KDD 2022) fits a score of weights to a learner's
// reviews, or else uses weights fitted to adults' flashcards, while a child
// meets each word a few dozen times a year at most. Boxes need nothing but
// right or wrong, stay sensible with a few ten-word games a week at
// irregular times, and a teacher can read them: the box is the number of
// games in a row the word was read right, so box 3 and above is exactly a
// known word (KnownWords).
//
// Box 0 holds the words missed the last time they came up (a word reaches
// the first box by one right reading); there is no box for words never met,
// which come in by the planner's order of ease.

#include "game/PracticeHistory.h"

#include <span>

inline constexpr int kTopBox = 6;

// REQUIRES: encounters oldest first.
int leitnerBox(std::span<const WordEncounter> encounters);

// How long a word in box rests after its last game: none in box 0 (missed
// last time, so it comes at the next deal), then a day, two, four, ...
// doubling up to the top box. Each is a school day's hours short, so a word
// due tomorrow comes at tomorrow's play, morning or afternoon.
PracticeClock::duration restInBox(int box);

// How far a met word is through its rest at now: 1 when it is due, above 1
// when overdue; infinite in box 0. REQUIRES: encounters not empty.
double dueness(std::span<const WordEncounter> encounters, PracticeClock::time_point now);
