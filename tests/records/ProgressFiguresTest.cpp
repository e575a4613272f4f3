// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's progress view from a small recorded history, over both
// stores: a child's page, the class view's cells, and both as CSV.

#include "RecordsTestSupport.h"

#include "records/Csv.h"
#include "records/GameRecording.h"
#include "records/ProgressCsv.h"
#include "records/ProgressFigures.h"

#include <gtest/gtest.h>

namespace {

constexpr std::int64_t kMonday = 1'736'121'600'000; // 2025-01-06 00:00 UTC
constexpr std::int64_t kDay = 24 * 60 * 60 * 1000;
constexpr std::int64_t kHour = 60 * 60 * 1000;

// A row of a game: its word key and the syllables dropped on it in order;
// a drop is right when it is the word's first syllable.
struct RowPlay {
    std::string word;
    std::vector<std::string> drops;
};

class ProgressFigures : public ::testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override
    {
        SKIP_WITHOUT_SERVER(GetParam());
        stores_ = std::make_unique<TestStores>(GetParam());
        store_ = stores_->open();
        store_->addChild(anna_);
        store_->addChild(bruno_);
    }

    // Records a won game starting at startMs, one event a second; returns
    // how long it lasted.
    std::int64_t play(const Child& child, std::int64_t startMs, const std::vector<RowPlay>& rows)
    {
        std::int64_t now = startMs;
        GameRecording game(child.id, "lab", [&now] { return now += 1000; });
        std::vector<DealtWord> words;
        for (const RowPlay& row : rows) {
            const auto dash = row.word.find('-');
            words.push_back({row.word, row.word.substr(0, dash), row.word.substr(dash + 1)});
        }
        std::vector<GameRecordEvent> events = {game.deal(words, "it")};
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (const std::string& syllable : rows[r].drops)
                events.push_back(
                    game.drop(static_cast<int>(r + 1), rows[r].word, syllable, syllable == words[r].firstSyllable));
        events.push_back(game.won());
        store_->append(events);
        return now - (startMs + 1000);
    }

    // Anna: gat-to right in three games (known); ca-sa missed, right, missed;
    // scuo-la on two rows of one game with one of them missed, then right.
    std::int64_t annasGames()
    {
        return play(anna_, kMonday + 10 * kHour,
                    {{"gat-to", {"gat"}}, {"ca-sa", {"gat", "ca"}}, {"scuo-la", {"scuo"}}, {"scuo-la", {"ca", "scuo"}}})
            + play(anna_, kMonday + kDay, {{"gat-to", {"gat"}}, {"ca-sa", {"ca"}}})
            + play(anna_, kMonday + 7 * kDay, {{"gat-to", {"gat"}}, {"ca-sa", {"scuo", "ca"}}, {"scuo-la", {"scuo"}}});
    }

    // Bruno: gat-to missed once, then right three times (known: the miss is
    // older than the last three games); ca-sa right three times, then missed.
    void brunosGames()
    {
        play(bruno_, kMonday, {{"gat-to", {"ca", "gat"}}, {"ca-sa", {"ca"}}});
        for (int day = 1; day <= 2; ++day)
            play(bruno_, kMonday + day * kDay, {{"gat-to", {"gat"}}, {"ca-sa", {"ca"}}});
        play(bruno_, kMonday + 3 * kDay, {{"gat-to", {"gat"}}, {"ca-sa", {"gat", "ca"}}});
    }

    ClassGrid grid() { return classGrid(store_->children(), setWords_, store_->recentWordGames(setWords_)); }

    std::unique_ptr<TestStores> stores_;
    std::unique_ptr<RecordStore> store_;
    Child anna_ = testChild("Anna");
    Child bruno_ = testChild("Bruno", "ca-sa");
    // The current set holds a word nobody met.
    std::vector<std::string> setWords_ = {"gat-to", "ca-sa", "scuo-la", "fio-re"};
};

} // namespace

TEST_P(ProgressFigures, AChildsPageCountsWordsWeeksGamesAndConfusions)
{
    const std::int64_t time = annasGames();
    brunosGames();
    const ChildProgress page = childProgress(store_->childRecord(anna_.id));

    EXPECT_EQ(page.games, 3);
    EXPECT_EQ(page.timePlayedMs, time);
    const std::vector<WordStanding> words = {
        {"ca-sa", 3, 1, WordProgress::Learning, false, {{"gat", 1}, {"scuo", 1}}},
        {"gat-to", 3, 3, WordProgress::Known, true, {}},
        // Missed on one of its two rows: that game is not right first time.
        {"scuo-la", 2, 1, WordProgress::Learning, true, {{"ca", 1}}},
    };
    EXPECT_EQ(page.words, words);
    EXPECT_EQ(page.wordsMet(), 3);
    EXPECT_EQ(page.wordsKnown(), 1);
    EXPECT_EQ(page.wordsStillMissed(), 1);

    ASSERT_EQ(page.weeks.size(), 2u);
    // At the first week's end scuo-la's last game was a miss; at the
    // second's, ca-sa's.
    EXPECT_EQ(page.weeks[0].startMs, kMonday);
    EXPECT_EQ((std::vector<std::int64_t>{page.weeks[0].wordsMet, page.weeks[0].known, page.weeks[0].stillMissed,
                                         page.weeks[0].games}),
              (std::vector<std::int64_t>{3, 0, 1, 2}));
    EXPECT_EQ(page.weeks[1].startMs, kMonday + 7 * kDay);
    EXPECT_EQ((std::vector<std::int64_t>{page.weeks[1].wordsMet, page.weeks[1].known, page.weeks[1].stillMissed,
                                         page.weeks[1].games}),
              (std::vector<std::int64_t>{3, 1, 1, 1}));
    EXPECT_EQ(page.weeks[0].timePlayedMs + page.weeks[1].timePlayedMs, time);

    const std::vector<GameRate> rates = {
        {kMonday + 10 * kHour + 1000, 4, 2}, {kMonday + kDay + 1000, 2, 2}, {kMonday + 7 * kDay + 1000, 3, 2}};
    EXPECT_EQ(page.rates, rates);

    const PracticeHistory history = practiceHistoryOf(store_->childRecord(anna_.id));
    ASSERT_EQ(history.size(), 3u);
    std::vector<bool> casa;
    for (const WordEncounter& e : history.at("ca-sa.jpg"))
        casa.push_back(e.rightFirstTime);
    EXPECT_EQ(casa, (std::vector<bool>{false, true, false}));

    EXPECT_TRUE(childProgress(store_->childRecord(testChild("Nobody").id)).words.empty());
}

TEST_P(ProgressFigures, TheClassViewJudgesEachCellByItsLastThreeGames)
{
    annasGames();
    brunosGames();
    const ClassGrid cells = grid();

    ASSERT_EQ(cells.children.size(), 2u);
    EXPECT_EQ(cells.children[0].name, "Anna");
    using enum WordProgress;
    EXPECT_EQ(cells.cells[0], (std::vector<WordProgress>{Known, Learning, Learning, NotMet}));
    EXPECT_EQ(cells.cells[1], (std::vector<WordProgress>{Known, Learning, NotMet, NotMet}));

    // A forgotten child leaves the view with its records.
    store_->forgetChild(bruno_.id);
    EXPECT_EQ(grid().cells.size(), 1u);
}

TEST_P(ProgressFigures, AWordOnTwoRowsOfAGameIsOneOfItsLastThreeGames)
{
    play(anna_, kMonday, {{"gat-to", {"gat"}}});
    play(anna_, kMonday + kDay, {{"gat-to", {"gat"}}});
    play(anna_, kMonday + 2 * kDay, {{"gat-to", {"gat"}}, {"ca-sa", {"ca"}}, {"gat-to", {"gat"}}});

    // The page and the class view judge by the same three games.
    const ChildProgress page = childProgress(store_->childRecord(anna_.id));
    ASSERT_FALSE(page.words.empty());
    EXPECT_EQ(page.words.back().word, "gat-to");
    EXPECT_EQ(page.words.back().progress, WordProgress::Known);
    EXPECT_EQ(grid().cells[0][0], WordProgress::Known);
}

TEST_P(ProgressFigures, BothTablesAreWrittenAsCsvASpreadsheetReads)
{
    annasGames();
    brunosGames();
    const std::vector<CsvRecord> page = parseCsv(childProgressCsv(childProgress(store_->childRecord(anna_.id))));
    ASSERT_EQ(page.size(), 1u + 3u + 1u + 1u + 2u);
    EXPECT_EQ(page[0].fields,
              (std::vector<std::string>{"word", "progress", "games", "right_first_time", "wrong_syllables"}));
    EXPECT_EQ(page[1].fields, (std::vector<std::string>{"ca-sa", "learning", "3", "1", "gat 1; scuo 1"}));
    EXPECT_EQ(page[5].fields[0], "week");
    EXPECT_EQ(page[6].fields, (std::vector<std::string>{"2025-01-06", "3", "0", "1", "2", "0"}));

    const std::vector<CsvRecord> view = parseCsv(classGridCsv(grid()));
    ASSERT_EQ(view.size(), 3u);
    EXPECT_EQ(view[0].fields, (std::vector<std::string>{"child", "gat-to", "ca-sa", "scuo-la", "fio-re"}));
    EXPECT_EQ(view[1].fields, (std::vector<std::string>{"Anna", "known", "learning", "learning", "not met"}));
}

INSTANTIATE_TEST_SUITE_P(Stores, ProgressFigures, ::testing::Values(StoreKind::Sqlite, StoreKind::Postgres),
                         [](const auto& info) { return storeKindName(info.param); });
