// SPDX-License-Identifier: GPL-3.0-or-later
// The languages shipped in data/: every listed name finds its file, every
// file translates the five captions, and italiano gives back the design.

#include "core/Text.h"
#include "lang/IniFile.h"
#include "lang/LanguageFileName.h"
#include "lang/LanguageList.h"

#include <gtest/gtest.h>

#include <QFileInfo>

namespace {

// QUENDO_SOURCE_DIR is a string macro pasted onto the literal, so the folder path ends in a slash
// and file names are appended to it directly.
const std::string kDataFolder = QUENDO_SOURCE_DIR "/data/";
// The same five keys are read from the Translations section of every shipped language file.
const char* const kEntries[] = {"Principale.Esci.Caption", "Principale.Panel32.Caption", "Principale.Panel34.Caption",
                                "Principale.Panel35.Caption", "Principale.Caption"};

TEST(ShippedLanguages, ListNamesFiveLanguages)
{
    // The literal is split after the escape because a hex escape goes on through every hex digit,
    // and the following 'a' would otherwise be taken into it. The order of the list matters, with
    // italiano first.
    EXPECT_EQ(readLanguageList(kDataFolder + "lingue.txt"),
              (std::vector<std::string>{"italiano", "English",
                                        "Fran\xC3\xA7"
                                        "ais",
                                        "Deutsch", "Espa\xC3\xB1ol"}));
}

TEST(ShippedLanguages, EveryListedLanguageTranslatesTheFiveCaptions)
{
    // Each check in this loop is an ASSERT, so the first name without a file stops the whole loop.
    for (const std::string& name : readLanguageList(kDataFolder + "lingue.txt")) {
        const auto fileName = languageFileName(kDataFolder, name);
        ASSERT_TRUE(fileName) << name;
        ASSERT_TRUE(QFileInfo::exists(QString::fromUtf8(*fileName))) << *fileName;
        const IniFile file(*fileName);
        for (const char* entry : kEntries) {
            // With a default of "", a missing key and an empty value both fail the next check.
            const std::string value = file.readString("Translations", entry, "");
            EXPECT_FALSE(value.empty()) << *fileName << ": " << entry;
            // Shown as written: valid UTF-8, so nothing falls back to Windows-1252.
            EXPECT_EQ(displayText(value).toUtf8().toStdString(), value) << *fileName << ": " << entry;
        }
        // The window caption must be the same in every file, so no language changes it.
        EXPECT_EQ(file.readString("Translations", "Principale.Caption", ""), "Quendo 1.0  https://quendo.example.org")
            << *fileName;
    }
}

TEST(ShippedLanguages, ItalianoGivesBackTheDesignTexts)
{
    // These are the design captions: TranslatorTest expects ESCI and GIOCA on properties that no
    // entry has reached.
    const IniFile italiano(kDataFolder + "italiano.lng");
    EXPECT_EQ(italiano.readString("Translations", "Principale.Esci.Caption", ""), "ESCI");
    EXPECT_EQ(italiano.readString("Translations", "Principale.Panel32.Caption", ""), "HAI TROVATO");
    EXPECT_EQ(italiano.readString("Translations", "Principale.Panel34.Caption", ""), "PAROLE");
    EXPECT_EQ(italiano.readString("Translations", "Principale.Panel35.Caption", ""), "GIOCA");
}

} // namespace
