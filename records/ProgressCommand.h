// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// quendo-progress, the record of children and their games from a terminal:
// the whole program but its main, so tests run it without a process.

#include "records/RecordsConfig.h"

#include <ostream>
#include <string>
#include <vector>

struct ProgressContext {
    RecordsEnvironment environment;
    // The word keys of the shipped pictures a child may be known by.
    std::vector<std::string> shippedPictures;
};

inline constexpr int kProgressOk = 0;
inline constexpr int kProgressFailed = 1;
inline constexpr int kProgressUsage = 2;

// Runs the command line (without the program's name). Output goes to out;
// a failure is one line on err, and the exit status says which it was.
int runProgressCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
                       const ProgressContext& context);

extern const char* const kProgressHelp;
