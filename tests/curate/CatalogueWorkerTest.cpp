// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's background work: results come back on the thread that asked,
// each picture judged as the game would show it with its thumbnail, and a
// new listing drops every check asked for before it.

#include "TestFiles.h"
#include "WordsTestFiles.h"
#include "curate/CatalogueWorker.h"

#include <QCoreApplication>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// Tests that pictures handed to `CatalogueWorker::check` come back through the `checked` signal on
// the application's main thread. Each result carries its outcome and size, and a thumbnail scaled
// to the bound given to the constructor. A `list` call drops every check queued before it, so only
// checks asked after it return, while `listed` reports the program and personal pictures.
// `checkOf` builds a personal-folder check whose path is `folder + name`, so `folder` must already
// end with its separator.
PictureCheck checkOf(const std::string& folder, const std::string& name)
{
    PictureCheck check;
    check.entry.name = name;
    check.entry.folder = PictureSource::PersonalFolder;
    check.entry.path = folder + name;
    return check;
}

} // namespace

TEST(CatalogueWorker, ChecksComeBackOnTheAskingThreadWithThumbnails)
{
    TempFolder folder;
    writePhoto(folder.path() + "gat-to.jpg", 60, 30);
    folder.write("rot-to.jpg", "not a picture");
    // 96 bounds the thumbnail: the 60×30 photo comes back as 96×48, keeping its two-to-one shape.
    CatalogueWorker worker(96);
    std::vector<PictureCheck> results;
    QObject::connect(&worker, &CatalogueWorker::checked, [&](const PictureCheck& check) {
        EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
        results.push_back(check);
    });

    worker.check({checkOf(folder.path(), "gat-to.jpg"), checkOf(folder.path(), "rot-to.jpg")},
                 CatalogueWorker::Turn::Later);
    // `qWaitFor` runs the event loop, which is what delivers the worker's queued signals to this
    // thread.
    ASSERT_TRUE(QTest::qWaitFor([&] { return results.size() == 2; }));
    EXPECT_EQ(results[0].entry.outcome, PictureOutcome::Shown);
    EXPECT_EQ(results[0].entry.size, QSize(60, 30));
    EXPECT_EQ(results[0].thumbnail.size(), QSize(96, 48));
    EXPECT_EQ(results[1].entry.outcome, PictureOutcome::Fails);
    // The message quotes the first two bytes of the file's text.
    EXPECT_EQ(results[1].entry.message, "Not a JPEG file: starts with 0x6e 0x6f.");
    EXPECT_TRUE(results[1].thumbnail.isNull());
}

TEST(CatalogueWorker, ANewListingDropsTheChecksAskedBefore)
{
    TempFolder program;
    writePhoto(program.makeFolder("immagini") + "/ro-sa.jpg");
    TempFolder personal;
    std::vector<PictureCheck> before;
    // Twenty photos of 800×600 give the worker queued checks that `list` can still drop.
    for (int index = 0; index < 20; ++index) {
        const std::string name = "fo-to" + std::string(1, static_cast<char>('a' + index)) + ".jpg";
        writePhoto(personal.path() + name, 800, 600);
        before.push_back(checkOf(personal.path(), name));
    }
    writePhoto(personal.path() + "ul-timo.jpg");
    CatalogueWorker worker(96);
    std::vector<std::string> checked;
    std::optional<ListedFolders> listed;
    QObject::connect(&worker, &CatalogueWorker::checked,
                     [&](const PictureCheck& check) { checked.push_back(check.entry.name); });
    QObject::connect(&worker, &CatalogueWorker::listed, [&](const ListedFolders& listing) { listed = listing; });

    worker.check(before, CatalogueWorker::Turn::Later);
    // `path()` ends with a separator; `substr` passes the personal folder without that last
    // character.
    worker.list(program.path(), personal.path().substr(0, personal.path().size() - 1));
    // Asked after the listing, so it comes back after everything before it.
    worker.check({checkOf(personal.path(), "ul-timo.jpg")}, CatalogueWorker::Turn::Later);
    // Only the first result is awaited: its being `ul-timo.jpg` shows the twenty earlier checks
    // never came back.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !checked.empty(); }));

    EXPECT_EQ(checked, std::vector<std::string>{"ul-timo.jpg"});
    ASSERT_TRUE(listed.has_value());
    ASSERT_EQ(listed->program.size(), 1u);
    EXPECT_EQ(listed->program[0].name, "ro-sa.jpg");
    // 21 is the twenty photos plus `ul-timo.jpg`.
    EXPECT_EQ(listed->personal.size(), 21u);
}
