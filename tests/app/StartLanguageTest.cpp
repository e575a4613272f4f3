// SPDX-License-Identifier: GPL-3.0-or-later
// The language the game starts in: "--language NAME" for one start, else
// the teacher's stored choice, else the game as designed, with nothing read
// from the disk but the settings and nothing written.

#include "TestFiles.h"

#include "app/StartLanguage.h"
#include "core/TeacherSettings.h"

#include <QDirIterator>
#include <QSettings>
#include <gtest/gtest.h>

namespace {

using Arguments = std::vector<std::string>;

TEST(StartLanguage, TheOptionNamesALanguageByCodeOrByItsListName)
{
    struct Case {
        Arguments arguments;
        std::optional<WordLanguage> language;
    };
    const Case cases[] = {
        {{"--language", "es"}, WordLanguage::Spanish},
        {{"--language=de"}, WordLanguage::German},
        {{"--language", "english"}, WordLanguage::English},
        {{"--language",
          "FRAN\xC3\x87"
          "AIS"},
         WordLanguage::French},
        {{"--language", "italiano"}, WordLanguage::Italian},
        {{"-platform", "offscreen", "--language", "it", "--language", "en"}, WordLanguage::English},
    };
    for (const Case& c : cases) {
        const LanguageOption option = languageOption(c.arguments);
        EXPECT_TRUE(option.given) << c.arguments.back();
        EXPECT_EQ(option.language, c.language) << c.arguments.back();
        EXPECT_EQ(option.error, "") << c.arguments.back();
    }
}

TEST(StartLanguage, AnUnknownOrMissingNameIsAnErrorThatSaysWhatToGive)
{
    EXPECT_EQ(languageOption({"--language", "klingon"}).error,
              "unknown language \"klingon\": give one of it, en, fr, de, es");
    EXPECT_EQ(languageOption({"--language="}).error, "unknown language \"\": give one of it, en, fr, de, es");
    EXPECT_EQ(languageOption({"--language"}).error, "--language needs a language: one of it, en, fr, de, es");
    // A code is small letters only, as languageCode gives it; names are
    // matched in any case.
    EXPECT_NE(languageOption({"--language", "ES"}).error, "");
}

TEST(StartLanguage, WithoutTheOptionNothingIsGiven)
{
    for (const Arguments& arguments : {Arguments{}, Arguments{"--languages", "en"}, Arguments{"en"}}) {
        const LanguageOption option = languageOption(arguments);
        EXPECT_FALSE(option.given);
        EXPECT_EQ(option.language, std::nullopt);
        EXPECT_EQ(option.error, "");
    }
}

// The user's settings in a scratch configuration folder.
class StoredStartLanguage : public ::testing::Test {
protected:
    void SetUp() override
    {
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(config_.path()));
        // Qt keeps the folder it found first for the whole process.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(config_.path()));
    }

    QStringList filesInConfig() const
    {
        QStringList files;
        QDirIterator it(QString::fromStdString(config_.path()), QDir::Files | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
        return files;
    }

    TempFolder config_;
};

TEST_F(StoredStartLanguage, NoChoiceStoredStartsAsDesignedAndWritesNothing)
{
    EXPECT_EQ(storedStartLanguage(TeacherSettings()), std::nullopt);
    EXPECT_TRUE(filesInConfig().isEmpty()) << filesInConfig().join(' ').toStdString();
}

TEST_F(StoredStartLanguage, TheTeachersChoiceIsTheStartLanguage)
{
    {
        TeacherSettings editor;
        editor.setStartLanguage("es");
        ASSERT_TRUE(editor.save());
    }
    EXPECT_EQ(storedStartLanguage(TeacherSettings()), WordLanguage::Spanish);
    {
        TeacherSettings editor;
        editor.setStartLanguage("tlh");
        ASSERT_TRUE(editor.save());
    }
    // Written by hand into nonsense: the game starts as designed.
    EXPECT_EQ(storedStartLanguage(TeacherSettings()), std::nullopt);
}

} // namespace
