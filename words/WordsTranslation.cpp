// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/WordsTranslation.h"

namespace {

constexpr const char* kEnglish = ":/i18n/quendo-words_en.qm";

} // namespace

std::unique_ptr<QTranslator> wordsTranslation(const QLocale& locale)
{
    if (locale.language() == QLocale::Italian)
        return nullptr;
    auto english = std::make_unique<QTranslator>();
    if (!english->load(kEnglish))
        return nullptr;
    return english;
}
