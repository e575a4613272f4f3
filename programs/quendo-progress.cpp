// SPDX-License-Identifier: GPL-3.0-or-later
// quendo-progress: children and the record of their games, from a terminal.

#include "core/PictureNames.h"
#include "core/ProgramFolder.h"
#include "game/PictureFolder.h"
#include "records/ProgressCommand.h"

#include <QCoreApplication>
#include <iostream>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    ProgressContext context;
    context.environment = RecordsEnvironment::fromProcess();
    // The shipped words are the word keys of the names in the program folder's pictures. They are
    // handed to the progress command along with the process's records environment.
    for (const std::string& name : scanPictureFolder(programFolder()))
        context.shippedPictures.push_back(wordKey(name));
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // The progress command's own result is the exit code.
    return runProgressCommand(arguments, std::cout, std::cerr, context);
}
