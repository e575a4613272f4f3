// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// quendo-pictures writes UTF-8, whatever the locale's character set: its
// texts and the names of pictures are UTF-8 already.

#include <QString>

// A line of the report, on standard output.
void printLine(const QString& line);

// A line on standard error, after the program's name.
void printProblem(const QString& line);
