// SPDX-License-Identifier: GPL-3.0-or-later
// The store's contract, the same for the SQLite file and the PostgreSQL
// server: one table of cases over both.

#include "RecordsTestSupport.h"

#include "records/GameRecording.h"
#include "records/RecordSchema.h"
#include "records/StoreError.h"
#include "records/Uuid.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class StoreTable : public ::testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override
    {
        SKIP_WITHOUT_SERVER(GetParam());
        stores_ = std::make_unique<TestStores>(GetParam());
        store_ = stores_->open();
    }

    std::vector<GameRecordEvent> allEvents()
    {
        std::vector<GameRecordEvent> events;
        store_->forEachEvent([&](const GameRecordEvent& e) { events.push_back(e); });
        return events;
    }

    std::unique_ptr<TestStores> stores_;
    std::unique_ptr<RecordStore> store_;
};

// A clock that moves on a second at every event.
GameRecording::Clock steppingClock(std::int64_t start = 1'700'000'000'000)
{
    return [now = start]() mutable { return now += 1000; };
}

std::vector<DealtWord> dealOf(std::initializer_list<const char*> keys)
{
    std::vector<DealtWord> words;
    for (const char* key : keys) {
        const std::string word = key;
        const auto dash = word.find('-');
        words.push_back({word, word.substr(0, dash), word.substr(dash + 1)});
    }
    return words;
}

} // namespace

// Children come back by name; a rename and a new picture stick; forgetting
// one takes every record of it and leaves the other child's alone.
TEST_P(StoreTable, ChildrenAreAddedChangedAndForgottenWithTheirRecords)
{
    const Child zoe = testChild("Zoë", "ca-sa");
    Child anna = testChild("Anna");
    store_->addChild(zoe);
    store_->addChild(anna);
    anna.name = "Anna B.";
    anna.picture = "a-pe";
    EXPECT_TRUE(store_->updateChild(anna));
    EXPECT_FALSE(store_->updateChild(testChild("Nobody")));
    EXPECT_EQ(store_->children(), (std::vector<Child>{anna, zoe}));

    GameRecording annasGame(anna.id, "lab-1", steppingClock());
    GameRecording zoesGame(zoe.id, "lab-2", steppingClock());
    store_->append({annasGame.deal(dealOf({"ca-sa", "gat-to"}), "it"), annasGame.drop(1, "ca-sa", "ca", true),
                    zoesGame.deal(dealOf({"ca-sa"}), "it"), annasGame.won()});

    const ForgetResult removed = store_->forgetChild(anna.id);
    EXPECT_TRUE(removed.found);
    EXPECT_EQ(removed.games, 1);
    EXPECT_EQ(removed.events, 3);
    EXPECT_EQ(store_->children(), std::vector<Child>{zoe});
    const auto events = allEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].childId, zoe.id);
    EXPECT_EQ(store_->report(anna.id).gamesPlayed, 0);
    EXPECT_FALSE(store_->forgetChild(anna.id).found);
}

// Every member of every kind comes back as it went in, accented words and
// all; a batch delivered again, whole or in part, is stored once.
TEST_P(StoreTable, EventsComeBackWholeAndRedeliveryNeverDuplicates)
{
    const Child child = testChild("Luca");
    store_->addChild(child);
    GameRecording game(child.id, "aula-3", steppingClock());
    const std::vector<GameRecordEvent> batch = {
        game.deal(dealOf({"ci-li\xC3\xA8gia", "gat-to", "tre-"}), "it"),
        game.preview(2, "gat-to"),
        game.drop(2, "gat-to", "CA", false),
        game.drop(2, "gat-to", "GAT", true),
        game.won(),
    };
    store_->append(batch);
    store_->append(batch);
    store_->append({batch[2], batch[4]});
    EXPECT_EQ(allEvents(), batch);
}

// An event of a child forgotten meanwhile (a spooled one, delivered late)
// is dropped, so forgetting a child cannot be undone by a late delivery;
// the rest of its batch is stored.
TEST_P(StoreTable, EventsOfAnUnknownChildAreDropped)
{
    const Child known = testChild("Marta");
    store_->addChild(known);
    GameRecording stranger(newUuid(), "lab", steppingClock());
    GameRecording marta(known.id, "lab", steppingClock());
    const GameRecordEvent kept = marta.deal(dealOf({"ca-sa"}), "it");
    store_->append({stranger.deal(dealOf({"ca-sa"}), "it"), kept, stranger.won()});
    EXPECT_EQ(allEvents(), std::vector<GameRecordEvent>{kept});
}

// The report's figures from a small history: two games, a word right first
// time in one and not the other, wrong syllables counted per word, the
// time from each game's first event to its last.
TEST_P(StoreTable, ReportCountsGamesRightFirstTimeAndWrongSyllables)
{
    const Child child = testChild("Sara");
    store_->addChild(child);
    GameRecording game(child.id, "lab", steppingClock());
    const auto words = dealOf({"ca-sa", "gat-to"});
    store_->append({game.deal(words, "it"), game.drop(1, "ca-sa", "ca", true), game.drop(2, "gat-to", "ca", false),
                    game.drop(2, "gat-to", "gat", true), game.won()});
    store_->append({game.deal(words, "it"), game.preview(1, "ca-sa"), game.drop(1, "ca-sa", "gat", false),
                    game.drop(1, "ca-sa", "ca", true), game.drop(2, "gat-to", "ca", false)});

    const ChildReport report = store_->report(child.id);
    EXPECT_EQ(report.gamesPlayed, 2);
    EXPECT_EQ(report.gamesWon, 1);
    EXPECT_EQ(report.timePlayedMs, 4000 + 4000);
    const std::vector<WordFigures> expected = {
        {"ca-sa", 2, 1, {{"gat", 1}}},
        {"gat-to", 2, 0, {{"ca", 2}}},
    };
    EXPECT_EQ(report.words, expected);
    EXPECT_EQ(store_->report(newUuid()).gamesPlayed, 0);
}

TEST_P(StoreTable, PracticeSettingsAndThemesAreKept)
{
    const Child child = testChild("Ada");
    store_->addChild(child);
    EXPECT_EQ(store_->practiceSettings(child.id), PracticeSettings{});

    const Theme animals{newUuid(), "animali", {"gat-to", "ca-ne"}};
    Theme classroom{newUuid(), "la nostra classe", {"ban-co"}};
    store_->saveTheme(animals);
    store_->saveTheme(classroom);
    classroom.words = {"ban-co", "la-vagna"};
    store_->saveTheme(classroom);
    EXPECT_EQ(store_->themes(), (std::vector<Theme>{{animals.id, "animali", {"ca-ne", "gat-to"}}, classroom}));

    const PracticeSettings themed{false, {animals.id}, false};
    store_->setPracticeSettings(child.id, themed);
    EXPECT_EQ(store_->practiceSettings(child.id), themed);
    store_->removeTheme(animals.id);
    EXPECT_EQ(store_->practiceSettings(child.id).themeIds, std::vector<std::string>{});
    EXPECT_EQ(store_->themes(), std::vector<Theme>{classroom});
}

// A database made by the first version, with a child and a game in it,
// becomes the current version on opening: the child and the game are all
// there, and the child has the default practice settings.
TEST_P(StoreTable, VersionOneUpgradesWithNothingLost)
{
    const Child child = testChild("Pia");
    {
        auto old = stores_->connect();
        upgradeRecordSchema(*old, 1);
        old->execute("INSERT INTO children (id, name, picture, added_ms) VALUES ($1, $2, $3, 1)",
                     {child.id, child.name, child.picture});
        old->execute("INSERT INTO events (id, child_id, machine, at_ms, kind, game_id, row_index, word, syllable,"
                     " is_right, since_deal_ms) VALUES ($1, $2, 'lab', 5, 'drop', $3, 1, 'ca-sa', 'ca', $4, 900)",
                     {newUuid(), child.id, newUuid(), true});
        EXPECT_EQ(recordSchemaVersion(*old), 1);
    }
    store_ = stores_->open();
    EXPECT_EQ(store_->children(), std::vector<Child>{child});
    EXPECT_EQ(store_->practiceSettings(child.id), PracticeSettings{});
    EXPECT_EQ(allEvents().size(), 1u);
    EXPECT_EQ(recordSchemaVersion(*stores_->connect()), kRecordSchemaVersion);
}

// A step that fails (here a table of the administrator's own in the way of
// a new one) rolls the whole upgrade back: the database is still version 1
// with everything in it, and the store refuses to work on it.
TEST_P(StoreTable, AFailedUpgradeLeavesTheOldVersionWhole)
{
    const Child child = testChild("Ugo");
    auto old = stores_->connect();
    upgradeRecordSchema(*old, 1);
    old->execute("INSERT INTO children (id, name, picture, added_ms) VALUES ($1, $2, $3, 1)",
                 {child.id, child.name, child.picture});
    old->execute("CREATE TABLE child_themes (note TEXT)");

    store_ = stores_->open();
    EXPECT_THROW(store_->children(), StoreError);
    EXPECT_EQ(recordSchemaVersion(*old), 1);
    std::int64_t children = 0;
    old->query("SELECT count(*) FROM children", {}, [&](const SqlRow& row) { children = row.integer(0); });
    EXPECT_EQ(children, 1);
    EXPECT_THROW(old->execute("SELECT count(*) FROM themes"), StoreError);
}

TEST_P(StoreTable, ARecordOfANewerVersionIsRefused)
{
    store_->addChild(testChild("Eva"));
    stores_->connect()->execute("UPDATE schema_version SET version = 99");
    try {
        stores_->open()->children();
        FAIL() << "a newer record was read";
    } catch (const StoreError& e) {
        EXPECT_EQ(e.failure(), StoreFailure::Refused);
        EXPECT_NE(std::string(e.what()).find("newer Quendo"), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Stores, StoreTable, ::testing::Values(StoreKind::Sqlite, StoreKind::Postgres),
                         [](const auto& info) { return storeKindName(info.param); });
