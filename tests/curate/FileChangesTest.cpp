// SPDX-License-Identifier: GPL-3.0-or-later
// A change undone or redone is all or nothing: a file written since refuses
// it untouched, and a failure half-way puts back what had changed.

#include "FileSizeLimit.h"
#include "TestFiles.h"
#include "curate/EditHistory.h"
#include "curate/EditTexts.h"
#include "curate/FileChanges.h"

#include <QFile>
#include <cerrno>
#include <gtest/gtest.h>

namespace {

class FileChangesTest : public ::testing::Test {
protected:
    // A word renamed from ca-ne.jpg to can-e.jpg, as its snapshot notes it.
    std::vector<FileChange> renamed() const
    {
        const std::string from = folder.write("ca-ne.jpg", "dog");
        const std::string to = folder.path() + "can-e.jpg";
        const FileSnapshot snapshot({from, to});
        QFile::rename(QString::fromStdString(from), QString::fromStdString(to));
        return snapshot.changes();
    }

    bool exists(const std::string& name) const { return QFile::exists(QString::fromStdString(folder.path() + name)); }

    TempFolder folder;
};

TEST_F(FileChangesTest, ARenameIsUndoneAndRedone)
{
    const std::vector<FileChange> changes = renamed();
    ASSERT_EQ(changes.size(), 2u);
    applyChanges(changes, ChangeDirection::Undo);
    EXPECT_EQ(readFile(folder.path() + "ca-ne.jpg"), "dog");
    EXPECT_FALSE(exists("can-e.jpg"));
    applyChanges(changes, ChangeDirection::Redo);
    EXPECT_FALSE(exists("ca-ne.jpg"));
    EXPECT_EQ(readFile(folder.path() + "can-e.jpg"), "dog");
}

TEST_F(FileChangesTest, AFileWrittenSinceRefusesTheUndoUntouched)
{
    const std::vector<FileChange> changes = renamed();
    folder.write("ca-ne.jpg", "another dog");
    EXPECT_THROW(applyChanges(changes, ChangeDirection::Undo), EFileChanged);
    EXPECT_EQ(readFile(folder.path() + "ca-ne.jpg"), "another dog");
    EXPECT_EQ(readFile(folder.path() + "can-e.jpg"), "dog");
}

TEST_F(FileChangesTest, AFailureHalfWayPutsBackWhatHadChanged)
{
    std::vector<FileChange> changes = renamed();
    applyChanges(changes, ChangeDirection::Undo);
    // A last file that cannot be written: its folder is a file.
    const std::string blocker = folder.write("occupied", "a file, not a folder");
    changes.push_back({blocker + "/lu-na.jpg", std::nullopt, QByteArray("moon")});
    EXPECT_THROW(applyChanges(changes, ChangeDirection::Redo), Exception);
    EXPECT_EQ(readFile(folder.path() + "ca-ne.jpg"), "dog");
    EXPECT_FALSE(exists("can-e.jpg"));
    EXPECT_EQ(readFile(blocker), "a file, not a folder");
}

// A failure half-way whose putting back fails too is told as such, naming
// what was left as the change made it, never as a change that left nothing.
TEST_F(FileChangesTest, AFileThatCannotBePutBackIsNamed)
{
    const std::string small(100, 's');
    const std::string large(5000, 'L');
    const std::string first = folder.path() + "ca-ne.jpg";
    folder.write("ca-ne.jpg", large);
    const std::string second = folder.write("ca-ne.wav", small);
    // Undone, the first file gets its small content back and the second its
    // large one, which does not fit; the first cannot take its large one back.
    const std::vector<FileChange> changes = {
        {first, QByteArray::fromStdString(small), QByteArray::fromStdString(large)},
        {second, QByteArray::fromStdString(large), QByteArray::fromStdString(small)}};
    try {
        const FileSizeLimit limit(1000);
        applyChanges(changes, ChangeDirection::Undo);
        FAIL() << "the undo went through";
    } catch (const EPartlyApplied& partly) {
        EXPECT_EQ(partly.notPutBack(), std::vector<std::string>{first});
        EXPECT_EQ(partly.systemError(), EFBIG) << "the first failure is the one told";
        WordEdit edit;
        edit.kind = EditKind::Saved;
        edit.after = "ca-ne.jpg";
        EXPECT_EQ(EditTexts::notDone(edit, partly, ChangeDirection::Undo),
                  QString::fromUtf8("Non posso annullare: il file è troppo grande per il disco. Non tutti i file di "
                                    "«cane» sono tornati com'erano."));
    }
    EXPECT_EQ(readFile(first), small);
    EXPECT_EQ(readFile(second), small);
}

} // namespace
