// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// When two picture names are the same word, and when two rows show the same
// rest, judged as the drop rule judges a row: by the word key and the rest,
// ignoring letter case. So "li-bro.jpg" and "LI-BRO.JPG" are one word,
// and "au-to.jpg" and "LET-TO.jpg" show one rest.

#include <string>
#include <string_view>

// The same text for every name of one word.
std::string wordIdentityOf(std::string_view wordFileName);

// The same text for every name whose row shows the same rest.
std::string restIdentityOf(std::string_view wordFileName);
