// SPDX-License-Identifier: GPL-3.0-or-later
// A teacher's settings: the shipped game when nothing is stored, what was
// set after a save and a fresh read, and no file at all until something is
// set.

#include "TestFiles.h"
#include "core/TeacherSettings.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

TEST(TeacherSettings, NothingStoredIsTheGameAsShippedAndWritesNothing)
{
    TempFolder folder;
    const QString file = QString::fromStdString(folder.path() + "Quendo.conf");
    {
        TeacherSettings settings(file);
        EXPECT_EQ(settings.startLanguage(), std::nullopt);
        EXPECT_EQ(settings.exitButton(), ExitButton::ClosesAtOnce);
        EXPECT_FALSE(settings.distinctWordsWithoutChild());
    }
    EXPECT_FALSE(QFileInfo::exists(file));
}

TEST(TeacherSettings, WhatIsSetIsReadBack)
{
    TempFolder folder;
    const QString file = QString::fromStdString(folder.path() + "Quendo.conf");
    {
        TeacherSettings settings(file);
        settings.setStartLanguage("es");
        settings.setExitButton(ExitButton::AsksFirst);
        settings.setDistinctWordsWithoutChild(true);
        // ASSERT stops the test here if saving fails, so the reads below never run against a file
        // that was not written.
        ASSERT_TRUE(settings.save());
    }
    // A second object on the same file can only get these values by reading them back from the
    // saved file, not from the first object's memory.
    TeacherSettings again(file);
    EXPECT_EQ(again.startLanguage(), "es");
    EXPECT_EQ(again.exitButton(), ExitButton::AsksFirst);
    EXPECT_TRUE(again.distinctWordsWithoutChild());

    // Putting both settings back to their defaults and saving must read back as the defaults, the
    // same as a file where nothing was ever set.
    again.setStartLanguage(std::nullopt);
    again.setExitButton(ExitButton::ClosesAtOnce);
    ASSERT_TRUE(again.save());
    TeacherSettings cleared(file);
    EXPECT_EQ(cleared.startLanguage(), std::nullopt);
    EXPECT_EQ(cleared.exitButton(), ExitButton::ClosesAtOnce);
}

TEST(TeacherSettings, AValueWrittenByHandThatMeansNothingIsTheDefault)
{
    TempFolder folder;
    // The hand-written file holds an exit button value that names no choice and a start language
    // of only blanks; both must read as their defaults instead of failing.
    const std::string file = folder.write("Quendo.conf", "[game]\nexitButton=explode\nstartLanguage=\"  \"\n");
    TeacherSettings settings(QString::fromStdString(file));
    EXPECT_EQ(settings.exitButton(), ExitButton::ClosesAtOnce);
    EXPECT_EQ(settings.startLanguage(), std::nullopt);
}

} // namespace
