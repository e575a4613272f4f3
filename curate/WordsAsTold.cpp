// SPDX-License-Identifier: GPL-3.0-or-later
#include "curate/WordsAsTold.h"

#include "core/PictureNames.h"
#include "curate/WordSplit.h"

#include <utility>

namespace {

QString shown(const std::string& bytes)
{
    return QString::fromStdString(bytes);
}

} // namespace

QString wordOf(const std::string& pictureName)
{
    return shown(spelledWord(pictureName));
}

QString withWords(const QString& text, const std::string& one, const std::string& other)
{
    // Different words are named plainly. "pa-ura.jpg" and "pau-ra.jpg" spell the same word, so
    // they are told apart as "pa·ura" and "pau·ra".
    if (spelledWord(one) != spelledWord(other))
        return text.arg(wordOf(one), wordOf(other));
    return text.arg(shown(withMiddleDot(splitOfName(one))), shown(withMiddleDot(splitOfName(other))));
}
