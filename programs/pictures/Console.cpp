// SPDX-License-Identifier: GPL-3.0-or-later
#include "programs/pictures/Console.h"

#include <cstdio>

// There is no flush, so a line may wait in stdout's buffer until exit or until the buffer fills.
void printLine(const QString& line)
{
    std::fputs(line.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
}

void printProblem(const QString& line)
{
    std::fputs(("quendo-pictures: " + line).toUtf8().constData(), stderr);
    std::fputc('\n', stderr);
}
