// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StartLanguage.h"

#include "core/TeacherSettings.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

constexpr std::string_view kOption = "--language";

std::string unknownLanguage(std::string_view name)
{
    return "unknown language \"" + std::string(name) + "\": give one of " + std::string(languageCodeList());
}

} // namespace

std::optional<WordLanguage> wordLanguageNamed(std::string_view name)
{
    // A code is tried before a name.
    if (const auto language = languageOfCode(name))
        return language;
    return languageOfName(name);
}

LanguageOption languageOption(const std::vector<std::string>& arguments)
{
    LanguageOption option;
    // Each occurrence overwrites every field, so the last one counts: "--language it --language
    // xx" ends as UnknownLanguage with name "xx".
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        std::optional<std::string_view> name;
        if (argument == kOption) {
            option.given = true;
            // A trailing "--language" has no name and becomes NoLanguage; the ++i skips the value
            // so it is not read again as an argument.
            if (i + 1 < arguments.size())
                name = arguments[++i];
        } else if (argument.starts_with(kOption) && argument.substr(kOption.size()).starts_with('=')) {
            option.given = true;
            name = argument.substr(kOption.size() + 1);
        } else {
            continue;
        }
        // All four fields are rewritten, so an earlier mistake does not survive a later valid
        // option.
        option.language = name ? wordLanguageNamed(*name) : std::nullopt;
        option.name = name ? std::string(*name) : std::string();
        if (!name) {
            option.mistake = LanguageOption::Mistake::NoLanguage;
            option.error = "--language needs a language: one of " + std::string(languageCodeList());
        } else if (!option.language) {
            option.mistake = LanguageOption::Mistake::UnknownLanguage;
            option.error = unknownLanguage(*name);
        } else {
            option.mistake = LanguageOption::Mistake::None;
            option.error.clear();
        }
    }
    return option;
}

QString languageOptionMistake(const LanguageOption& option)
{
    const QString codes = QString::fromStdString(std::string(languageCodeList()));
    switch (option.mistake) {
    case LanguageOption::Mistake::NoLanguage:
        return QCoreApplication::translate("StartLanguage", "--language vuole una lingua: una tra %1").arg(codes);
    case LanguageOption::Mistake::UnknownLanguage:
        return QCoreApplication::translate("StartLanguage", "lingua sconosciuta «%1»: scegline una tra %2")
            .arg(QString::fromStdString(option.name), codes);
    case LanguageOption::Mistake::None:
        break;
    }
    // With no mistake the message is empty.
    return {};
}

std::optional<WordLanguage> storedStartLanguage(const TeacherSettings& settings)
{
    const std::optional<std::string> stored = settings.startLanguage();
    // Nothing stored is silent; only a stored text that names no language is reported.
    if (!stored)
        return std::nullopt;
    const std::optional<WordLanguage> language = wordLanguageNamed(*stored);
    if (!language)
        std::fprintf(stderr, "quendo: the start language \"%s\" in the settings is none of %s; starting as designed\n",
                     stored->c_str(), std::string(languageCodeList()).c_str());
    return language;
}
