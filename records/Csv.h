// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Comma-separated values as RFC 4180 has them: a field holding a comma, a
// quote or a line break is quoted, a quote inside it doubled, and lines end
// with CR LF. The reader also takes what spreadsheets write in practice: a
// byte order mark, LF alone, and ";" between fields (as an Italian
// spreadsheet saves them) when the first line has a ";" and no ",".

#include "core/Exceptions.h"

#include <string>
#include <string_view>
#include <vector>

// One line of fields, with its CR LF.
std::string csvLine(const std::vector<std::string>& fields);

struct CsvRecord {
    // The line the record starts on, from 1.
    int line = 0;
    std::vector<std::string> fields;
};

// The records of a text. A line with nothing on it gives a record of one
// empty field. Throws Exception for a quote that is never closed, or
// stray text after a closing quote, naming the line.
std::vector<CsvRecord> parseCsv(std::string_view text);
