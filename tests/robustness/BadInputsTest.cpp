// SPDX-License-Identifier: GPL-3.0-or-later
// Files that people put beside the program, broken in every way we could
// think of, driven through the real window: each ends in its message (or in
// silence) and the game goes on with its state intact.

#include "BoardUnderTest.h"

#include "app/LanguageComboBox.h"
#include "app/Panel.h"
#include "app/Principale.h"
#include "app/JPEGImage.h"
#include "core/FilePath.h"
#include "picture/JpegDecoder.h"

#include <gtest/gtest.h>

#include <QImage>
#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include "game/BoardRoles.h"

#include <iostream>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const int kWordLine = panelNumber({BoardRole::WordLine});
const int kScoreLabel = panelNumber({BoardRole::ScoreCaption});
const int kScore = panelNumber({BoardRole::Score});
const int kPlayPanel = panelNumber({BoardRole::Play});
constexpr const char* kBadWord = "ro-tto.jpg"; // dealt to row 3
constexpr std::size_t kTenMegabytes = 10 * 1024 * 1024;

std::string randomBytes(std::size_t count, unsigned seed)
{
    std::mt19937 generator(seed);
    std::string bytes(count, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(generator());
    return bytes;
}

std::string shippedPicture()
{
    return readFile(QUENDO_SOURCE_DIR "/data/immagini/" + std::string(BoardUnderTest::kFirstWord));
}

// Where a marker segment of a JPEG file starts; npos when there is none.
std::size_t segmentOffset(const std::string& jpeg, unsigned char marker)
{
    std::size_t at = 2; // behind SOI
    while (at + 4 <= jpeg.size() && static_cast<unsigned char>(jpeg[at]) == 0xFF) {
        if (static_cast<unsigned char>(jpeg[at + 1]) == marker)
            return at;
        at += 2 + (static_cast<unsigned char>(jpeg[at + 2]) << 8 | static_cast<unsigned char>(jpeg[at + 3]));
    }
    return std::string::npos;
}

std::string withDeclaredSize(std::string jpeg, std::uint16_t width, std::uint16_t height)
{
    std::size_t frame = segmentOffset(jpeg, 0xC0);
    if (frame == std::string::npos)
        frame = segmentOffset(jpeg, 0xC2);
    jpeg[frame + 5] = static_cast<char>(height >> 8);
    jpeg[frame + 6] = static_cast<char>(height & 0xFF);
    jpeg[frame + 7] = static_cast<char>(width >> 8);
    jpeg[frame + 8] = static_cast<char>(width & 0xFF);
    return jpeg;
}

// Everything up to the end of the scan header: no compressed data at all.
std::string cutAfterHeader(const std::string& jpeg)
{
    const std::size_t scan = segmentOffset(jpeg, 0xDA);
    const std::size_t length =
        static_cast<unsigned char>(jpeg[scan + 2]) << 8 | static_cast<unsigned char>(jpeg[scan + 3]);
    return jpeg.substr(0, scan + 2 + length);
}

// Makes a file unreadable with chmod; false when that does not deny reading
// here (root reads it all the same).
bool makeUnreadable(const std::string& path)
{
    ::chmod(path.c_str(), 0);
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0)
        return true;
    ::close(fd);
    return false;
}

// A file that opens but fails on its first read (EIO), even for root.
void linkToFailingFile(const std::string& path)
{
    std::filesystem::create_symlink("/proc/self/mem", path);
}

bool replaceBy(const std::string& path, const std::function<bool(const std::string&)>& make)
{
    std::filesystem::remove(path);
    return make(path);
}

std::string languageList(const std::string& entry)
{
    return "italiano\r\n" + entry + "\r\n";
}

enum class Drive {
    HoverBadRow, // deal rows 1-3 (row 3 the bad picture), point at row 3, then at row 2
    DealEmpty,   // click the play panel over an empty catalogue, twice
    OpenFlag,    // click the flag
    ChooseProva, // click the flag, pick "prova": the file prova.lng
};

struct BadInput {
    const char* what;
    // Puts the bad input in place before the window opens. Returns false
    // when this machine cannot produce it (the row is then noted and skipped).
    std::function<bool(const BoardUnderTest&)> prepare;
    Drive drive;
    // The error box's text; empty when the outcome is silent.
    std::function<std::string(const BoardUnderTest&)> message;
    // What else must hold afterwards (may be empty).
    std::function<void(BoardUnderTest&)> check = {};
    // Runs between the deal and the pointing (may be empty).
    std::function<void(const BoardUnderTest&)> meanwhile = {};
};

std::string cannotOpen(const BoardUnderTest& board)
{
    return "Cannot open file " + board.picturePath(kBadWord) + ".";
}

std::string silent(const BoardUnderTest&)
{
    return {};
}

bool writeBadPicture(const BoardUnderTest& board, const std::string& bytes)
{
    board.program().write(joinPath("immagini", kBadWord), bytes);
    return true;
}

bool writeLanguage(const BoardUnderTest& board, const std::string& languageFile)
{
    board.program().write("lingue.txt", languageList("prova"));
    board.program().write("prova.lng", languageFile);
    return true;
}

const std::string kPicture = shippedPicture();
const std::string kTenMegabytesOfNoise = randomBytes(kTenMegabytes, 17);

const BadInput kBadInputs[] = {
    {"an empty picture file", [](auto& b) { return writeBadPicture(b, ""); }, Drive::HoverBadRow, silent,
     [](BoardUnderTest& b) {
         // The picture is cleared, and the fit rule takes the empty picture as fitting.
         const TJPEGImage& image = *b.window().picture();
         EXPECT_TRUE(image.picture().isNull());
         EXPECT_FALSE(image.stretch());
         EXPECT_TRUE(image.center());
     }},
    {"a 2-byte file", [](auto& b) { return writeBadPicture(b, "\xFF\xD8"); }, Drive::HoverBadRow,
     [](auto&) { return std::string("Premature end of JPEG file."); }},
    {"10 MB of random bytes named like a picture", [](auto& b) { return writeBadPicture(b, kTenMegabytesOfNoise); },
     Drive::HoverBadRow,
     [](auto&) {
         char expected[64];
         std::snprintf(expected, sizeof expected, "Not a JPEG file: starts with 0x%02x 0x%02x.",
                       static_cast<unsigned char>(kTenMegabytesOfNoise[0]),
                       static_cast<unsigned char>(kTenMegabytesOfNoise[1]));
         return std::string(expected);
     }},
    {"a sub-folder named like a picture",
     [](auto& b) {
         b.program().makeFolder(joinPath("immagini", kBadWord));
         return true;
     },
     Drive::HoverBadRow, cannotOpen},
    {"an unreadable picture (chmod 000)",
     [](auto& b) {
         writeBadPicture(b, kPicture);
         return makeUnreadable(b.picturePath(kBadWord));
     },
     Drive::HoverBadRow, cannotOpen},
    {"a picture whose reading fails",
     [](auto& b) {
         linkToFailingFile(b.picturePath(kBadWord));
         return true;
     },
     Drive::HoverBadRow, cannotOpen},
    {"a FIFO named like a picture (nothing may wait for a writer)",
     [](auto& b) { return ::mkfifo(b.picturePath(kBadWord).c_str(), 0644) == 0; }, Drive::HoverBadRow, cannotOpen},
    {"a picture removed between the listing and its showing",
     [](auto& b) { return writeBadPicture(b, kPicture); },
     Drive::HoverBadRow,
     cannotOpen,
     {},
     [](auto& b) { std::filesystem::remove(b.picturePath(kBadWord)); }},
    {"a JPEG declaring 65000 x 65000",
     [](auto& b) { return writeBadPicture(b, withDeclaredSize(kPicture, 65000, 65000)); }, Drive::HoverBadRow,
     [](auto&) {
         return "Picture too large: 65000 x 65000 pixels, more than " + std::to_string(maxPicturePixels / 1'000'000)
             + " megapixels.";
     }},
    {"a JPEG cut after its header", [](auto& b) { return writeBadPicture(b, cutAfterHeader(kPicture)); },
     Drive::HoverBadRow, [](auto&) { return std::string("Premature end of JPEG file."); }},
    {"a language file of 10 MB",
     [](auto& b) {
         std::string file = "[Altro]\r\n";
         while (file.size() < kTenMegabytes)
             file += "Principale.Esci.Caption=" + std::string(40, 'z') + "\r\n";
         return writeLanguage(b, file + "[Translations]\r\nPrincipale.Esci.Caption=FINE\r\n");
     },
     Drive::ChooseProva, silent, [](BoardUnderTest& b) { EXPECT_EQ(b.window().exitPanel()->caption(), "FINE"); }},
    {"a language file with a line of 100,000 characters",
     [](auto& b) {
         return writeLanguage(b,
                              "[Translations]\r\nPrincipale.Esci.Caption=" + std::string(100'000, 'x') + "\r\n"
                                  + std::string(100'000, 'y') + "\r\nPrincipale.Panel35.Caption=ANCORA\r\n");
     },
     Drive::ChooseProva, silent,
     [](BoardUnderTest& b) {
         // The value arrives cut; the long line without "=" hides nothing after it.
         EXPECT_EQ(b.window().exitPanel()->caption(), std::string(1023, 'x'));
         EXPECT_EQ(b.caption(kPlayPanel), "ANCORA");
     }},
    {"binary garbage as lingue.txt",
     [](auto& b) {
         b.program().write("lingue.txt", randomBytes(4096, 29));
         return true;
     },
     Drive::OpenFlag, silent,
     [](BoardUnderTest& b) {
         LanguageComboBox& combo = *b.window().languageList();
         EXPECT_TRUE(combo.isVisible());
         ASSERT_FALSE(combo.items().empty());
         // Whatever the entry names, picking it translates nothing harmful and hides the list.
         b.pickLanguage(combo.items().front());
         EXPECT_FALSE(combo.isVisible());
     }},
    {"an unreadable lingue.txt (chmod 000)", [](auto& b) { return makeUnreadable(b.program().path() + "lingue.txt"); },
     Drive::OpenFlag, [](auto&) { return std::string("File access denied."); },
     [](BoardUnderTest& b) { EXPECT_FALSE(b.window().languageList()->isVisible()); }},
    {"a lingue.txt whose reading fails",
     [](auto& b) {
         std::filesystem::remove(b.program().path() + "lingue.txt");
         linkToFailingFile(b.program().path() + "lingue.txt");
         return true;
     },
     Drive::OpenFlag, [](auto&) { return std::string("I/O error 5."); },
     [](BoardUnderTest& b) { EXPECT_FALSE(b.window().languageList()->isVisible()); }},
    {"a FIFO as lingue.txt",
     [](auto& b) {
         return replaceBy(b.program().path() + "lingue.txt",
                          [](const std::string& path) { return ::mkfifo(path.c_str(), 0644) == 0; });
     },
     Drive::OpenFlag, [](auto&) { return std::string("File access denied."); }},
    {"a device without end as lingue.txt",
     [](auto& b) {
         return replaceBy(b.program().path() + "lingue.txt", [](const std::string& path) {
             std::filesystem::create_symlink("/dev/zero", path);
             return true;
         });
     },
     Drive::OpenFlag, [](auto&) { return std::string("File access denied."); }},
    {"a FIFO as the language file",
     [](auto& b) {
         b.program().write("lingue.txt", languageList("prova"));
         return ::mkfifo((b.program().path() + "prova.lng").c_str(), 0644) == 0;
     },
     Drive::ChooseProva, silent, [](BoardUnderTest& b) { EXPECT_EQ(b.window().exitPanel()->caption(), "ESCI"); }},
    {"a missing immagini",
     [](auto& b) {
         std::filesystem::remove_all(b.program().path() + "immagini");
         return true;
     },
     Drive::DealEmpty, [](auto& b) { return "Cannot open file " + b.program().path() + "/immagini/."; },
     [](BoardUnderTest& b) {
         EXPECT_EQ(b.caption(kWordLine), "__");
         EXPECT_EQ(b.caption(kScore), "0");
     }},
};

// The bad input meets the program through real input events.
void provoke(BoardUnderTest& board, const BadInput& row, bool failureExpected)
{
    switch (row.drive) {
    case Drive::HoverBadRow:
        board.deal({BoardUnderTest::kFirstWord, BoardUnderTest::kSecondWord, kBadWord});
        ASSERT_TRUE(board.messages().empty()) << board.messages().front();
        if (row.meanwhile)
            row.meanwhile(board);
        {
            const QImage before = board.window().picture()->picture();
            board.hoverRow(3);
            EXPECT_EQ(board.caption(kWordLine), "__TTO");
            if (failureExpected) {
                EXPECT_EQ(board.window().picture()->picture(), before) << "the previous picture stays";
            }
        }
        break;
    case Drive::DealEmpty:
        board.dealFromEmptyCatalogue();
        break;
    case Drive::OpenFlag:
        board.clickFlag();
        break;
    case Drive::ChooseProva:
        board.clickFlag();
        board.pickLanguage("prova");
        EXPECT_EQ(board.window().languageList()->text(), "prova");
        EXPECT_FALSE(board.window().languageList()->isVisible());
        EXPECT_EQ(board.caption(kScoreLabel), "HAI TROVATO") << "a key the file lacks keeps its text";
        break;
    }
}

// Then the program goes on: the next use of the same part works as before.
void goOn(BoardUnderTest& board, Drive drive)
{
    switch (drive) {
    case Drive::HoverBadRow:
        board.hoverRow(2);
        EXPECT_EQ(board.caption(kWordLine), "__TE");
        EXPECT_FALSE(board.window().picture()->picture().isNull());
        EXPECT_EQ(board.caption(kScore), "0");
        break;
    case Drive::DealEmpty:
        EXPECT_EQ(board.caption(kScore), "0");
        break;
    case Drive::OpenFlag:
    case Drive::ChooseProva:
        board.window().languageList()->hide();
        std::filesystem::remove(board.program().path() + "lingue.txt"); // it may be a FIFO
        board.program().write("lingue.txt", languageList("prova"));
        board.clickFlag();
        EXPECT_TRUE(board.window().languageList()->isVisible());
        EXPECT_EQ(board.window().languageList()->items().size(), 2u);
        break;
    }
}

} // namespace

TEST(BadInputs, EachEndsInItsMessageOrSilenceAndTheGameGoesOn)
{
    for (const BadInput& row : kBadInputs) {
        SCOPED_TRACE(row.what);
        BoardUnderTest board;
        if (!row.prepare(board)) {
            std::cout << "[   NOTE   ] skipped \"" << row.what
                      << "\": file permissions do not deny reading here (running as root)\n";
            continue;
        }
        board.open();
        const std::string expected = row.message(board);

        provoke(board, row, !expected.empty());
        if (expected.empty()) {
            EXPECT_TRUE(board.messages().empty()) << board.messages().front();
        } else {
            ASSERT_EQ(board.messages().size(), 1u);
            EXPECT_EQ(board.messages().front(), expected);
        }
        if (row.check)
            row.check(board);
        const std::size_t reported = board.messages().size();

        goOn(board, row.drive);
        EXPECT_EQ(board.messages().size(), reported) << "nothing more goes wrong";
    }
}
