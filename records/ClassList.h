// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A class list as a teacher saves it from a spreadsheet: one child a line,
// the first name first and, if wanted, the word of the child's picture
// second. A first line that names its columns ("name", "nome", ...;
// "picture", "immagine" for the picture's column) is a header. Blank lines
// are passed over; a name given twice is taken once.

#include <string>
#include <string_view>
#include <vector>

struct ClassListEntry {
    int line = 0;
    std::string name;
    // As typed; empty when the list gives none.
    std::string picture;
};

struct ClassListSkip {
    int line = 0;
    std::string text;
    std::string reason;
};

struct ClassList {
    std::vector<ClassListEntry> entries;
    std::vector<ClassListSkip> skipped;
};

// Throws Exception for a line that is no CSV (a quote never closed).
ClassList readClassList(std::string_view bytes);
