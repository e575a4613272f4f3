// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The teacher's progress view as CSV (Csv.h), for a spreadsheet.

#include "records/ProgressFigures.h"

#include <string>

// A child's page: a table of words (word, progress, games, right first
// time, wrong syllables as "GAT 2; LI 1"), an empty line, then a table of
// weeks (Monday's date, words met, known, still missed, games, minutes
// played).
std::string childProgressCsv(const ChildProgress& progress);

// The class view: a header of "child" and the words, then a line per child
// with "known", "learning" or "not met" under each word.
std::string classGridCsv(const ClassGrid& grid);
