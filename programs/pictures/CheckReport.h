// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What quendo-pictures check prints: by default a short summary of each
// folder, its problems first and sorted by name, then what the game deals;
// with --all, the whole table in the game's order. The reasons are the
// user's language's, from the check's codes (FailureText).

#include "curate/CatalogueCheck.h"

#include <QCoreApplication>
#include <QLocale>
#include <string>

struct CheckedFolders {
    std::string program;  // the program folder's picture folder
    std::string personal; // empty when there is none
};

class CheckReport {
    Q_DECLARE_TR_FUNCTIONS(CheckReport)

public:
    // locale: the user's language, which sorts the names.
    static void printSummary(const CatalogueReport& report, const CheckedFolders& folders, const QLocale& locale);
    static void printTable(const CatalogueReport& report, const CheckedFolders& folders);
};
