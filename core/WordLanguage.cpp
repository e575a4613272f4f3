// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/WordLanguage.h"

std::string_view languageCode(WordLanguage language)
{
    switch (language) {
    case WordLanguage::Italian:
        return "it";
    case WordLanguage::English:
        return "en";
    case WordLanguage::French:
        return "fr";
    case WordLanguage::German:
        return "de";
    case WordLanguage::Spanish:
        return "es";
    }
    return "it";
}

std::optional<WordLanguage> languageOfCode(std::string_view code)
{
    for (WordLanguage language : kWordLanguages)
        if (languageCode(language) == code)
            return language;
    return std::nullopt;
}

std::string_view languageCodeList()
{
    return "it, en, fr, de, es";
}
