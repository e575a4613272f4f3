// SPDX-License-Identifier: GPL-3.0-or-later
// The language file of a language name, and the names that name no file.

#include "lang/LanguageFileName.h"

#include <gtest/gtest.h>

namespace {

using namespace std::string_literals;

TEST(LanguageFileName, LowerCasesOnlyAToZ)
{
    const struct {
        const char* name;
        const char* file;
    } cases[] = {
        {"English", "/q/english.lng"},
        {"italiano", "/q/italiano.lng"},
        {"Fran\xC3\xA7"
         "ais",
         "/q/fran\xC3\xA7"
         "ais.lng"},
        {"ESPA\xC3\x91OL", "/q/espa\xC3\x91ol.lng"}, // Ñ stays a capital
        {"\xC9TAT", "/q/\xC9tat.lng"},
        {"", "/q/.lng"},
        {"English ", "/q/english .lng"},
        {"...", "/q/....lng"},
    };
    for (const auto& row : cases)
        EXPECT_EQ(languageFileName("/q/", row.name), row.file) << row.name;
    EXPECT_EQ(languageFileName("/q", "English"), "/q/english.lng");
}

// A typed name must not reach a file outside the program folder, nor one
// the name does not spell (a NUL would cut the path short).
TEST(LanguageFileName, NamesThatCouldLeaveTheFolderNameNoFile)
{
    for (const std::string& name : {"../english"s, "/etc/passwd"s, "a\\b"s, "."s, ".."s, "english\0x"s})
        EXPECT_EQ(languageFileName("/q/", name), std::nullopt) << name;
}

} // namespace
