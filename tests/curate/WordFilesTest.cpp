// SPDX-License-Identifier: GPL-3.0-or-later
// A word's picture and voice move together: renamed together, removed
// together and put back byte for byte, and a refusal changes nothing.

#include "TestFiles.h"
#include "curate/WordFiles.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// Each test gets a fresh TempFolder, and every helper works on its immagini subfolder; paths are
// built by plain concatenation, so scratch.path() is taken to end in a slash.
class WordFilesTest : public ::testing::Test {
protected:
    std::string folder() const { return scratch.path() + "immagini"; }
    std::string file(const std::string& name) const { return folder() + "/" + name; }
    void put(const std::string& name, const std::string& bytes) const { scratch.write("immagini/" + name, bytes); }
    bool has(const std::string& name) const { return QFileInfo::exists(QString::fromStdString(file(name))); }
    // Hidden entries and subfolders are listed too, sorted by name, so any file or folder left
    // behind by a rename, removal or restore makes the comparisons fail.
    QStringList everything() const
    {
        return QDir(QString::fromStdString(folder()))
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

    TempFolder scratch;
};

} // namespace

TEST_F(WordFilesTest, RenamingMovesPictureAndVoice)
{
    put("gat-to.jpg", "picture");
    put("gat-to.wav", "voice");
    // Only the picture name is given; the voice with the same stem is renamed along with it and
    // keeps its bytes.
    renameWord(folder(), "gat-to.jpg", "gatt-o.jpg", ExistingFile::Refuse);
    EXPECT_EQ(everything(), (QStringList{"gatt-o.jpg", "gatt-o.wav"}));
    EXPECT_EQ(readFile(file("gatt-o.wav")), "voice");

    // A word without a voice moves alone.
    put("ca-ne.jpg", "dog");
    renameWord(folder(), "ca-ne.jpg", "can-e.jpg", ExistingFile::Refuse);
    EXPECT_TRUE(has("can-e.jpg"));
    EXPECT_FALSE(has("can-e.wav"));
}

TEST_F(WordFilesTest, ATakenNameIsRefusedWithNothingMoved)
{
    put("gat-to.jpg", "picture");
    put("gat-to.wav", "voice");
    put("ga-tto.jpg", "other picture");
    // The target picture name is taken, so Refuse throws before either file moves.
    EXPECT_THROW(renameWord(folder(), "gat-to.jpg", "ga-tto.jpg", ExistingFile::Refuse), EFileExists);
    // A voice alone also holds the name: it would speak for the renamed word.
    put("gatt-o.wav", "stray voice");
    EXPECT_THROW(renameWord(folder(), "gat-to.jpg", "gatt-o.jpg", ExistingFile::Refuse), EFileExists);
    // After both refusals all four files stand as they were put, in QDir::Name order.
    EXPECT_EQ(everything(), (QStringList{"ga-tto.jpg", "gat-to.jpg", "gat-to.wav", "gatt-o.wav"}));
    EXPECT_EQ(readFile(file("ga-tto.jpg")), "other picture");
}

TEST_F(WordFilesTest, ReplacingTakesTheNameAndDropsTheReplacedVoice)
{
    put("gat-to.jpg", "picture");
    put("ga-tto.jpg", "old picture");
    put("ga-tto.wav", "old voice");
    // gat-to has no voice, so after the replace ga-tto is left with none at all: the old
    // ga-tto.wav is not kept.
    renameWord(folder(), "gat-to.jpg", "ga-tto.jpg", ExistingFile::Replace);
    EXPECT_EQ(everything(), (QStringList{"ga-tto.jpg"}));
    EXPECT_EQ(readFile(file("ga-tto.jpg")), "picture");
}

TEST_F(WordFilesTest, AFailedReplacementPutsTheReplacedWordBack)
{
    put("ga-tto.jpg", "old picture");
    put("ga-tto.wav", "old voice");
    // The word to rename is missing, so the move fails after the old word was set aside.
    EXPECT_THROW(renameWord(folder(), "gat-to.jpg", "ga-tto.jpg", ExistingFile::Replace), Exception);
    // Any Exception is accepted here; what matters is that the ga-tto pair, set aside before the
    // move failed, is back under its own names with its old bytes.
    EXPECT_EQ(everything(), (QStringList{"ga-tto.jpg", "ga-tto.wav"}));
    EXPECT_EQ(readFile(file("ga-tto.wav")), "old voice");
}

TEST_F(WordFilesTest, RemovalAndRestoreKeepEveryByte)
{
    // The picture holds a zero byte, so its length, 12, is passed explicitly; a C-string
    // constructor would stop at that byte and the round trip would check less.
    const std::string picture("\xFF\xD8\x00picture\xFF\xD9", 12);
    // Likewise 11 bytes, with a zero byte right after the first four.
    const std::string voice("RIFF\x00\x01voice", 11);
    put("gat-to.jpg", picture);
    put("gat-to.wav", voice);
    put("ca-ne.jpg", "dog");

    // RemovedWord carries what restoreWord needs to put the files back, and removing both words
    // leaves the folder empty.
    const RemovedWord cat = removeWord(folder(), "gat-to.jpg");
    const RemovedWord dog = removeWord(folder(), "ca-ne.jpg");
    EXPECT_TRUE(everything().isEmpty());
    // A word that had no voice records an empty optional, so its restore brings back the picture
    // only.
    EXPECT_FALSE(dog.voice.has_value());

    restoreWord(folder(), cat);
    restoreWord(folder(), dog);
    EXPECT_EQ(everything(), (QStringList{"ca-ne.jpg", "gat-to.jpg", "gat-to.wav"}));
    EXPECT_EQ(readFile(file("gat-to.jpg")), picture);
    EXPECT_EQ(readFile(file("gat-to.wav")), voice);
}

TEST_F(WordFilesTest, RestoringOverANewWordOfTheSameNameIsRefused)
{
    put("gat-to.jpg", "picture");
    put("gat-to.wav", "voice");
    const RemovedWord removed = removeWord(folder(), "gat-to.jpg");
    // The picture name is free again, but a voice with the same stem now exists; that alone makes
    // the restore refuse, and the new voice is kept.
    put("gat-to.wav", "new voice");
    EXPECT_THROW(restoreWord(folder(), removed), EFileExists);
    EXPECT_EQ(everything(), (QStringList{"gat-to.wav"}));
    EXPECT_EQ(readFile(file("gat-to.wav")), "new voice");
}

TEST_F(WordFilesTest, AWordThatCannotBeReadIsNotRemoved)
{
    // A folder stands where the picture should be, so reading it fails and the removal throws
    // without touching the voice either.
    scratch.makeFolder("immagini/car-ta.jpg"); // a folder, not a picture
    put("car-ta.wav", "voice");
    EXPECT_THROW(removeWord(folder(), "car-ta.jpg"), Exception);
    EXPECT_EQ(everything(), (QStringList{"car-ta.jpg", "car-ta.wav"}));
}
