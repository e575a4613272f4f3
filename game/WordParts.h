// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Taking a word's file name apart. A picture's name spells its word:
// first syllable, "-", the rest, ".jpg". Names that break the convention
// still get parts (useless ones), never an error.
//
// Everything is byte for byte and case-sensitive, except that the extension
// is ".jpg" in any letter case, as cameras write ".JPG". Texts of any
// length are split at the true first occurrence of their separator.

#include "core/PictureNames.h"

#include <string>
#include <string_view>

// The text in front of the first occurrence of t; all of s when t is absent.
std::string textBefore(std::string_view s, std::string_view t);
// The text behind the first occurrence of t; empty when t is absent.
std::string textAfter(std::string_view s, std::string_view t);

// The tile's text: everything before the first "-".
std::string firstSyllableOf(std::string_view wordFileName);
// The rest panel's text: after the first "-", up to the first ".jpg" there,
// in any letter case.
std::string restOf(std::string_view wordFileName);
