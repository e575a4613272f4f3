// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/WordSpelling.h"

#include "core/PictureNames.h"
#include "core/Trim.h"

#include <QString>

namespace {

// The straight apostrophe and the typographic one that phones and word
// processors put in its place.
constexpr char32_t kApostrophe = U'\'';
constexpr char32_t kRightQuotation = U'\u2019';

bool isSeparator(char32_t c)
{
    // Only the space and the hyphen separate parts. Other blanks, such as a tab, are refused as
    // characters.
    return c == U' ' || c == U'-';
}

bool isMark(char32_t c)
{
    const QChar::Category category = QChar::category(c);
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining
        || category == QChar::Mark_Enclosing;
}

std::string utf8Of(char32_t c)
{
    // fromUcs4 builds a one-character QString, and toStdString gives its UTF-8 bytes for the
    // problem's details.
    return QString::fromUcs4(&c, 1).toStdString();
}

} // namespace

std::string_view typedWord(std::string_view typed)
{
    std::string_view word = trim(typed);
    if (matchesPicturePattern(word))
        word = trim(word.substr(0, word.size() - kPictureExtension.size()));
    return word;
}

std::optional<WordProblem> wordProblem(std::string_view word)
{
    if (word.empty())
        return WordProblem{FailureCode::WordEmpty, {}};
    // Decoding to code points lets each character outside ASCII be judged as one character.
    const QList<uint> characters = QString::fromUtf8(word.data(), static_cast<qsizetype>(word.size())).toUcs4();
    bool anyLetter = false;
    bool afterLetter = false; // where a mark may follow
    for (const uint code : characters) {
        const auto c = static_cast<char32_t>(code);
        const bool letter = QChar::isLetter(c);
        if (!letter && !(afterLetter && isMark(c)) && !isSeparator(c) && c != kApostrophe && c != kRightQuotation)
            return WordProblem{FailureCode::WordCharacter, utf8Of(c)};
        anyLetter = anyLetter || letter;
        // afterLetter stays true through a run of marks, so a letter may carry several marks. A
        // mark at the start or after a separator or apostrophe is refused.
        afterLetter = letter || (afterLetter && isMark(c));
    }
    // Character errors are found first, so "1-" reports "1" and not the hyphen at the edge.
    if (!anyLetter)
        return WordProblem{FailureCode::WordWithoutLetter, {}};
    // A letter was found, so characters is not empty and front and back are valid.
    const auto first = static_cast<char32_t>(characters.front());
    const auto last = static_cast<char32_t>(characters.back());
    if (isSeparator(first))
        return WordProblem{FailureCode::WordEdgeSeparator, utf8Of(first)};
    if (isSeparator(last))
        return WordProblem{FailureCode::WordEdgeSeparator, utf8Of(last)};
    // Each neighbouring pair is checked. "a - b" fails on " -", and both characters are reported.
    for (qsizetype i = 1; i < characters.size(); ++i)
        if (isSeparator(characters[i - 1]) && isSeparator(characters[i]))
            return WordProblem{FailureCode::WordDoubleSeparator,
                               utf8Of(characters[i - 1]) + utf8Of(static_cast<char32_t>(characters[i]))};
    return std::nullopt;
}
