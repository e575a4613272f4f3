// SPDX-License-Identifier: GPL-3.0-or-later
#include "curate/HyphenationDictionary.h"

#include <hyphen.h>

#include <QString>
#include <cstdlib>
#include <fstream>

namespace {

constexpr int kSmallestMargin = 1;
// libhyphen wants this much room behind the word in its break buffer.
constexpr std::size_t kBreakBufferSlack = 5;

// The word in the pattern file's own encoding: UTF-8, or ISO 8859-1 (one
// byte a letter) for the older files. Empty when a letter has no byte there.
std::string encodedFor(const HyphenDict& dict, const std::u32string& letters)
{
    if (dict.utf8)
        return QString::fromUcs4(letters.data(), static_cast<qsizetype>(letters.size())).toStdString();
    std::string bytes;
    for (char32_t letter : letters) {
        if (letter > 0xFF)
            return {};
        bytes += static_cast<char>(letter);
    }
    return bytes;
}

} // namespace

struct HyphenationDictionary::Loaded {
    HyphenDict* dict = nullptr;
    // hnj_hyphen_free does not take a null pointer.
    ~Loaded()
    {
        if (dict != nullptr)
            hnj_hyphen_free(dict);
    }
};

HyphenationDictionary::HyphenationDictionary(const std::string& path) : loaded_(std::make_unique<Loaded>())
{
    // libhyphen reads whatever it is given and reports no reason: look first,
    // so that a missing file is named as such.
    if (!std::ifstream(path).good())
        throw EHyphenationMissing(FailureCode::HyphenationMissing, {path},
                                  "the hyphenation patterns " + path
                                      + " are missing: install the hyphen package of the language");
    loaded_->dict = hnj_hyphen_load(path.c_str());
    if (loaded_->dict == nullptr || loaded_->dict->cset[0] == '\0')
        throw EHyphenationMissing(FailureCode::HyphenationMissing, {path},
                                  "the hyphenation patterns " + path + " cannot be read");
}

HyphenationDictionary::~HyphenationDictionary() = default;

std::vector<std::size_t> HyphenationDictionary::breaks(const std::u32string& letters) const
{
    HyphenDict& dict = *loaded_->dict;
    const std::string word = encodedFor(dict, letters);
    if (word.empty())
        return {};
    std::vector<char> hyphens(word.size() + kBreakBufferSlack, '0');
    char** replacements = nullptr;
    int* positions = nullptr;
    int* cuts = nullptr;
    hnj_hyphen_hyphenate3(&dict, word.c_str(), static_cast<int>(word.size()), hyphens.data(), nullptr, &replacements,
                          &positions, &cuts, kSmallestMargin, kSmallestMargin, kSmallestMargin, kSmallestMargin);
    if (replacements != nullptr) {
        for (std::size_t i = 0; i < word.size(); ++i)
            std::free(replacements[i]);
        std::free(replacements);
        std::free(positions);
        std::free(cuts);
    }
    // The marks count letters, not bytes, in a UTF-8 file too; an odd mark
    // allows a break after its letter.
    std::vector<std::size_t> result;
    for (std::size_t i = 0; i + 1 < letters.size(); ++i)
        if ((hyphens[i] - '0') % 2 == 1)
            result.push_back(i + 1);
    return result;
}
