// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The failures of the floors below, said in the user's language: each code
// has its sentence here, and the details only fill it in (names, sizes), so
// no English reason lands inside a translated sentence.

#include "core/Exceptions.h"
#include "core/WordSpelling.h"

#include <QCoreApplication>
#include <QString>
#include <exception>
#include <string>
#include <vector>

class FailureText {
    Q_DECLARE_TR_FUNCTIONS(FailureText)

public:
    static QString of(const Failure& failure);
    // An Exception by its code; any other failure, or one without a code
    // this tool has a sentence for, as an unexpected error with its own text.
    static QString of(const std::exception& error);
    // A word refused by the word rule (core/WordSpelling.h), the rule after it.
    static QString ofWord(const std::string& word, const WordProblem& problem);
    // What errno means, for a teacher.
    static QString ofSystemError(int systemError);
    // A word or a name in the language's quotation marks.
    static QString quoted(const QString& text);
    // A character as a reader can see it: invisible ones by their code point.
    static QString visible(const std::string& character);
};
