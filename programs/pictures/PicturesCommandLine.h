// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// quendo-pictures' command line: a command, its operands and the options
// it takes. A wrong one is told in one sentence, in the user's language,
// with the way to the help after it.

#include "core/WordLanguage.h"

#include <QCoreApplication>
#include <QString>
#include <optional>
#include <string>
#include <vector>

enum class PicturesCommand {
    Help,
    Check,
    Add,
    Bmp
};

struct PicturesArguments {
    PicturesCommand command = PicturesCommand::Help;
    std::vector<std::string> operands;
    std::optional<std::string> folder;
    std::optional<WordLanguage> language;
    bool replace = false;
    bool all = false;
};

// The arguments, or what is wrong with them.
struct ParsedCommandLine {
    std::optional<PicturesArguments> arguments;
    QString problem; // one line, ending with the way to the help
};

class PicturesCommandLine {
    Q_DECLARE_TR_FUNCTIONS(PicturesCommandLine)

public:
    // args: the program's arguments after its name.
    static ParsedCommandLine parse(const std::vector<std::string>& args);
};
