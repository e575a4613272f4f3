// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/WordLanguage.h"

#include "core/UnicodeCase.h"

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
    // This is reached only for a value outside the enumerators, and it falls back to Italian's
    // code.
    return "it";
}

std::optional<WordLanguage> languageOfCode(std::string_view code)
{
    // The comparison is exact, so "IT" or "it " match no language.
    for (WordLanguage language : kWordLanguages)
        if (languageCode(language) == code)
            return language;
    return std::nullopt;
}

std::string_view languageName(WordLanguage language)
{
    switch (language) {
    case WordLanguage::Italian:
        return "italiano";
    case WordLanguage::English:
        return "English";
    case WordLanguage::French:
        // The literal is split because a hex escape takes every following hex digit, and the next
        // 'a' would otherwise join the escape.
        return "Fran\xC3\xA7"
               "ais";
    case WordLanguage::German:
        return "Deutsch";
    case WordLanguage::Spanish:
        return "Espa\xC3\xB1ol";
    }
    return "italiano";
}

std::optional<WordLanguage> languageOfName(std::string_view name)
{
    // Both sides go through caseKey, so "ESPAÑOL" and "español" match "Español". A code such as
    // "es" matches no name.
    const std::string key = caseKey(name);
    for (WordLanguage language : kWordLanguages)
        if (caseKey(languageName(language)) == key)
            return language;
    return std::nullopt;
}

std::string_view languageCodeList()
{
    return "it, en, fr, de, es";
}
