// SPDX-License-Identifier: GPL-3.0-or-later
// The spool that keeps events while the school's server is away.

#include "RecordsTestSupport.h"

#include "records/EventCodec.h"
#include "records/EventSpool.h"
#include "records/GameRecording.h"
#include "records/RecordWriter.h"
#include "records/PostgresStore.h"
#include "records/StoreError.h"

#include <gtest/gtest.h>

#include <set>

TEST(EventCodec, EveryKindComesBackUnchanged)
{
    // The clock always returns -5, so negative times must survive the codec too.
    GameRecording game("c", "aula:1", [] { return std::int64_t{-5}; });
    const std::vector<GameRecordEvent> events = {
        game.deal({{"ci-li\xC3\xA8gia", "ci", "li\xC3\xA8gia"}, {"a:b-c", "a:b", ""}}, "it"),
        game.drop(3, "x", "1:2", true),
        game.preview(10, ""),
        game.won(),
    };
    for (const GameRecordEvent& event : events)
        EXPECT_EQ(decodeEvent(encodeEvent(event)), event);
    std::string cut = encodeEvent(events[0]);
    // Losing the last byte of a valid encoding must be detected, not decoded short.
    cut.pop_back();
    EXPECT_THROW(decodeEvent(cut), StoreError);
    EXPECT_THROW(decodeEvent("1:1999:x"), StoreError);
}

namespace {

class Spool : public ::testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override
    {
        SKIP_WITHOUT_SERVER(GetParam());
        stores_ = std::make_unique<TestStores>(GetParam());
    }
    std::unique_ptr<TestStores> stores_;
};

} // namespace

// The program stopped after the server committed a delivery and before the
// spool forgot it: at the next start the spool delivers everything again,
// and the server still holds each event once.
TEST_P(Spool, EventsTheServerHasAlreadyAreDeliveredOnceAndLeaveTheSpool)
{
    auto store = stores_->open();
    const Child child = testChild("Olga");
    store->addChild(child);
    GameRecording game(child.id, "lab");
    std::vector<GameRecordEvent> events = {game.deal({{"ca-sa", "ca", "sa"}}, "it"), game.drop(1, "ca-sa", "ca", true),
                                           game.won()};
    const std::string spoolPath = stores_->folder().path() + "spool/spool.sqlite";
    EventSpool spool(spoolPath);
    EXPECT_EQ(spool.count(), 0);
    // Putting the same events twice leaves three in the spool, so events already spooled are not
    // stored twice.
    spool.put(events);
    spool.put(events);
    EXPECT_EQ(spool.count(), 3);
    // The server already holds the first two events, as if a delivery had committed before the
    // spool forgot them.
    store->append({events[0], events[1]});

    std::vector<std::int64_t> waiting;
    WriterCallbacks callbacks;
    callbacks.waitingChanged = [&](std::int64_t n) { waiting.push_back(n); };
    {
        RecordWriter writer([&] { return stores_->open(); }, [&] { return std::make_unique<EventSpool>(spoolPath); },
                            callbacks);
        // A fourth event is recorded on top of the three spooled ones.
        writer.record(game.preview(1, "ca-sa"));
        writer.waitUntilWritten();
    }
    EXPECT_EQ(EventSpool(spoolPath).count(), 0);
    std::vector<std::string> stored;
    store->forEachEvent([&](const GameRecordEvent& e) { stored.push_back(e.id); });
    // Four ids, each stored once, means the two events the server already held were not
    // duplicated.
    EXPECT_EQ(stored.size(), 4u);
    EXPECT_EQ(std::set<std::string>(stored.begin(), stored.end()).size(), 4u);
    // The window saw three events waiting and then none.
    EXPECT_EQ(waiting, (std::vector<std::int64_t>{3, 0}));
}

INSTANTIATE_TEST_SUITE_P(Stores, Spool, ::testing::Values(StoreKind::Sqlite, StoreKind::Postgres),
                         [](const auto& info) { return storeKindName(info.param); });

// A server that cannot be reached: the events go to the spool, count as
// written, and the window is told once that they wait.
TEST(Spool, EventsForAServerThatDoesNotAnswerWaitInTheSpool)
{
    TempFolder folder;
    const std::string spoolPath = folder.path() + "spool.sqlite";
    std::vector<std::string> told;
    std::set<std::string> written;
    WriterCallbacks callbacks;
    callbacks.spooling = [&](const std::string& reason) { told.push_back(reason); };
    callbacks.written = [&](const std::string& id) { written.insert(id); };
    GameRecording game("7d9f8f3e-0000-4000-8000-000000000001", "lab");
    {
        RecordWriter writer(
            [&] {
                // A host naming a scratch folder gives a connection with no server behind it.
                return std::make_unique<PostgresStore>(
                    ConnectionParameters{{"host", folder.path() + "nowhere"}, {"dbname", "x"}}, "nowhere");
            },
            [&] { return std::make_unique<EventSpool>(spoolPath); }, callbacks);
        writer.record(game.deal({}, "it"));
        writer.waitUntilWritten();
        writer.record(game.won());
        writer.waitUntilWritten();
        // Both events sit in the spool, yet the writer has not stopped.
        EXPECT_EQ(writer.waitingInSpool(), 2);
        EXPECT_FALSE(writer.hasStopped());
    }
    EXPECT_EQ(written.size(), 2u);
    // Two events went to the spool, but the reason is reported only once.
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find("Cannot reach the record server"), std::string::npos) << told[0];
    EXPECT_EQ(EventSpool(spoolPath).count(), 2);
}
