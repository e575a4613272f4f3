// SPDX-License-Identifier: GPL-3.0-or-later
// The game's deal from the record: a child's history, themes and setting
// read from the store decide the next words.

#include "RecordsTestSupport.h"
#include "SeededRandom.h"

#include "game/DistinctRows.h"
#include "records/GameRecording.h"
#include "records/PracticeDraw.h"
#include "records/Uuid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

constexpr int kCatalogueSize = 20;

std::string key(int i)
{
    return "ba-r" + std::to_string(i);
}

std::vector<std::string> catalogue()
{
    std::vector<std::string> names;
    for (int i = 0; i < kCatalogueSize; ++i)
        names.push_back(key(i) + ".jpg");
    return names;
}

// A game of the words at those indices; the missed ones get a wrong
// syllable first.
struct PlayedDeal {
    std::vector<int> words;
    std::set<int> missed;
};

struct DrawCase {
    const char* name;
    std::vector<PlayedDeal> games;
    // A theme of these word indices, chosen for the child; none: all words.
    std::vector<int> theme;
    std::set<int> mustCome;
    // Only these may come (empty: any).
    std::set<int> onlyThese;
    // How many words never played the deal brings in, or -1 for any number.
    int newWords = -1;
};

std::vector<int> upTo(int n)
{
    std::vector<int> words(n);
    for (int i = 0; i < n; ++i)
        words[i] = i;
    return words;
}

const DrawCase kCases[] = {
    {"MissedWordsComeBackAtTheNextDeal", {{upTo(10), {3, 7}}}, {}, {3, 7}, {}, -1},
    // Eight words read right three times, two missed last time: the missed
    // ones come, and new words only a few at a time.
    {"MissedWordsBeforeNewAndKnownOnes", {{upTo(10), {}}, {upTo(10), {}}, {upTo(10), {8, 9}}}, {}, {8, 9}, {}, 3},
    {"AThemeKeepsTheDealToItsWords", {{{15, 16, 2}, {2}}}, {15, 16}, {15, 16}, {15, 16}, 0},
    {"TheFirstDealBringsTenNewWords", {}, {}, {}, {}, 10},
};

class PracticeDraw : public ::testing::TestWithParam<DrawCase> {
protected:
    PracticeDraw() : stores_(StoreKind::Sqlite), store_(stores_.open()) { store_->addChild(child_); }

    void play(const PlayedDeal& deal)
    {
        GameRecording game(child_.id, "lab");
        std::vector<DealtWord> words;
        for (int i : deal.words)
            words.push_back({key(i), "ba", "r" + std::to_string(i)});
        std::vector<GameRecordEvent> events = {game.deal(words, "it")};
        for (std::size_t row = 0; row < words.size(); ++row) {
            const int r = static_cast<int>(row + 1);
            if (deal.missed.contains(deal.words[row]))
                events.push_back(game.drop(r, words[row].word, "zu", false));
            events.push_back(game.drop(r, words[row].word, "ba", true));
        }
        store_->append(events);
    }

    TestStores stores_;
    std::unique_ptr<RecordStore> store_;
    Child child_ = testChild("Anna");
};

std::set<int> indicesOf(const GameWords& words)
{
    std::set<int> indices;
    for (const std::string& name : words)
        indices.insert(std::stoi(name.substr(4)));
    return indices;
}

} // namespace

TEST_P(PracticeDraw, TheNextDealFollowsTheChildsHistory)
{
    const DrawCase& c = GetParam();
    for (const PlayedDeal& game : c.games)
        play(game);
    if (!c.theme.empty()) {
        Theme theme{newUuid(), "animali", {}};
        for (int i : c.theme)
            theme.words.push_back(key(i));
        store_->saveTheme(theme);
        store_->setPracticeSettings(child_.id, {false, {theme.id}, true});
    }

    SeededRandom random(7);
    const GameWords deal = practiceWordDraw(*store_, child_.id, false)(catalogue(), random);
    const std::set<int> dealt = indicesOf(deal);
    for (int i : c.mustCome)
        EXPECT_TRUE(dealt.contains(i)) << key(i) << " should come back";
    if (!c.onlyThese.empty())
        EXPECT_TRUE(std::includes(c.onlyThese.begin(), c.onlyThese.end(), dealt.begin(), dealt.end()));
    if (c.newWords >= 0) {
        std::set<int> played;
        for (const PlayedDeal& game : c.games)
            played.insert(game.words.begin(), game.words.end());
        const auto fresh = std::count_if(dealt.begin(), dealt.end(), [&](int i) { return !played.contains(i); });
        EXPECT_EQ(fresh, c.newWords);
    }
    if (c.onlyThese.empty())
        EXPECT_EQ(dealt.size(), 10u) << "ten different words";
}

INSTANTIATE_TEST_SUITE_P(Histories, PracticeDraw, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Without a child, or with adaptive practice off, the game's own draws:
// the same words as drawGameWords from the same random sequence (from the
// child's chosen words), or ten different ones when the teacher asks.
TEST(PracticeDrawKinds, WithoutAdaptivePracticeTheDealIsTheGamesOwn)
{
    TestStores stores(StoreKind::Sqlite);
    const auto store = stores.open();
    const Child child = testChild("Bruno");
    store->addChild(child);
    const auto names = catalogue();

    const auto sameAsOwnDraw = [&](const WordDraw& draw, const std::vector<std::string>& from) {
        SeededRandom a(3);
        SeededRandom b(3);
        return draw(names, a) == drawGameWords(from, b);
    };
    EXPECT_TRUE(sameAsOwnDraw(practiceWordDraw(*store, "", false), names));

    SeededRandom random(3);
    const GameWords distinct = practiceWordDraw(*store, "", true)(names, random);
    EXPECT_EQ(std::set<std::string>(distinct.begin(), distinct.end()).size(), 10u);

    const Theme theme{newUuid(), "la nostra classe", {key(1), key(2)}};
    store->saveTheme(theme);
    store->setPracticeSettings(child.id, {false, {theme.id}, false});
    EXPECT_TRUE(sameAsOwnDraw(practiceWordDraw(*store, child.id, false), {names[1], names[2]}));
}
