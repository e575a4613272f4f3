// SPDX-License-Identifier: GPL-3.0-or-later
// The translator reaches the application object when no root is set: the
// game's title is a published property of its application.

#include "TestFiles.h"
#include "app/QuendoApplication.h"
#include "core/ProgramVersion.h"
#include "lang/Language.h"

#include <gtest/gtest.h>

namespace {

TEST(TranslatorRoot, IsTheApplicationObjectUnlessSet)
{
    TLanguage language;
    EXPECT_EQ(language.root(), QuendoApplication::instance());
    TempFolder folder;
    QObject* reached = nullptr;
    language.setOnTranslate(
        [&reached](QObject*, QObject* component, std::string, std::string oldValue, std::string& newValue) {
            reached = component;
            newValue = oldValue; // leave the title as it was
        });
    language.setProperties({"Title"});
    language.setLanguageFile(folder.write("title.lng", "[Translations]\nTitle=Other\n"));
    language.Translate();
    EXPECT_EQ(reached, QuendoApplication::instance());
    EXPECT_EQ(QuendoApplication::instance()->title().toStdString(), applicationTitle());
}

} // namespace
