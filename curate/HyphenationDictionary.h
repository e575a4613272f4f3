// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A hyphenation pattern file of libhyphen (Debian's hyphen-* packages), read
// once and asked where a word may break. The patterns are made for breaking
// lines, not for syllables: the rules that make syllables of their breaks
// are in SyllableSplitter.

#include "core/Exceptions.h"

#include <memory>
#include <string>
#include <vector>

// A pattern file that is missing or cannot be read; what() names it.
class EHyphenationMissing : public Exception {
public:
    using Exception::Exception;
};

class HyphenationDictionary {
public:
    // Throws EHyphenationMissing when path is no readable pattern file.
    explicit HyphenationDictionary(const std::string& path);
    ~HyphenationDictionary();
    HyphenationDictionary(const HyphenationDictionary&) = delete;
    HyphenationDictionary& operator=(const HyphenationDictionary&) = delete;

    // The breaks the patterns allow in a word of small letters, at the
    // smallest margins (one letter either side): each the number of letters
    // before it, ascending. None for a letter the pattern file's character
    // set cannot spell.
    std::vector<std::size_t> breaks(const std::u32string& letters) const;

private:
    struct Loaded;
    std::unique_ptr<Loaded> loaded_;
};
