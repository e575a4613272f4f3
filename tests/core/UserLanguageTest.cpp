// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/UserLanguage.h"

#include <gtest/gtest.h>

// The first of the user's languages that the program speaks wins, Italian
// when none is one of them.
TEST(UserLanguage, FirstOfTheUsersLanguagesThatTheProgramSpeaks)
{
    const struct {
        QStringList uiLanguages;
        WordLanguage language;
    } cases[] = {
        {{"it-IT", "it"}, WordLanguage::Italian},
        {{"en-US", "en-Latn-US", "en"}, WordLanguage::English},
        {{"fr-CA"}, WordLanguage::French},
        {{"de_AT"}, WordLanguage::German},
        {{"es-419"}, WordLanguage::Spanish},
        {{"pt-BR", "pt", "es-ES", "es"}, WordLanguage::Spanish},
        {{"pt-BR", "pt"}, WordLanguage::Italian},
        {{"C"}, WordLanguage::Italian},
        {{}, WordLanguage::Italian},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.uiLanguages.join(",").toStdString());
        EXPECT_EQ(userLanguageOf(c.uiLanguages), c.language);
    }
}
