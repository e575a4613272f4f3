// SPDX-License-Identifier: GPL-3.0-or-later
// The word-part operations, letter case and the drop rule on arbitrary
// names, checked against the relations that hold for every input.

#include "core/AsciiCase.h"
#include "core/UnicodeCase.h"
#include "game/DropRule.h"
#include "game/LetterCase.h"
#include "game/WordParts.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

bool startsWith(std::string_view s, std::string_view prefix)
{
    return s.substr(0, prefix.size()) == prefix;
}
bool endsWith(std::string_view s, std::string_view suffix)
{
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

} // namespace

// Input: a separator up to the first NUL byte, then the text; without a NUL
// the whole input is a word file name.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto nul = input.find('\0');
    const std::string_view separator = nul == std::string_view::npos ? "-" : input.substr(0, nul);
    const std::string_view s = nul == std::string_view::npos ? input : input.substr(nul + 1);

    const std::string before = textBefore(s, separator);
    const std::string after = textAfter(s, separator);
    require(startsWith(s, before));
    require(endsWith(s, after));
    if (!separator.empty() && s.find(separator) != std::string_view::npos)
        require(before.size() + separator.size() + after.size() == s.size());

    const std::string first = firstSyllableOf(s);
    const std::string rest = restOf(s);
    const std::string key = wordKey(s);
    require(startsWith(s, first));
    require(key.size() == (s.size() > 4 ? s.size() - 4 : 0));
    require(s.find(rest) != std::string_view::npos);

    const std::string upper = toUpperAscii(s);
    const std::string lower = toLowerAscii(s);
    require(upper.size() == s.size() && lower.size() == s.size());
    require(toUpperAscii(lower) == upper);

    // The board's case changes letters one character for one and keeps
    // every text's case key, valid UTF-8 or not.
    const std::string shownUpper = applyLetterCaseRule(s, true);
    const std::string shownLower = applyLetterCaseRule(s, false);
    require(caseKey(shownUpper) == caseKey(s) && caseKey(shownLower) == caseKey(s));
    require(caseKey(applyLetterCaseRule(shownLower, true)) == caseKey(s));

    // A name's own parts complete its row whenever it holds a "-" before
    // ".jpg" and no other ".jpg" (in any letter case).
    const bool completes = dropCompletesRow(first, rest, s);
    if (endsWith(lower, ".jpg") && s.find('-') != std::string_view::npos && lower.find(".jpg") == s.size() - 4)
        require(completes);
    // What the board shows of a completable row completes it in both cases.
    if (completes)
        for (const bool upperChosen : {true, false})
            require(
                dropCompletesRow(applyLetterCaseRule(first, upperChosen), applyLetterCaseRule(rest, upperChosen), s));
    return 0;
}
